/*
 * Checks the game's rules against the fixture's small tables: squads, levels, vitality, bounties,
 * bonuses, the guide, red dots, and what a battle needs. The tests set a state through the
 * player's setters or requests, step the clock or the frames where time matters, and compare the
 * returned values and the messages posted. Taking the messages empties the list, so a call to
 * messages() in the middle of a test discards what the setup posted. The expected numbers follow
 * from the fixture's rows, or from rows that a test loads itself, and change with them.
 */
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/WaveFile.h"
#include "engine/base/Clock.h"
#include "tests/data/PlayerFixture.h"

#include <climits>

namespace ZQ_Game {
namespace {

TEST_F(PlayerTest, TheSquadStaysSortedAndWithoutGaps)
{
    m_player.setSquad({5, 1});
    // The result is the soldier's slot after sorting, counted from 1: 3 goes between 1 and 5, into
    // slot 2. A squad holds four, so the third call is refused with 0.
    EXPECT_EQ(m_player.AddBattleSoldiers(3), 2);
    EXPECT_EQ(m_player.AddBattleSoldiers(9), 4);
    EXPECT_EQ(m_player.AddBattleSoldiers(2), 0);
    EXPECT_THAT(m_player.getSquad(), ElementsAre(1, 3, 5, 9));

    // Gives back the soldier removed, and those behind it move up.
    EXPECT_EQ(m_player.CutBattleSoldierForIndex(2), 3);
    EXPECT_TRUE(m_player.CutBattleSoldiers(9));
    // Slot 0 lies below the first, 3 is empty by now, and 5 lies beyond the last; none of them may
    // change the squad.
    for (const int slot : {0, 3, 5})
        EXPECT_EQ(m_player.CutBattleSoldierForIndex(slot), 0);
    EXPECT_THAT(m_player.getSquad(), ElementsAre(1, 5));
    EXPECT_EQ(m_player.getBattleSoldierSize(), 2);
    EXPECT_FALSE(m_player.isBattleForSoldier(0));
}

TEST_F(PlayerTest, ExperienceRaisesLevelsUpToTheLast)
{
    // Level 1 needs 10 points, so 9 are not enough and one more raises the level with nothing left
    // over.
    EXPECT_FALSE(m_player.addPlayerExp(9));
    EXPECT_TRUE(m_player.addPlayerExp(1));
    EXPECT_EQ(std::pair(m_player.getCurPlayerLv(), m_player.getCurPlayerExp()), std::pair(2, 0));
    // Levels 2 to 7 use up 20 + 30 + 40 + 50 + 60 + 70 = 270 of the 1000, which leaves 730 at
    // level 8, the last. Points still add up there, to 1730, but raise nothing more.
    EXPECT_TRUE(m_player.addPlayerExp(1000));
    EXPECT_FALSE(m_player.addPlayerExp(1000));
    EXPECT_EQ(std::pair(m_player.getCurPlayerLv(), m_player.getCurPlayerExp()), std::pair(8, 1730));
    EXPECT_EQ(m_player.getPlayerLvUpNeedExp(), GameData::TOP_LEVEL);
}

TEST_F(PlayerTest, VitalityIsPaidAndRegeneratesBelowItsCap)
{
    // 117 less 10 is 107, still above the cap of 100, so no recovery starts and the stamp stays 0.
    // The endless stage takes 12 more, and at 95 the clock begins to run.
    m_player.setConsumeNum(CONSUME_VITALITY, 117);
    EXPECT_TRUE(m_player.setPlayerVitForPlayGame(1));
    EXPECT_EQ(m_player.getVitalityStamp(), 0);
    EXPECT_TRUE(m_player.setPlayerVitForPlayGame(STAGE_ENDLESS));
    messages();

    // A point comes back every 5 minutes, so 11 minutes give two, from 95 to 97. The stamp moves
    // on by the 600 seconds used, and the remaining minute counts towards the next point.
    clock::advance(11 * 60);
    runFrames(2);
    EXPECT_EQ(m_player.getVitality(), 97);
    EXPECT_EQ(m_player.getVitalityStamp(), START_TIME + 600);
    EXPECT_THAT(messages(), ElementsAre(message(MSG_CONSUME_CHANGED, 6), message(MSG_VITALITY_RESTORED)));

    // Recovery is already running, so a further payment must not restart its wait.
    m_player.setPlayerVitForPlayGame(1);
    EXPECT_EQ(m_player.getVitalityStamp(), START_TIME + 600);
    // A clock set back neither gives nor takes vitality.
    clock::advance(-DAY);
    runFrames(1);
    EXPECT_EQ(m_player.getVitality(), 87);
    // The time passed is worth far more than the 13 points missing, but recovery stops at the cap
    // and clears its stamp.
    clock::advance(3 * DAY);
    runFrames(1);
    EXPECT_EQ(m_player.getVitality(), 100);
    EXPECT_EQ(m_player.getVitalityStamp(), 0);
}

TEST_F(PlayerTest, AStageIsRefusedWithoutItsVitality)
{
    m_player.setConsumeNum(CONSUME_VITALITY, 9);
    EXPECT_FALSE(m_player.setPlayerVitForPlayGame(1));
    EXPECT_THAT(messages(), ElementsAre(tip(TIP_NO_VITALITY)));
    // With this argument the stage's 10 are added instead of taken, so the call succeeds even with
    // too little vitality.
    EXPECT_TRUE(m_player.setPlayerVitForPlayGame(1, true));
    EXPECT_EQ(m_player.getVitality(), 19);
}

TEST_F(PlayerTest, BountiesAreCountedByTheDay)
{
    m_player.setBountyData();
    m_player.setBountyData();
    EXPECT_EQ(m_player.getCanBountyCount(), 2);
    clock::advance(DAY);
    // Yesterday's count reads as 0 before anything new is recorded, and the next bounty starts
    // again from 1.
    EXPECT_EQ(m_player.getCanBountyCount(), 0);
    m_player.setBountyData();
    EXPECT_EQ(m_player.getCanBountyCount(), 1);
}

TEST_F(PlayerTest, TheVipLevelFollowsWhatWasPaid)
{
    XMLReader::loadFromText<XmlInfo_Vip>(
        R"(<Row ID="1" Cost="10"/><Row ID="2" Cost="100"/><Row ID="3" Cost="1000"/>)");
    // Paying a level's cost exactly is enough to reach it. Beyond the last level the next cost
    // stays at that of the last, 1000.
    for (const auto& [paid, level, next] : {std::tuple(0, 0, 10), {100, 2, 1000}, {5000, 3, 1000}}) {
        m_player.setTotalMoney(paid);
        int nextCost = 0;
        EXPECT_EQ(m_player.getPlayerVipLv(&nextCost), level);
        EXPECT_EQ(nextCost, next);
    }
    // The second argument stands in for the amount paid: 10 gives level 1 although 5000 was set.
    // The place for the next cost may be null.
    EXPECT_EQ(m_player.getPlayerVipLv(nullptr, 10), 1);
}

TEST_F(PlayerTest, TheVipBonusOnBattleGoldIsExact)
{
    XMLReader::loadFromText<XmlInfo_Vip>(
        R"(<Row ID="0" Cost="10"/><Row ID="1" Cost="100" BattleGold="5"/><Row ID="2" Cost="1000" BattleGold="20"/>)");
    // A factor in single precision paid 209 for the second.
    for (const auto& [paid, dropGold, gold] :
         {std::tuple(1, 55, 55), {100, 200, 210}, {1000, 55, 66}, {1000, 7, 8}, {100, INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(dropGold);
        m_player.setTotalMoney(paid);
        EXPECT_EQ(m_player.getVipBattleGold(dropGold), gold);
    }
}

TEST_F(PlayerTest, HeroFiguresComeFromLevelStarsAndEquipment)
{
    HeroDataInfo* hero = HeroDataInfo::createNew(1);
    hero->setHeroLv(6);
    hero->setStarLv(3);
    hero->setEquipLv1(5);
    hero->setEquipLv3(2);
    hero->setEquipLv4(9);
    // Level 6 has five increments behind it, so energy is 100 + 5 * 4 = 120 and mana below is 60 +
    // 5 * 2 = 70.
    EXPECT_EQ(m_player.getMaxEnergy(hero), 50 + 120 + 11);
    EXPECT_EQ(m_player.getMaxEnergy(hero, true), 50 + 120 + 24);
    EXPECT_EQ(m_player.getMaxMana(hero, true), 50 + 70 + 31); // no tier beyond level 9
    EXPECT_FLOAT_EQ(m_player.getEnergyRecoverSpeed(hero), 0.35F);
    EXPECT_FLOAT_EQ(m_player.getManaRecoverSpeed(hero), 0.15F); // no tier at all

    int levelInTier = 0;
    // Row 1 covers the first two equipment levels, so the third is level 1 within the next row of
    // the same type, row 3.
    EXPECT_EQ(m_player.getEquipInfo(EQUIP_MAX_ENERGY, 3, nullptr, &levelInTier)->getID(), 3);
    EXPECT_EQ(levelInTier, 1);
    EXPECT_EQ(m_player.getEquipInfo(EQUIP_MAX_ENERGY, 0), nullptr);
}

TEST_F(PlayerTest, EachStoryStepOpensWithItsMessageAfterItsDelay)
{
    // The frames from trigger to opening for steps 1 to 21, and then the steps that open a feature
    // instead of a story.
    const std::array delays{1, 12, 12, 1, 12, 1, 12, 12, 12, 0, 1, 1, 1, 1, 12, 1, 1, 1, 12, 1, 1};
    const std::map<int, int> features{{10, 1020}, {14, 1012}, {16, 1013}, {20, 1026}, {21, -1}};
    for (int step = 1; step <= 21; ++step) {
        SCOPED_TRACE(step);
        // From step 4 on the player is ahead of the guide, which must still stay with its next step.
        m_player.setNotPassLevelId(step <= 3 ? 1 : 40);
        EXPECT_EQ(m_player.triggerGotoStory(guideMaskOf(step)), step == 3 || step == 15);
        // A second trigger while a step is waiting must not push it aside.
        if (step >= 3)
            m_player.triggerGotoStory(guideMaskOf(step + 1));
        EXPECT_EQ(m_player.getNowStoryID(), guideMaskOf(step));
        const Message opening = features.contains(step) ? message(MSG_FEATURE_OPENED, features.at(step))
                                                        : message(MSG_START_STORY, step);
        const int delay = delays[step - 1];
        // Touch is blocked as soon as the step is triggered. Stopping one frame short proves that
        // the opening comes neither early nor late; step 10 has no delay and opens together with
        // the block.
        runFrames(std::max(0, delay - 1));
        std::vector<Message> expected{message(MSG_BLOCK_TOUCH)};
        if (delay == 0)
            expected.push_back(opening);
        EXPECT_EQ(messages(), expected);
        if (delay > 0) {
            runFrames(1);
            EXPECT_EQ(messages(), std::vector{opening});
        }
        m_player.setGuidedByMask(guideMaskOf(step));
        // A finished step never starts again.
        EXPECT_FALSE(m_player.triggerGotoStory(guideMaskOf(step)));
    }
}

TEST_F(PlayerTest, AStoryStepWaitsForItsStage)
{
    m_player.setGuideResult(GUIDE_MASK_07);
    m_player.setNotPassLevelId(8);
    m_player.triggerGotoStory(GUIDE_MASK_01);
    // Step 8 is held back while the player's next stage is 8 and starts once it is 9.
    m_player.triggerGotoStory(GUIDE_MASK_08, true);
    EXPECT_FALSE(m_player.getIntoStory());
    m_player.setNotPassLevelId(9);
    m_player.triggerGotoStory(GUIDE_MASK_08, true);
    // No frames run here, so the argument true skips the 12 frames that step 8 would otherwise
    // wait.
    EXPECT_THAT(messages(), ElementsAre(message(MSG_BLOCK_TOUCH), message(MSG_START_STORY, 8)));
}

TEST_F(PlayerTest, SomeWinsLeadToTheMainScreen)
{
    // Step 4 depends on its stage and counts even for a repeated win, while step 13 needs a first
    // win.
    for (const auto& [step, stage, firstWin, expected] : {std::tuple(4, 4, false, true),
                                                          {4, 5, true, false},
                                                          {5, 5, true, false},
                                                          {13, 13, false, false},
                                                          {13, 13, true, true}}) {
        m_player.InitGameStart(GAME_TYPE_NORMAL, stage);
        m_player.setAddNoPassLv(firstWin);
        EXPECT_EQ(m_player.storyToMainUI(guideMaskOf(step)), expected) << step << " at stage " << stage;
    }
}

TEST_F(PlayerTest, FingersChainUntilOneHasNoSuccessor)
{
    XMLReader::loadFromText<XmlInfo_Guidance>(R"(<Row ID="1" After="2"/> <Row ID="2"/>)");
    m_player.setIntoGuide(true);
    // Finger 1 leads to 2, which has no successor and ends the guide. The last call comes after
    // that end and posts nothing.
    for (const int guidance : {0, 1, 2, 1})
        m_player.removeStoryAndGuide(guidance);
    EXPECT_THAT(messages(),
                ElementsAre(message(MSG_END_GUIDE), message(MSG_START_GUIDE, 2), message(MSG_END_GUIDE)));
}

TEST_F(PlayerTest, TheMapOpensAtThePlayersChapter)
{
    m_player.setNotPassLevelId(31);
    // Until the guide is done or skipped, the first chapter is chosen whatever the stage.
    EXPECT_EQ(m_player.getDefaultSelectChapterId(), 0);
    m_player.skipGuide();
    // Chapters count from 0 and have 15 stages, so 30 is the last of chapter 1. The table ends at
    // stage 45, so 46 stays in chapter 2.
    for (const auto& [stage, chapter] : {std::pair(30, 1), {31, 2}, {46, 2}, {1017, 15}}) {
        m_player.setNotPassLevelId(stage);
        EXPECT_EQ(m_player.getDefaultSelectChapterId(), chapter) << stage;
    }
}

TEST_F(PlayerTest, RedDotsShowWhatCanBeDone)
{
    // These amounts are one short: soldier 2 opens at 20 chips, hero 1 needs 20 fragments and hero
    // 2 needs 10. Task 102 is fulfilled but stays closed until its stage 4 has been passed.
    requests::addItem(ITEM_SOLDIER_CHIP, 19);
    requests::addItem(fragmentItemOf(1), 19);
    requests::addItem(fragmentItemOf(2), 9);
    requests::advanceTask(102, 1);
    EXPECT_FALSE(m_player.getSoldierHitState() || m_player.getHeroHitState() || m_player.getTaskHitState());

    requests::addItem(ITEM_SOLDIER_CHIP, 1);
    requests::addItem(fragmentItemOf(2), 1);
    m_player.setNotPassLevelId(5);
    EXPECT_TRUE(m_player.getSoldierHitState() && m_player.getHeroHitState() && m_player.getTaskHitState());

    requests::claimTask(102);
    EXPECT_FALSE(m_player.getTaskHitState());
    std::vector<int> targets;
    EXPECT_THAT(m_player.getOpenTaskIdForNow(targets), ElementsAre(1, 101));
    // Task 101 has the targets 10, 50 and 100, and the first is still ahead.
    EXPECT_THAT(targets, ElementsAre(0, 10));
}

TEST_F(PlayerTest, ABattleListsWhatItMustPreload)
{
    XMLReader::loadFromText<XmlInfo_AppearMInfo>(
        R"(<Row ID="1" EnemyDispatch="1050302,20100#1050100,99"/> <Row ID="2" EnemyDispatch="20400"/>)");
    XMLReader::loadFromText<XmlInfo_MonsterInfo>(R"(<Row ID="2"/> <Row ID="1001"/>)");
    std::vector<int> counts;
    m_player.InitGameStart(GAME_TYPE_NORMAL, 1);
    // The stage's boss list is 0,1002,1001,1002: the zero is dropped and the repeated id listed
    // once, in order of appearance.
    EXPECT_THAT(m_player.getAppearBossIdListForBattle(), ElementsAre(1002, 1001));
    // A dispatch number is the monster's id followed by two counts of two digits, so 1050302 means
    // 3 + 2 of monster 105. The largest group decides and groups are not summed: 105 needs 5, and
    // monster 2 needs 4 from 20400. The 99 is too short to name a monster.
    EXPECT_THAT(m_player.getAppearMonsterIdListForBattle(counts), ElementsAre(105, 2));
    EXPECT_THAT(counts, ElementsAre(5, 4));

    m_player.InitGameStart(GAME_TYPE_ENDLESS, STAGE_ENDLESS);
    EXPECT_THAT(m_player.getAppearBossIdListForBattle(), IsEmpty());
    // An endless battle takes its monsters from the monster table, where 105 has no row. The
    // counts from the call before are replaced, not added to.
    EXPECT_THAT(m_player.getAppearMonsterIdListForBattle(counts), ElementsAre(2));
    EXPECT_THAT(counts, ElementsAre(4));
}

TEST_F(PlayerTest, ItemNamesArePictures)
{
    // The kind selects which figure of an item goes into the name: kind 3 of item 101 uses its
    // GroundType, 4. Item 305 has no row in the table, so that kind gives an empty name.
    for (const auto& [item, kind, picture] : {std::tuple(100, 1, "Name_Txt_100.png"),
                                              {1002, 1, "Hero_Txt_Avatar_Chip_2.png"},
                                              {101, 1, "Name_Txt_1_7.png"},
                                              {305, 2, "Name_Txt_2_3.png"},
                                              {101, 3, "Name_Txt_3_4.png"},
                                              {305, 3, ""}})
        EXPECT_EQ(m_player.getShowItemName(item, kind), picture);
}

TEST_F(PlayerTest, TheEditorsWavesAreReadByAttributePosition)
{
    // The first W matches the id but has too few attributes and is passed over. The odd attribute
    // names show that position alone counts: id, dispatch, start interval, minimum interval,
    // attenuation.
    m_dir.write("AppearMonster.xml",
                R"(<Root><W z="7" y="short"/><W z="7" y="10200" x="3" w="2" v="1"/></Root>)");
    WavePlan plan{"untouched"};
    // An id that is not in the file still counts as a successful read and leaves the plan as it
    // was.
    EXPECT_TRUE(m_player.ReadToMxl(8, plan));
    EXPECT_EQ(plan.dispatch, "untouched");
    EXPECT_TRUE(m_player.ReadToMxl(7, plan));
    EXPECT_EQ(
        fmt::format("{} {} {} {}", plan.dispatch, plan.startInterval, plan.minInterval, plan.attenuation),
        "10200 3 2 1");
}

} // namespace
} // namespace ZQ_Game
