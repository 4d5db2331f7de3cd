/*
 * Plays battles frame by frame and checks the rules that run them: waves, the order of targets,
 * stars, rewards, endless progress and the movement of the view. A test feeds its own stage
 * columns and wave rows through `enter()`, moves time with `step()` and the helpers, and then
 * reads back the battle, the units, the labels and the player's data. Where something has to be
 * read or replaced before the battle starts, `prepare()` goes first and `enter()` after it.
 */
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Building.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/View/Game/GameMainScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/battle/BattleFixture.h"

namespace ZQ_Game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

struct Model : BattleFixture
{
    /// Runs a frame, and gives the id of the monster that appeared in it: negative for a big one, else 0.
    int stepAndSpawn()
    {
        // Copied before the frame, because the pool's list changes while the frame runs and the
        // newcomer is found by comparing the two.
        const BaseObjPool::Objects before = MonsterPool::getInstance()->getBusyList();
        step();
        for (const RefPtr<IObject>& object : MonsterPool::getInstance()->getBusyList()) {
            // Objects are compared, not ids, since one wave may bring several monsters with the
            // same id. The search stops at the first newcomer, so a second one in the same frame
            // would go unreported.
            if (std::find(before.begin(), before.end(), object) == before.end())
                return object->getObjId() * (static_cast<Monster*>(object.get())->getIsBigMonster() ? -1 : 1);
        }
        return 0;
    }

    void win()
    {
        destroyTarget();
        // The fall of the last target does not have to end the battle in the same frame, so frames
        // are run until the battle itself says it is over.
        stepUntil([] { return battle().isOver(); });
    }

    static GameMainScene& field() { return *battle().getGameMainScene(); }
};

