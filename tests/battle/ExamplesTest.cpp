/*
 * Checks the battle's rules by exact numbers, with most tests loading a small table and working
 * out the result from its columns. The usual course is to prepare the game, load the tables, enter
 * a battle without waves, put units on the field and step by frames. Units and bullets are read
 * straight from their shared pools, so what a test leaves there is still present for its next
 * part. Times in the tables and skills are in frames, 45 to the second.
 */
#include "Classes/Core/BaseClass/Obj/ObjectIds.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Building.h"
#include "Classes/GameObject/Bullet.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/Pools/BulletPool.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SoldierPool.h"
#include "Classes/Skill/SmallSkill.h"
#include "Classes/Skill/StatusSkills.h"
#include "engine/anim/Skeleton.h"
#include "tests/battle/BattleFixture.h"

namespace ZQ_Game {
namespace {

using testing::Contains;
using testing::Each;
using testing::Not;

/// Monsters that stand where they are put and live long: 10000 hit points on the usual stage.
constexpr const char* STANDING_MONSTERS =
    R"(<Row ID="1" BloodIncrement="100000" AttackIncrement="100" MoveSpeed="0"
    AttackSpeed="50" DamageTime="15" AttackRange="50" AnimScale="100"/>)";
// AttackAdd and MoveSpeedAdd are percentages of the whole value, not of an increase: 150 turns an
// attack of 40 into 60, and 120 gives 1.2 times the speed.
constexpr const char* SOLDIER_SKILLS = R"(<Row ID="2" Type="2" TypeParameter="4" Time="180" AttackAdd="150"/>
    <Row ID="6" Type="3" TypeParameter="40" Time="225"/> <Row ID="7" Type="3" Time="0" MoveSpeedAdd="120"
    FlashRange="60"/>)";
// Its presence or absence in the journal tells an ordinary blow from damage that is taken quietly.
constexpr const char* HIT_SOUND = "Music_GetHit.ogg";
/// The hero's skills, with a rallying cry whose halo covers the whole field.
constexpr const char* WIDE_HALO =
    R"(<Row ID="101" Type="1" EffectMask="1" Mana="30" ManaIncrement="1" Damage1="60"
    DamageIncrement1="10" Emit="15" BasePoint="70,55" MoveSpeed="16" BoxRange="40" AttackRange="750"
    DamageRange="140" DamageRangeIncrement="1" NextAnim="1011" Animation2="1"/>
    <Row ID="201" Type="2" EffectMask="64" Attack="20" Defense="25" AttackSpeed="20" DamageRange="100000"/>
    <Row ID="301" Type="1" EffectMask="33" Mana="60" ManaIncrement="1" Damage1="100" DamageIncrement1="16"
    Repulse="140" Emit="15" BasePoint="70,0" MoveSpeed="14" AttackRange="520" DamageRange="120"
    DamageRangeIncrement="1" NextAnim="1011"/>)";

/// The worked examples of the battle's rules, each on a small table of its own.
struct Examples : BattleFixture
{
    /// A battle with no waves, on tables that the test has set.
    void enterQuietly(std::string_view columns = R"(BuildingID="1")")
    {
        enter(6, columns, NO_WAVES);
        step(5);
    }

    // The busy list can still hold soldiers that are no longer active, such as one that has merged
    // into another, so these are left out. The pointers are borrowed from the pool.
    static std::vector<Soldier*> activeSoldiers()
    {
        std::vector<Soldier*> found;
        for (const RefPtr<IObject>& object : SoldierPool::getInstance()->getBusyList()) {
            if (object->isActive())
                found.push_back(static_cast<Soldier*>(object.get()));
        }
        return found;
    }
};

TEST_F(Examples, TheStageAndTheKindSetAMonstersStrength)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_MonsterInfo>(R"(<Row ID="1" BloodIncrement="150" AttackIncrement="10"
        MoveSpeed="0" AttackSpeed="50" DamageTime="15" AttackRange="260" BulletID="5" AnimScale="100"/>)");
    // The monster's columns are percentages of these: 200 * 150 / 100 = 300 hit points and 127 *
    // 10 / 100 = 12.7 attack. A big monster has three times the hit points, 900.
    enterQuietly(R"(BuildingID="1" BaseBlood="200" BaseAttack="127")");
    const Monster& normal = putMonster({700, laneY()});
    EXPECT_EQ(normal.getMaxHp(), 300);
    EXPECT_FLOAT_EQ(normal.getAtk(), 12.7f);
    const Monster& big = putMonster({1500, laneY()}, 1, true);
    EXPECT_EQ(big.getMaxHp(), 900);

    // The soldier stands 200 from the normal monster, within its range of 260, and 1000 from the
    // big one. The first bullet is therefore the normal monster's, and its 12.7 becomes 12.
    callSoldier().setPosition(500, laneY());
    stepUntil([] { return !BulletPool::getInstance()->getBusyList().empty(); }, 100);
    const auto& bullet = static_cast<const Bullet&>(*BulletPool::getInstance()->getBusyList().front());
    EXPECT_FALSE(bullet.getIsHeroBullet());
    EXPECT_EQ(bullet.getAtk(), 12) << "a monster's bullet carries its attack in whole points";
}

