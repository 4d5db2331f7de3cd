/*
 * Checks the requests on heroes, skills, equipment and soldiers: what each one needs, what it
 * costs, and which messages it posts. The tests call the request helpers, then read the data back
 * and compare the messages. Reading messages or analytics also empties them, so a bare call to
 * either drops what the preparation caused. A refusal may post a tip or stay silent, and the exact
 * lists tell the two apart.
 */
#include "tests/data/PlayerFixture.h"
#include "tests/support/FaultLog.h"

#include <climits>

namespace ZQ_Game {
namespace {

using namespace requests;

const Message GOLD_CHANGED = message(MSG_CONSUME_CHANGED, CONSUME_GOLD);

std::pair<int, int> levelAndExp(int heroId)
{
    return {heroInfo(heroId)->getHeroLv(), heroInfo(heroId)->getHeroExp()};
}

// Level and stars are set before the hero is handed over, so they are part of what addHero stores.
void addHeroAt(int heroId, int level, int star)
{
    HeroDataInfo* hero = HeroDataInfo::createNew(heroId);
    hero->setHeroLv(level);
    hero->setStarLv(star);
    addHero(hero);
}

TEST_F(PlayerTest, EveryKnownRequestIsHandledWhateverItsInput)
{
    // The range runs past both ends of the valid ids, 1 to 38. A request counts as handled even
    // with an input of the wrong kind or none.
    for (int id = -1; id <= 40; ++id) {
        Ref* out = nullptr;
        EXPECT_EQ(m_player.sendDataRequest(eDataReqId(id), Bool::create(true), &out), id >= 1 && id <= 38)
            << id;
        EXPECT_EQ(m_player.sendDataRequest(eDataReqId(id)), id >= 1 && id <= 38) << id;
        // These ids answer although they are handed a Bool; every other id must leave the result
        // null.
        const bool takesNoInput = id == 2 || (id >= 14 && id <= 17) || id == 23 || id == 32 || id == 33;
        EXPECT_EQ(out != nullptr, takesNoInput) << id;
    }
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PlayerTest, AHeroIsAddedOnceWithItsStars)
{
    addHeroAt(5, 1, 0);
    addHeroAt(2, 4, 3);
    addHeroAt(7, 1, 9);
    // Hero 2 is already owned, so this changes nothing: four calls give three messages, and the
    // stars stay at 3. Stars outside 1 to 5 are brought to the nearer end, 0 to 1 and 9 to 5.
    addHeroAt(2, 1, 1);
    EXPECT_EQ(messages().size(), 3U);
    EXPECT_EQ(heroInfo(5)->getStarLv(), 1);
    EXPECT_EQ(heroInfo(2)->getStarLv(), 3);
    EXPECT_EQ(heroInfo(7)->getStarLv(), 5);
    EXPECT_EQ(heroInfo(3), nullptr);

    m_player.changeBattleHero(2);
    Ref* ids = nullptr;
    m_player.sendDataRequest(REQ_HERO_ID_LIST, nullptr, &ids);
    // The selected hero comes first and the others follow by id, not in the order they were added.
    // The list ends with a comma.
    EXPECT_EQ(String::valueOf(ids), "2,1,5,7,");
}

TEST_F(PlayerTest, AHeroLevelsNoFurtherThanThePlayerOrTheTable)
{
    m_player.setCurPlayerLv(5);
    // A negative amount is ignored. Otherwise the next line would leave 550 and not 600: reaching
    // level 5 takes 1000 of the 1600, and the player's level stops the hero there.
    addHeroExp(1, -50);
    addHeroExp(1, 1600);
    EXPECT_EQ(levelAndExp(1), std::pair(5, 600));
    levelUpHero(1);
    EXPECT_THAT(messages(), ElementsAre(tip(TIP_LEVEL_CAP)));
    EXPECT_EQ(heroInfo(1)->getSkillLv2(), 0);

    m_player.setCurPlayerLv(50);
    levelUpHero(1);
    EXPECT_THAT(messages(), ElementsAre(message(MSG_HERO_LEVEL_UP)));
    // The step from 5 to 6 takes 500 of the 600 kept, and skill 2 opens at this level with its
    // first point.
    EXPECT_EQ(levelAndExp(1), std::pair(6, 100));
    EXPECT_EQ(heroInfo(1)->getSkillLv2(), 1);

    addNewHero(2);
    addHeroExp(2, 9000);
    // The player's level would allow 50, but the table ends at 8, which takes 2800; the rest is
    // kept as experience.
    EXPECT_EQ(levelAndExp(2), std::pair(8, 6200));
    EXPECT_EQ(heroInfo(2)->getSkillLv2(), 1);
    // 6200 plus this amount would overflow, so the sum stops at the largest int.
    addHeroExp(2, INT_MAX);
    EXPECT_EQ(levelAndExp(2), std::pair(8, INT_MAX));
}

TEST_F(PlayerTest, SkillsNeedLevelsStarsAndGold)
{
    addHeroAt(2, 5, 1);
    addHeroAt(3, 8, 2);
    // 12 is exactly the price of hero 3's second skill and too little for the third.
    setGold(12);
    messages();
    // The hero's level is too low even for skill 1, and this is answered with the same tip as a
    // locked skill 2.
    levelUpSkill(1, 1);
    levelUpSkill(2, 2);
    levelUpSkill(2, 3);
    levelUpSkill(3, 3);
    EXPECT_THAT(messages(), ElementsAre(tip(TIP_SKILL2_LOCKED), tip(TIP_SKILL2_LOCKED),
                                        tip(TIP_SKILL3_LOCKED), tip(TIP_NO_GOLD)));

    levelUpSkill(3, 2);
    EXPECT_THAT(messages(), ElementsAre(GOLD_CHANGED, message(MSG_HERO_SKILL_UP, 2)));
    EXPECT_THAT(analytics(), ElementsAre(testing::StartsWith(R"(TDCCItem::onPurchase["技能升级",1,12)")));
    EXPECT_EQ(heroInfo(3)->getSkillLv2(), 1);

    setGold(1000);
    // Four attempts succeed, at 11, 21, 31 and 41. The last two find the skill at its top and take
    // no gold.
    for (int attempt = 0; attempt < 6; ++attempt)
        levelUpSkill(3, 1);
    EXPECT_EQ(m_player.getGold(), 1000 - 11 - 21 - 31 - 41);
    EXPECT_EQ(skillPrice(3, 1), GameData::TOP_LEVEL);
    // A hero that is not owned has no price at all, which differs from the top level mark above.
    EXPECT_EQ(skillPrice(4, 1), std::nullopt);
}

TEST_F(PlayerTest, NumbersThatNameNoColumnAreRefused)
{
    setGold(1000);
    refreshStore(1, false);
    const FaultLog faults;
    const std::uint64_t revision = database().getRevision();
    // 0 and 7 lie just outside the six store slots, the widest of the three ranges. Four calls for
    // each number give the eight assertions, and the unchanged revision shows that nothing was
    // written.
    for (const int number : {0, 7}) {
        EXPECT_EQ(skillPrice(1, number), std::nullopt);
        levelUpSkill(1, number);
        levelUpEquipment(1, number);
        buyStoreSlot(number);
    }
    EXPECT_EQ(faults.assertions.size(), 8U);
    EXPECT_EQ(database().getRevision(), revision);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PlayerTest, StarsRiseToFive)
{
    for (int step = 0; step < 5; ++step)
        starUpHero(1);
    EXPECT_EQ(heroInfo(1)->getStarLv(), 5);
    EXPECT_EQ(messages(), std::vector(5, message(MSG_HERO_STAR_UP)));
    // The need grows by 10 with each star, from 10 at none. A star count outside the table, on
    // either side, gives the last entry, 50.
    for (const auto& [star, fragments] : {std::pair(0, 10), {2, 30}, {9, 50}, {-1, 50}})
        EXPECT_EQ(starFragments(star), fragments);
}

TEST_F(PlayerTest, EquipmentAdvancesWithMaterialsAndGold)
{
    addItem(101, 2);
    addItem(102, 4);
    // The first level costs 10 and leaves 19, one short of the 20 that the next one costs.
    setGold(29);
    levelUpEquipment(1, 1);
    messages();
    levelUpEquipment(1, 1);
    EXPECT_THAT(messages(), ElementsAre(tip(TIP_NO_GOLD)));
    EXPECT_EQ(itemCount(101), 2);

    setGold(100);
    // The first attempt is an advance and takes both materials with 20 gold, the second is a plain
    // level for 30 gold, and the third changes nothing.
    for (int attempt = 0; attempt < 3; ++attempt)
        levelUpEquipment(1, 1);
    EXPECT_EQ(heroInfo(1)->getEquipLv1(), 4);
    EXPECT_EQ(m_player.getGold(), 100 - 20 - 30);
    EXPECT_THAT(allItems(), ElementsAre(ItemStack{102, 1}));
}

TEST_F(PlayerTest, OnlyAPaidAdvanceGoesWithoutItsMaterials)
{
    addItem(101, 2);
    setGold(50);
    levelUpEquipment(1, 1);
    messages();
    analytics();
    // A material short and nothing paid: refused, and nothing is taken.
    levelUpEquipment(1, 1);
    EXPECT_EQ(heroInfo(1)->getEquipLv1(), 2);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(analytics(), IsEmpty());

    // The paid advance takes neither the gold nor the materials that the ordinary one would.
    grantEquipmentLevel(1, 1);
    EXPECT_EQ(heroInfo(1)->getEquipLv1(), 3);
    EXPECT_EQ(m_player.getGold(), 40);
    EXPECT_EQ(itemCount(101), 2);
    EXPECT_THAT(analytics(), ElementsAre(testing::StartsWith(R"(TDCCItem::onPurchase["装备升级",1,4)")));
    // A payment is for an advance, never for a plain level.
    grantEquipmentLevel(1, 1);
    EXPECT_EQ(heroInfo(1)->getEquipLv1(), 3);
}

TEST_F(PlayerTest, SoldiersUnlockInOrder)
{
    addItem(ITEM_SOLDIER_CHIP, 50);
    messages();
    // Refused because soldier 2 is not owned yet. Soldier 2 then costs 20 chips, and its second
    // unlock is ignored.
    unlockSoldier(3);
    unlockSoldier(2);
    unlockSoldier(2);
    // Adding a soldier directly skips both the order and the chips; adding it again posts nothing.
    addSoldier(4);
    addSoldier(4);
    unlockSoldier(5);
    EXPECT_THAT(messages(), ElementsAre(tip(TIP_PREV_SOLDIER_LOCKED), message(MSG_SOLDIER_UNLOCKED),
                                        message(MSG_SOLDIER_UNLOCKED)));
    EXPECT_EQ(itemCount(ITEM_SOLDIER_CHIP), 30);
    EXPECT_TRUE(ownsSoldier(2) && ownsSoldier(4));
    EXPECT_FALSE(ownsSoldier(3) || ownsSoldier(5));
}

TEST_F(PlayerTest, AnUnlockTakesTheChipsOrDoesNothing)
{
    // One chip short of the price: refused without a tip and without taking the 19. Exactly 20 is
    // enough.
    addItem(ITEM_SOLDIER_CHIP, 19);
    messages();
    unlockSoldier(2);
    EXPECT_FALSE(ownsSoldier(2));
    EXPECT_EQ(itemCount(ITEM_SOLDIER_CHIP), 19);
    EXPECT_THAT(messages(), IsEmpty());

    addItem(ITEM_SOLDIER_CHIP, 1);
    unlockSoldier(2);
    EXPECT_TRUE(ownsSoldier(2));
    EXPECT_EQ(itemCount(ITEM_SOLDIER_CHIP), 0);
}

TEST_F(PlayerTest, SoldiersLevelUpForGold)
{
    EXPECT_FALSE(levelUpSoldier(1));
    m_player.setCurPlayerLv(8);
    EXPECT_FALSE(levelUpSoldier(1));
    // Pays for both levels, 100 and then 150, and leaves 10. Soldier 2 is not owned, so its
    // request fails without a message.
    setGold(260);
    EXPECT_FALSE(levelUpSoldier(2));
    EXPECT_TRUE(levelUpSoldier(1));
    EXPECT_THAT(messages(), ElementsAre(tip(TIP_LEVEL_CAP), tip(TIP_NO_GOLD), GOLD_CHANGED,
                                        message(MSG_SOLDIER_LEVEL_UP)));
    EXPECT_EQ(soldierLevelUpPrice(1), 150);
    EXPECT_TRUE(levelUpSoldier(1));

    Ref* out = nullptr;
    // At the top level the refused request leaves the result null.
    m_player.sendDataRequest(REQ_SOLDIER_LEVEL_UP, Integer::create(1), &out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(soldierLevel(1), 3);
    EXPECT_EQ(soldierLevelUpPrice(1), GameData::TOP_LEVEL);
    EXPECT_EQ(m_player.getGold(), 10);
}

} // namespace
} // namespace ZQ_Game