TEST_F(Model, AWaveComesOutOneMonsterAtATimeAndHoldsTheHeroAndTheTimer)
{
    // A group packs an id, a count of common monsters and a count of big ones: 10203 gives 1, 1,
    // -1, -1, -1 in the ids of `stepAndSpawn()`, 30001 gives -3 and 20100 gives 2. The comma joins
    // groups of one wave, and # starts the next wave.
    enter(6, R"(BuildingID="1")", R"(<Row ID="1" EnemyDispatch="10203,30001#20100" StartInterva="60"/>)");
    std::vector<int> appeared;
    for (int frame = 1, last = 0; frame < 100; ++frame) {
        const float energy = hero().getCurEnergy();
        // Both values are read before the frame, so that the checks below can tell whether this
        // very frame moved them.
        const int framesToWave = battle().getAppearCD();
        const int id = stepAndSpawn();
        // Checked in both directions: energy and countdown stand still in a frame that brings a
        // monster, and change in a frame that brings none.
        EXPECT_EQ(hero().getCurEnergy() == energy, id != 0);
        EXPECT_EQ(battle().getAppearCD() == framesToWave, id != 0);
        if (id == 0)
            continue;
        if (appeared.empty()) {
            EXPECT_EQ(frame, 2);
        } else if (id != 2) {
            // The monster with id 2 is left out, as it opens the second wave and its distance is
            // the wave interval, not the short gap inside a wave.
            EXPECT_THAT(frame - last, AllOf(Ge(3), Le(6)));
        }
        appeared.push_back(id);
        last = frame;
    }
    EXPECT_THAT(appeared, ElementsAre(1, 1, -1, -1, -1, -3, 2));
}

TEST_F(Model, TheWaveIntervalShrinksAndNeverGrowsBack)
{
    enter(6, R"(BuildingID="1,1" EnemyDispatchID="0,2")", R"(
        <Row ID="1" EnemyDispatch="0#0#0#0#0#0" StartInterva="300" IntervalAttenuation="50" MinInterval="120"/>
        <Row ID="2" EnemyDispatch="0" StartInterva="900" MinInterval="900"/>)");
    std::vector<int> gaps;
    // A gap is the number of frames for which the wave index keeps its value. Eight gaps are
    // measured on a row of six waves, so the minimum has to hold beyond the end of the list too.
    for (step(); gaps.size() < 8;) {
        const int wave = battle().getWaveIndex();
        for (gaps.push_back(0); battle().getWaveIndex() == wave; ++gaps.back())
            step();
    }
    // 300 loses 50 a wave down to 150; the next step would give 100, which is below `MinInterval`,
    // so 120 stays.
    EXPECT_THAT(gaps, ElementsAre(300, 250, 200, 150, 120, 120, 120, 120));

    destroyTarget();
    step(2);
    EXPECT_EQ(battle().getCurAppearMonXmlInfo()->getID(), 2);
    // The second row asks for 900, yet the 120 reached under the first row carries over to the
    // next target.
    EXPECT_EQ(battle().getWaveCD(), 120);
}

TEST_F(Model, TargetsComeInOrderAndEachWindsTheClock)
{
    // The two lists are read side by side: the first target is building 1, the second has neither
    // building nor boss, and the third is building 2 with boss 1 behind it.
    enter(6, R"(BuildingID="1,0,2" BossID="0,0,1")");
    step(20);
    EXPECT_EQ(clockText(), "00:59");
    // Two targets left out of two, since the empty one in the middle is not counted.
    EXPECT_EQ(text("C_AtlasLabel_B1") + text("C_AtlasLabel_B2"), "22");
    EXPECT_EQ(battle().getCurBuilding()->getPositionX(), 1160);

    destroyTarget();
    step(20);
    EXPECT_EQ(battle().getAtkBossIndex(), 2) << "an empty target is skipped";
    EXPECT_EQ(battle().getCurBuilding()->getActionId(), 1);
    EXPECT_EQ(text("C_AtlasLabel_B1"), "1");
    // The clock stood at 00:59 before the first fall; the minutes read 01 now and 02 after the
    // next one, so a fallen target adds time.
    EXPECT_EQ(text("C_AtlasLabel_M"), "01");
    EXPECT_THAT(messages(MSG_SHOW_ARROW), ElementsAre(NO_PARAM));
    EXPECT_THAT(messages(MSG_HIDE_ARROW), ElementsAre());

    destroyTarget();
    EXPECT_THAT(messages(MSG_HIDE_ARROW), ElementsAre(NO_PARAM));
    // The third target goes on after its building has fallen: the boss comes out at the third
    // place on the field, 240 + 3 * 1400, and the battle is won only with its fall.
    EXPECT_EQ(battle().getCurBuilding(), nullptr);
    EXPECT_NEAR(units("boss").at(0)["x"].floatOr(), 240 + 3 * 1400, 10);
    EXPECT_THAT(units("monster"), ElementsAre());
    EXPECT_EQ(text("C_AtlasLabel_M"), "02");

    destroyTarget();
    EXPECT_THAT(messages(MSG_NEXT_TARGET), ElementsAre(-1, -1, 1, -1));
    EXPECT_EQ(battleState(), PLATFORM_STATE_WON);
    EXPECT_EQ(battle().getgameStar(), 3);
}

TEST_F(Model, TheEndlessModeGrowsMovesAlongAndPaysByDistance)
{
    prepare();
    // The rows are reward bands by the number of buildings passed. The second one has two items
    // but a single amount, which tests the amount of an item that has none of its own.
    XMLReader::loadFromText<XmlInfo_BattleForever>(R"(<Row MaxBuilding="10" ItemID="11"/>
        <Row MaxBuilding="20" ItemID="12,13" ItemNum="7"/> <Row MaxBuilding="70" ItemID="4"/>)");
    enter(STAGE_ENDLESS, "", R"(<Row ID="5" EnemyDispatch="0"/> <Row ID="3" EnemyDispatch="0"/>)");
    EXPECT_FALSE(isShown("Image_TimeBG"));
    // The first row in the text is used first, although its id is the larger one.
    EXPECT_EQ(battle().getCurAppearMonXmlInfo()->getID(), 5);
    EXPECT_EQ(battle().getBaseBloodForChangeToWer(), 122);
    EXPECT_EQ(battle().getBaseAttackForChangeToWer(), 30);

    // Moves on from target to target without a fight. The battle starts at building 1, so the 60
    // rounds end at building 61.
    for (int building = 2; building <= 61; ++building) {
        ASSERT_TRUE(battle().setAppearBossOrBuildingToNext(DIED_OBJ_BUILDING));
        // The look changes every 30 buildings: 30 gives 29 / 30 = 0, 31 gives 1 and 61 gives 2.
        EXPECT_EQ(battle().getCurBuilding()->getActionId(), (building - 1) / 30) << building;
    }
    EXPECT_EQ(battle().getCurAppearMonXmlInfo()->getID(), 3);
    // With 60 targets passed, the left end of the field has moved up to 58 * 1400, two targets
    // behind. The hero stands 240 beyond it, the view cannot scroll back past it, and soldiers
    // enter exactly there.
    EXPECT_EQ(hero().getPositionX(), 240 + 58 * 1400);
    field().scroll(100);
    EXPECT_EQ(field().getPositionX(), -58 * 1400);
    battle().callSoldier(0, false);
    EXPECT_EQ(units("soldier").at(0)["x"].floatOr(), 58 * 1400);

    run("event {}", int(EVENT_GIVE_UP));
    // Sixty buildings passed reach the band of 20 but not that of 70. Bands do not add up, so item
    // 11 of the first gives nothing; item 12 gets its 7, and item 13, without an amount, gets 1.
    EXPECT_EQ(requests::itemCount(11), 0);
    EXPECT_EQ(requests::itemCount(12), 7);
    EXPECT_EQ(requests::itemCount(13), 1);
}

TEST_F(Model, StarsFollowTheTimeLeftAndNeverFallBelowTheRecord)
{
    enter(6, R"(BuildingID="1,0,1")");
    // The limits belong to the better rating: 84 seconds still give three stars and 48 still give
    // two.
    for (const auto& [seconds, stars] : {std::pair{84.f, 3}, {83.9f, 2}, {48.f, 2}, {47.9f, 1}}) {
        battle().setStarForGameEnd(seconds);
        EXPECT_EQ(battle().getgameStar(), stars) << seconds;
    }
    requests::recordBattle(6, 2, 0);
    // One second left is worth a single star by the limits above, but the two stars on record for
    // this stage are kept.
    battle().setStarForGameEnd(1);
    EXPECT_EQ(battle().getgameStar(), 2);
}

TEST_F(Model, AWinPaysEachTimeButOpensTheNextStageOnceAndOnlyStarStagesKeepARecord)
{
    prepare();
    const std::int64_t gold = player("gold");
    const int chips = requests::itemCount(ITEM_SOLDIER_CHIP);
    // Stage 5 is won twice on purpose: the second win must leave the player's progress at 6, and
    // only the win of stage 6 moves it to 7.
    for (const auto& [stage, next] : {std::pair{5, 6}, {5, 6}, {6, 7}}) {
        enter(stage,
              R"(BuildingID="1" HeroEXP="1" DropItemID="3,11,12" DropItemCount="4" DropProbability="100,0")");
        win();
        EXPECT_EQ(player("stage"), next);
        awaitSettlement();
        leave("C_Button_Close");
    }
    // Stage 5 was won twice and still has no stars on record, while stage 6 has its three.
    EXPECT_EQ(requests::stageStars(5), 0);
    EXPECT_EQ(requests::stageStars(6), 3);
    EXPECT_EQ(player("gold") - gold, 3 * STAGE_GOLD);
    EXPECT_EQ(player("exp"), 3 * STAGE_VITALITY);
    EXPECT_EQ(requests::heroInfo(DEFAULT_HERO)->getHeroExp(), 3);
    // Three wins with 4 chips each. Item 11 has a probability of 0 and does not drop; item 12 lies
    // beyond the end of both lists and drops once per win.
    EXPECT_EQ(requests::itemCount(ITEM_SOLDIER_CHIP) - chips, 12);
    EXPECT_EQ(requests::itemCount(11), 0);
    EXPECT_EQ(requests::itemCount(12), 3);
}

TEST_F(Model, EachEndlessWinCountsOnceForTheDayAndForTheAchievement)
{
    prepare();
    // The daily task and the achievement of the endless mode both count the runs that were won.
    constexpr int dailyTask = 5;
    // Achievements are numbered after the daily tasks and in the same order, so the two counters
    // differ by a fixed offset.
    constexpr int achievement = LAST_DAILY_TASK + dailyTask;
    for (int wins = 1; wins <= 3; ++wins) {
        enter(STAGE_ENDLESS, "", NO_WAVES);
        // One target passed is enough for a run that is then given up to count as won.
        ASSERT_TRUE(battle().setAppearBossOrBuildingToNext(DIED_OBJ_BUILDING));
        run("event {}", int(EVENT_GIVE_UP));
        // Exact counts over three rounds also catch a win that is counted a second time by the
        // settlement, as the next round would then be one too high.
        EXPECT_EQ(requests::taskInfo(dailyTask)->getConductNum(), wins);
        EXPECT_EQ(requests::taskInfo(achievement)->getConductNum(), wins);
        awaitSettlement();
        leave("C_Button_Close");
    }
}

TEST_F(Model, ANewLevelGivesVitalityAndIsAnnouncedOverTheSettlement)
{
    enter(6);
    set("exp", gameData().getPlayerLvUpNeedExp() - 1);
    // The player is one point short of the next level, so the experience of this single win
    // carries them over it.
    win();
    EXPECT_EQ(player("vitality"), 50 + 15);
    awaitSettlement();
    EXPECT_THAT(messages(MSG_PLAYER_LEVEL_UP), ElementsAre(20));
    EXPECT_EQ(layers().back(), "UI_PlayerLvUp");
}

TEST_F(Model, TheFieldIsDraggedBetweenItsEndsAndItsSceneryAlwaysCoversTheWindow)
{
    // Five empty targets and one building make a field of 240 + 6 * 1400 = 8640 points, long
    // enough to scroll the scenery through many tiles.
    enter(6, R"(BuildingID="0,0,0,0,0,1")");
    const float width = Director::instance().getWinSize().width;
    // The view starts at its left end, so a drag to the right has no effect, while the same
    // distance to the left moves it by the full 400.
    drag({300, 200}, {700, 200});
    EXPECT_EQ(field().getPositionX(), 0);
    drag({700, 200}, {300, 200});
    EXPECT_EQ(field().getPositionX(), -400);

    // A hundred scrolls of 97 make 9700 points, more than the whole field, so a sweep reaches the
    // end and keeps pushing against it.
    const auto sweep = [&](int dx) {
        for (int i = 0; i < 100; ++i) {
            field().scroll(dx);
            for (const Node* plane : field().getChildren().front()->getChildren()) {
                const Node* holder = plane->getChildren().at(0);
                const float first = holder->getChildren().at(0)->getWorldPosition().x;
                const float second = holder->getChildren().at(1)->getWorldPosition().x;
                const float tile = holder->getChildren().at(0)->getBoundingBox().size.width;
                // Two tiles take turns in covering the window. Whichever is on the left, they must
                // lie exactly one tile apart, start at or before 0 and reach at least to the
                // window's right edge.
                ASSERT_NEAR(std::abs(first - second), tile, 0.01);
                ASSERT_LE(std::min(first, second), 0);
                ASSERT_GE(std::max(first, second) + tile, width);
            }
        }
    };
    sweep(-97);
    EXPECT_EQ(field().getPositionX(), width - (240 + 6 * 1400));
    sweep(97);
    EXPECT_EQ(field().getPositionX(), 0);
}

TEST_F(Model, AFallenBuildingExplodesHoweverShortTheWayToIt)
{
    prepare();
    // With the exit 20 points beyond the window, the view's speed would truncate to nothing.
    Director::instance().setDesignResolution({1620, 720});
    enter(6);
    destroyTarget();
    // The exit is at 1640 and the window is 1620 wide, so the view has arrived when it stands at
    // -20.
    EXPECT_EQ(field().getPositionX(), -20);
    EXPECT_THAT(sounds(), Contains(testing::HasSubstr("Boom")));
}

TEST_F(Model, TheViewIgnoresThePlayerOnItsWayToAFallenBuilding)
{
    enter(6);
    battle().getCurBuilding()->addObjHp(-1000);
    drag({300, 200}, {700, 200}, 5);
    const float x = field().getPositionX();
    // A scroll of 50 asked for during the ride must leave no trace in the position checked below.
    run("message {} 50", int(MSG_SCROLL_FIELD));
    step(3);
    EXPECT_LT(x, 0);
    // The field moves whole pixels a frame: the rest of the division is dropped.
    const int stepPerFrame = (1640 - 960) / 45;
    // 680 / 45 is 15 in whole pixels, so three frames move the view by exactly 45.
    EXPECT_EQ(field().getPositionX(), x - static_cast<float>(3 * stepPerFrame));
}

} // namespace
} // namespace ZQ_Game