TEST_F(Examples, OnlyElevenMonstersDropGold)
{
    enter(3001, R"(BuildingID="4")", NO_WAVES);
    step(5);
    const auto killOne = [this] {
        // More than any monster here has, so a single blow kills it.
        putMonster({700, laneY()}).addObjHp(-1e6f);
        step();
    };
    for (int killed = 0; killed < 11; ++killed)
        killOne();
    // A monster may drop more than one coin, so the count is only bounded from below. The journal
    // keeps adding up, and an unchanged count after two more deaths means that neither dropped
    // gold.
    const std::size_t coins = messages(MSG_GOLD_ICON_POS).size();
    EXPECT_GE(coins, 11U);
    killOne();
    killOne();
    EXPECT_EQ(messages(MSG_GOLD_ICON_POS).size(), coins);
}

TEST_F(Examples, AnInvincibleSoldierLosesNothingButStillFlinches)
{
    enterQuietly();
    Soldier& soldier = callSoldier();
    soldier.addSmallSkill(make<SmallSkill>(SM_TRIGGER_ALWAYS, 0, SM_SKILL_INVINCIBLE));
    step();
    // Empties the journal after the soldier's arrival, so that the sound found below belongs to
    // this blow.
    clearJournal();
    soldier.addObjHp(-50);
    step();
    EXPECT_EQ(soldier.getCurHp(), static_cast<float>(soldier.getMaxHp()));
    EXPECT_NE(soldier.getSkeleton()->getActionByTag(TAG_HIT_TINT), nullptr);
    EXPECT_THAT(sounds(), Contains(HIT_SOUND));
}

TEST_F(Examples, SevenSoldiersTogetherBecomeSix)
{
    enterQuietly();
    // All seven stand on one spot, close enough to merge. Their strength is read before the first
    // step, while none has merged yet.
    for (int called = 0; called < 7; ++called)
        callSoldier().setPosition(300, laneY());
    const int attack = activeSoldiers().front()->getAtk();
    const int hitPoints = activeSoldiers().front()->getMaxHp();
    step(3);
    const std::vector<Soldier*> soldiers = activeSoldiers();
    ASSERT_EQ(soldiers.size(), 6U);
    // One pair has joined, 7 - 1 = 6, and the soldier that remains of it carries the attack and
    // the hit points of both.
    const auto merged = std::find_if(soldiers.begin(), soldiers.end(),
                                     [](const Soldier* soldier) { return soldier->getMergeTimes() == 1; });
    ASSERT_NE(merged, soldiers.end());
    EXPECT_EQ((*merged)->getAtk(), 2 * attack);
    EXPECT_EQ((*merged)->getMaxHp(), 2 * hitPoints);
}

TEST_F(Examples, StoneHoldsAMonsterForItsTime)
{
    enterQuietly();
    Monster& monster = putMonster({900, laneY()});
    monster.addSkill(make<PersisitChangeBody>(90));
    // It takes a last step in the frame in which it turns.
    step();
    const float x = monster.getPositionX();
    // Together with the step above this makes 89 of the 90 frames, so the monster must still stand
    // where it turned. Three frames more pass the end, and it walks on to the left.
    step(88);
    EXPECT_EQ(monster.getPositionX(), x);
    EXPECT_FALSE(monster.getSkeleton()->isVisible());
    step(3);
    EXPECT_LT(monster.getPositionX(), x);
    EXPECT_TRUE(monster.getSkeleton()->isVisible());
}

TEST_F(Examples, BurningTakesItsHitPointsQuietly)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_MonsterInfo>(STANDING_MONSTERS);
    enterQuietly();
    Monster& monster = putMonster({900, laneY()});
    step();
    // Sounds of the monster's arrival must not count against the check for silence.
    clearJournal();
    monster.addSkill(make<PersisitDamage>(45, 2.f));
    // Two points a frame for 45 frames take 90. The five frames beyond that show that the burning
    // stops.
    step(50);
    EXPECT_FLOAT_EQ(monster.getCurHp(), static_cast<float>(monster.getMaxHp()) - 90);
    EXPECT_THAT(sounds(), Each(Not(HIT_SOUND)));
}

TEST_F(Examples, APrayerHealsATenthEachSecondForFiveSeconds)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_SmSkill>(SOLDIER_SKILLS);
    enterQuietly();
    Soldier& soldier = callSoldier();
    const auto most = static_cast<float>(soldier.getMaxHp());
    // Leaves 40 percent, which is the threshold that the skill's row sets.
    soldier.addObjHp(-most * 0.6f);
    soldier.addSmallSkill(make<SmallSkill>(SM_TRIGGER_LOW_HP, 225, SM_SKILL_HEAL));
    std::vector<float> seconds;
    for (int second = 0; second < 6; ++second) {
        step(45);
        // Notes the hit points in tenths of the maximum. From 4 the prayer adds one a second for
        // 225 / 45 = 5 seconds, and the sixth reading stays at 9 because it is over.
        seconds.push_back(std::round(soldier.getCurHp() * 10 / most));
    }
    EXPECT_THAT(seconds, testing::ElementsAre(5, 6, 7, 8, 9, 9));
}

TEST_F(Examples, FuryRaisesTheAttackForItsTime)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_SmSkill>(SOLDIER_SKILLS);
    enterQuietly();
    Soldier& soldier = callSoldier();
    // A round value in place of the table's own, so that 150 percent of it is exactly 60.
    soldier.setAtk(40);
    soldier.addSmallSkill(make<SmallSkill>(SM_TRIGGER_AFTER_ATTACKS, 180, SM_SKILL_POWER));
    // The skill works from the next frame, without waiting for the attacks that its trigger names.
    step();
    EXPECT_EQ(soldier.getAtk(), 60);
    step(180);
    EXPECT_EQ(soldier.getAtk(), 40);
}

TEST_F(Examples, AFlashLeavesTheSoldierFasterForGood)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_SmSkill>(SOLDIER_SKILLS);
    enterQuietly();
    Soldier& soldier = callSoldier();
    step();
    // Read before the skill is added, since the flash changes this base speed itself and not just
    // the current one.
    const float speed = soldier.getOriginMoveSpeed().x;
    soldier.addSmallSkill(make<SmallSkill>(SM_TRIGGER_LOW_HP, 0, SM_SKILL_FLASH));
    step(45);
    // The skill has ended and gone, yet both speeds keep the gain of a fifth.
    EXPECT_FALSE(soldier.getIsHaveSkillById(SM_SKILL_FLASH));
    EXPECT_FLOAT_EQ(soldier.getOriginMoveSpeed().x, speed * 1.2f);
    EXPECT_FLOAT_EQ(soldier.getMoveSpeed().x, speed * 1.2f);
}

/// The halo adds a fifth to the attack and its speed, and takes a quarter off the damage.
struct InTheHalo : Examples
{
    void SetUp() override
    {
        prepare();
        XMLReader::loadFromText<XmlInfo_SkillInfo>(WIDE_HALO);
        XMLReader::loadFromText<XmlInfo_SmSkill>(SOLDIER_SKILLS);
        XMLReader::loadFromText<XmlInfo_MonsterInfo>(STANDING_MONSTERS);
        // The rallying cry comes with the hero's sixth level.
        requests::addHeroExp(DEFAULT_HERO, 100000);
        // Without the second skill there is no halo, and the tests would fail on puzzling numbers.
        // A fatal failure in SetUp keeps the test's body from running.
        ASSERT_GT(requests::heroInfo(DEFAULT_HERO)->getSkillLv2(), 0);
        enterQuietly();
    }
};

TEST_F(InTheHalo, ASoldierStrikesHarderAndSooner)
{
    Soldier& soldier = callSoldier();
    soldier.setPosition(600, laneY());
    // Thirty frames between blows, which the halo's fifth shortens to 30 / 1.2 = 25.
    soldier.setNewAtkSpeed(30);
    // Half the soldier's width plus 50 puts the monster just in front of it, within reach without
    // a walk.
    Monster& monster = putMonster({600 + soldier.getContentSize().width / 2 + 50, laneY()});
    std::vector<int> hitFrames;
    std::vector<float> blows;
    for (int frame = 0; frame < 120; ++frame) {
        // The hit points are compared around each frame, so a drop gives both the moment of a blow
        // and its strength.
        const float before = monster.getCurHp();
        step();
        if (monster.getCurHp() < before) {
            hitFrames.push_back(frame);
            blows.push_back(before - monster.getCurHp());
        }
    }
    ASSERT_GE(hitFrames.size(), 3U);
    EXPECT_EQ(hitFrames[2] - hitFrames[1], 25);
    EXPECT_EQ(hitFrames[1] - hitFrames[0], 25);
    // getAtk gives the soldier's own attack, and the halo's fifth is added as the blow lands.
    EXPECT_THAT(blows, Each(testing::FloatEq(static_cast<float>(soldier.getAtk()) * 1.2f)));
}

TEST_F(InTheHalo, ASoldierTakesLessAndWhilePrayingHalfThat)
{
    Soldier& soldier = callSoldier();
    // The soldier learns that it is inside the halo during a frame, so a blow before this step
    // would not be softened.
    step();
    ASSERT_TRUE(soldier.getIsInsideOfHalo());
    soldier.addObjHp(-100);
    const auto most = static_cast<float>(soldier.getMaxHp());
    EXPECT_FLOAT_EQ(most - soldier.getCurHp(), 75);
    // Back to full, so that the second loss can be measured from the maximum too. It also leaves
    // the prayer nothing to heal in the step before the blow.
    soldier.resetHp();
    soldier.addSmallSkill(make<SmallSkill>(SM_TRIGGER_LOW_HP, 225, SM_SKILL_HEAL));
    step();
    soldier.addObjHp(-100);
    // The two reductions multiply: 100 * 0.75 * 0.5 = 37.5.
    EXPECT_FLOAT_EQ(most - soldier.getCurHp(), 37.5f);
}

TEST_F(Examples, AStageWithoutBuildingsKeepsItsThreeStars)
{
    // With a building id of 0 the stage has a boss and no buildings.
    enter(1001, R"(BuildingID="0" BossID="1")", NO_WAVES);
    battle().setStarForGameEnd(0);
    EXPECT_EQ(battle().getgameStar(), 3);
}

TEST_F(Examples, BlowsLandOnTheFrontMonsterAndAreasOnTheFirstFew)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_MonsterInfo>(STANDING_MONSTERS);
    enterQuietly();
    std::vector<Monster*> monsters;
    // The fourth monster stands to the left of the third, so the order of arrival differs from the
    // order on the field.
    for (const float x : {700.f, 720.f, 900.f, 880.f, 1000.f})
        monsters.push_back(&putMonster({x, laneY()}));
    // Sorts the monsters from the left, an order on which the blows below rely.
    step();
    const auto lost = [&] {
        std::vector<float> hitPoints;
        hitPoints.reserve(monsters.size());
        for (const Monster* monster : monsters)
            hitPoints.push_back(static_cast<float>(monster->getMaxHp()) - monster->getCurHp());
        return hitPoints;
    };

    MonsterPool& pool = *MonsterPool::getInstance();
    // Both ranges take in the monsters at 700 and 720, yet both blows fall on the front one: 5 + 5
    // = 10.
    pool.pushOneAtk(600, 800, 5, false);
    pool.pushOneAtk(650, 750, 5, false);
    step();
    EXPECT_THAT(lost(), testing::ElementsAre(10, 0, 0, 0, 0));

    // The limit of 3 is spent from the left on 700, 720 and 880, so the fourth entry is hit and
    // the third, at 900, is spared. The loss shows at once, without a step.
    EXPECT_EQ(pool.getAtkedMonsterNum(3, 0, 2000, 1, SM_SKILL_NONE, 0), 3);
    EXPECT_THAT(lost(), testing::ElementsAre(11, 1, 0, 1, 0));
}

TEST_F(Examples, MonstersAreListedFromTheLeftAndThoseLevelKeepTheirOrder)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_MonsterInfo>(STANDING_MONSTERS);
    enterQuietly();
    const auto busy = [] {
        std::vector<const IObject*> listed;
        for (const IObject* object : MonsterPool::getInstance()->getBusyList())
            listed.push_back(object);
        return listed;
    };
    // Each frame's list is the last one with each monster moved back past those that now stand to its
    // left, whether by one place or by many; the rows keep level monsters apart, so that none merge.
    const auto expected = [](std::vector<const IObject*> listed) {
        // The sort must be stable: monsters with equal left edges have to stay in the order they
        // had before.
        std::stable_sort(listed.begin(), listed.end(),
                         [](const IObject* a, const IObject* b) { return a->getMinX() < b->getMinX(); });
        return listed;
    };
    std::vector<Monster*> monsters;
    for (int i = 0; i < 40; ++i) {
        // Numbers 3, 10, 17 and so on go far to the right, out of turn, while the others share ten
        // columns. Numbers 4 and 14, for instance, both stand at 580, in different rows.
        const int x = i % 7 == 3 ? 1000 - i : 500 + i % 10 * 20;
        const int row = i / 10;
        monsters.push_back(&putMonster({static_cast<float>(x), laneY() + static_cast<float>(row * 5)}));
    }
    const std::vector<const IObject*> arrived = busy();
    step();
    EXPECT_EQ(busy(), expected(arrived));

    const std::vector<const IObject*> before = busy();
    // Small and large moves both ways. Number 25 goes from 600 to 300, past everything, and number
    // 8 from 660 to 620, level with 6, 16, 26 and 36, behind which it has to stay.
    for (const auto& [monster, way] : {std::pair{3, -1}, {17, 2}, {25, -300}, {39, 250}, {8, -40}})
        monsters[monster]->setPositionX(monsters[monster]->getPositionX() + static_cast<float>(way));
    step();
    EXPECT_EQ(busy(), expected(before));
    EXPECT_EQ(busy().size(), monsters.size());
}

TEST_F(Examples, ABulletSpendsItsHitsOnWhatItMeetsOrBurstsOnAllAround)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_MonsterInfo>(STANDING_MONSTERS);
    // Bullet 3 has three hits to spend and no area. Bullet 4 has no count but a radius of 60.
    XMLReader::loadFromText<XmlInfo_BulletInfo>(
        R"(<Row ID="3" BulletSpeed="20" AttackCount="3" AttackRange="0"/>
        <Row ID="4" BulletSpeed="20" AttackCount="0" AttackRange="60"/>)");
    enterQuietly();
    struct Case
    {
        int bullet;
        std::vector<float> monsters;
        std::vector<bool> hit;
    };
    // Bullet 3 runs out after three of five monsters on the same spot. Bullet 4 hits the three
    // around it and misses the one at 1400, which is 500 away.
    const Case cases[] = {
        {3, {900, 900, 900, 900, 900}, {true, true, true, false, false}},
        {4, {900, 900, 900, 1400}, {true, true, true, false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bullet);
        std::vector<Monster*> monsters;
        for (const float x : test.monsters)
            monsters.push_back(&putMonster({x, laneY()}));
        step();
        Bullet& bullet = *BulletPool::getInstance()->getBullet(test.bullet);
        bullet.fire(hero(), 10, true);
        // It lands on the monsters with its first step.
        bullet.setPosition(900 - 20, laneY());
        step(3);
        std::vector<bool> hit;
        for (Monster* monster : monsters) {
            hit.push_back(monster->getCurHp() < static_cast<float>(monster->getMaxHp()));
            // Takes the monsters out of play, so that those of the first case do not stand at 900
            // in the second.
            monster->setObjState(OBJ_STATE_IDLE);
        }
        EXPECT_EQ(hit, test.hit);
        EXPECT_FALSE(bullet.isActive());
        step();
    }
}

TEST_F(Examples, EachBuildingTakesItsMultiplierTheLastServingTheRest)
{
    // The multipliers are 300 and 100: the last serves every later building.
    enter(6, R"(BuildingID="1,1,1" BaseBlood="1000")", NO_WAVES);
    std::vector<int> hitPoints;
    // The values are 1000 * 300 / 100 = 3000, then 1000, and 1000 again for the third. That one is
    // left standing, as no further target would follow it.
    for (int target = 0; target < 3; ++target) {
        hitPoints.push_back(battle().getCurBuilding()->getMaxHp());
        if (target < 2)
            destroyTarget();
    }
    EXPECT_THAT(hitPoints, testing::ElementsAre(3000, 1000, 1000));
}

TEST_F(Examples, AGoldBuildingPaysItsShareOfTheStagesGoldForEachBlow)
{
    // The first building's multiplier of 300 gives the vault 3000 hit points.
    enter(3001, R"(BuildingID="4" BaseBlood="1000")", NO_WAVES);
    Building& vault = *battle().getCurBuilding();
    vault.addObjHp(-300);
    vault.addObjHp(-2);
    // Waits for the first coin to land, then leaves time for any other to arrive before the total
    // is read.
    stepUntil([] { return battle().getaddBattleGold() > 0; });
    step(200);
    // The large blow pays 500 * 300 / 3000 = 50. The small one would pay 500 * 2 / 3000, which is
    // less than one whole coin.
    EXPECT_EQ(battle().getaddBattleGold(), STAGE_GOLD * 300 / 3000)
        << "the small blow's coin is worth nothing";
}

} // namespace
} // namespace ZQ_Game
