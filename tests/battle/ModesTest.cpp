/*
 * Plays several kinds of battle by touching buttons, from the first soldier to the settlement, and
 * then the guided battles of the first two stages. `Modes` runs its two tests, one won and one
 * lost, over a table of modes; `SetUp()` has already entered the battle when a test body begins.
 * The guided tests watch two pointing fingers that are found in different ways: one is reported by
 * `state()`, the other is a child of the skill button.
 */
#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/PlayerRequests.h"
#include "engine/ui/Widget.h"
#include "tests/battle/BattleFixture.h"
#include "tools/driver/Stage.h"

namespace ZQ_Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

// One row of the table: the stage and the columns to enter it with, and what must follow from the
// battle, namely the daily task that counts it and the screen shown after it.
struct Mode
{
    const char* name;
    int stage;
    const char* columns;
    int dailyTask;
    const char* nextScreen;

    // GoogleTest finds this function through the argument's type and prints the name in its
    // messages instead of the raw bytes.
    friend void PrintTo(const Mode& mode, std::ostream* stream) { *stream << mode.name; }
};

struct Modes : BattleFixture, testing::WithParamInterface<Mode>
{
    void SetUp() override
    {
        prepare();
        set("stage", 30);
        enter(GetParam().stage, GetParam().columns);
    }
};

TEST_P(Modes, IsWonByTouches)
{
    const std::int64_t gold = player("gold");
    // An endless battle is not won by running out of targets. The test passes one target, lets the
    // hero fall and declines the revival, and the run must then count as won.
    if (PlatformModel::isEndless()) {
        fightUntil([] { return battle().getAtkBossIndex() > 0; });
        fellHero();
        tap("C_Panel_FH/C_Button_Close");
    }
    fightUntil([] { return battle().isOver(); });
    awaitSettlement();
    EXPECT_TRUE(isShown("C_Panel_Win"));
    EXPECT_FALSE(isShown("C_Panel_Lose"));
    EXPECT_EQ(requests::taskInfo(GetParam().dailyTask)->getConductNum(), 1);
    // Only stages from `FIRST_BOUNTY_STAGE` on use up a bounty; the other modes must leave the
    // count at 0.
    EXPECT_EQ(gameData().getCanBountyCount(), GetParam().stage >= FIRST_BOUNTY_STAGE ? 1 : 0);
    // A gold battle pays what was gathered in it instead of the fixed `STAGE_GOLD`, so the purse
    // must grow by exactly the battle's own count.
    if (battle().getIsGoldBattle()) {
        EXPECT_GE(battle().getaddBattleGold(), STAGE_GOLD / 2);
        EXPECT_EQ(player("gold") - gold, battle().getaddBattleGold());
    } else if (PlatformModel::isEndless()) {
        // One target was passed, so the run ended at the second, and that is the number kept as
        // the best.
        EXPECT_EQ(requests::endlessBest(), 2);
    } else {
        EXPECT_EQ(player("gold") - gold, STAGE_GOLD);
    }

    leave("C_Button_Close");
    EXPECT_THAT(layers(), Contains(GetParam().nextScreen));
    EXPECT_EQ(gameData().getCurGameType(), GAME_TYPE_NONE);
}

TEST_P(Modes, IsPausedRevivedAndLostByTouches)
{
    // Taken after the battle was entered, so the differences at the end show what the defeat
    // itself gives the player.
    const Json before = state()["player"];
    // A soldier is called first, so that there is something on the field whose movement can show
    // whether time runs.
    tap("C_Button_Solider1");
    tap("C_Button_Pause");
    const Json paused = state()["battle"];
    run("back");
    step(60);
    // The whole battle is compared as text: neither the back key nor 60 frames may change anything
    // in it.
    EXPECT_EQ(state()["battle"].dump(), paused.dump());
    tap("C_Button_continue");
    step(5);
    EXPECT_GT(units("soldier").at(0)["x"].floatOr(), paused["units"].at(0)["x"].floatOr());

    fellHero();
    EXPECT_FALSE(isShown("C_Button_Pause"));
    tap("C_Panel_FH/C_Button_Sure");
    // Far more frames than a pause of a few seconds. The player has agreed to pay, so the offer
    // must not run out before the payment is answered.
    step(400);
    EXPECT_EQ(battleState(), PLATFORM_STATE_PAUSED) << "the countdown stops while the player pays";
    answerPayment();
    EXPECT_EQ(battleState(), PLATFORM_STATE_RUNNING);
    // A paid revival restores the hero fully, leaves eight soldiers on the field and clears it of
    // monsters.
    EXPECT_EQ(hero().getCurHp(), hero().getMaxHp());
    EXPECT_EQ(units("soldier").size(), 8U);
    EXPECT_THAT(units("monster"), ElementsAre());
    EXPECT_TRUE(isShown("C_Button_Pause"));

    // The second fall is declined. No target has been passed in this test, so even the endless run
    // is lost here.
    fellHero();
    tap("C_Panel_FH/C_Button_Close");
    awaitSettlement();
    EXPECT_TRUE(isShown("C_Panel_Lose"));
    EXPECT_FALSE(isShown("C_Panel_Win"));
    // A defeat gives vitality but neither gold nor experience; the endless mode has an amount of
    // its own.
    EXPECT_EQ(player("vitality") - before["vitality"].intOr(),
              PlatformModel::isEndless() ? 10 : STAGE_VITALITY);
    EXPECT_EQ(player("gold"), before["gold"].intOr());
    EXPECT_EQ(player("exp"), before["exp"].intOr());

    leave("C_Button_Close2");
    EXPECT_THAT(layers(), Contains(GetParam().nextScreen));
}

// The stage number selects the mode. The endless one takes no columns, and the last two bounty
// stages share a daily task and a screen.
INSTANTIATE_TEST_SUITE_P(
    Battle, Modes,
    testing::Values(Mode{"Stage", 6, R"(BuildingID="2" HeroEXP="15")", 1, "UI_Battle"},
                    Mode{"Boss", 1001, R"(BuildingID="3" BossID="1" HeroEXP="15")", 2, "UI_Battle"},
                    Mode{"Gold", 3001, R"(BuildingID="4" HeroEXP="15")", 4, "UI_Bounty"},
                    Mode{"Bounty", 3002, R"(BuildingID="1" HeroEXP="15")", 4, "UI_Bounty"},
                    Mode{"Endless", STAGE_ENDLESS, "", 5, "UI_BattleState"}),
    [](const testing::TestParamInfo<Mode>& mode) { return mode.param.name; });

using FirstStage = GameTest;

TEST_F(FirstStage, TheStoryHoldsTheBattleUntilTheFirstSoldierIsCalled)
{
    startInMenus();
    set("guide", GUIDE_MASK_NONE);
    run("event {} 1", int(EVENT_START_BATTLE));
    waitFor("UI_NewPlayer");
    // Each tap moves the story on until the finger shows up. The limit of five makes a finger that
    // stays away fail the test instead of hanging it.
    for (int line = 0; line < 5 && state()["finger"].isNull(); ++line)
        tap("C_Panel_1");
    EXPECT_EQ(battle().getPlatformState(), PLATFORM_STATE_PAUSED);
    tap("C_Button_Solider1");
    EXPECT_FALSE(hasLayer("UI_NewPlayer"));
    EXPECT_FALSE(gameData().getIntoGuide());
    EXPECT_EQ(state()["battle"]["units"].at(0)["kind"].stringOr(), "soldier");

    // The lesson is done: the finger does not come back, and calling soldiers wins.
    bool fingerCameBack = false;
    // At most 500 rounds of 15 frames. The flag gathers over the rounds, so a finger seen in just
    // one of them is enough to fail.
    for (int round = 0; round < 500 && !battle().isOver(); ++round) {
        fingerCameBack |= !state()["finger"].isNull();
        if (isTappable("C_Button_Solider1"))
            tapNow("C_Button_Solider1");
        step(15);
    }
    waitFor("C_Panel_Win");
    EXPECT_FALSE(fingerCameBack);
    EXPECT_EQ(player("stage"), 2);
    EXPECT_TRUE(gameData().getGuideByMask(GUIDE_MASK_03));
}

TEST_F(FirstStage, ASquadLedByADearerSoldierDoesNotHoldTheLessonForGood)
{
    startInMenus();
    set("guide", GUIDE_MASK_NONE);
    constexpr int DEAR_SOLDIER = 7;
    requests::addSoldier(DEAR_SOLDIER);
    gameData().setSquad({DEAR_SOLDIER});
    run("event {} 1", int(EVENT_START_BATTLE));
    waitFor("UI_NewPlayer");
    for (int line = 0; line < 5 && state()["finger"].isNull(); ++line)
        tap("C_Panel_1");
    // The test means something only while the hero cannot pay for this soldier: the battle is
    // held, so waiting would not bring the missing energy.
    ASSERT_LT(battle().getCurHero()->getCurEnergy(),
              XMLReader::row<XmlInfo_SoldierInfo>(DEAR_SOLDIER)->getEnergy());
    tap("C_Button_Solider1");
    EXPECT_FALSE(hasLayer("UI_NewPlayer"));
    EXPECT_FALSE(gameData().getIntoGuide());
    EXPECT_EQ(battle().getPlatformState(), PLATFORM_STATE_RUNNING);
}

using Lessons = BattleFixture;

TEST_F(Lessons, OneFingerAtATimeAndEachLeavesOnceItsLessonIsDone)
{
    prepare();
    set("stage", 2);
    enter(2);
    step(30);
    // This finger is not part of `state()`, so it is looked for among the children of the button,
    // where it may exist but be hidden.
    const auto skillFingerShown = [] {
        const auto& children = driver::findWidgets("C_Button_Skill1").at(0).widget->getChildren();
        return std::ranges::any_of(children, [](const Node* child) {
            return dynamic_cast<const AnimSprite*>(child) && child->isVisible();
        });
    };
    // Keeps both buttons affordable, so that a missing finger cannot be put down to a lack of
    // energy or mana.
    const auto plenty = [] {
        hero().addEnergy(1000);
        hero().addMana(1000);
    };
    plenty();
    stepUntil([&] { return !state()["finger"].isNull(); }, 100);
    step(5);
    EXPECT_FALSE(skillFingerShown()) << "the skill's finger waits for the soldier's";

    tapNow("C_Button_Solider1");
    // The soldier's lesson ends with the tap, and only then may the skill's finger appear; the two
    // must not be seen together.
    stepUntil(skillFingerShown, 10);
    EXPECT_TRUE(state()["finger"].isNull());
    step(10);
    tapNow("C_Button_Skill1");
    EXPECT_FALSE(isTappable("C_Button_Skill1")) << "cast";

    // Both buttons cool down and can be used again many times over.
    for (int round = 0; round < 20; ++round) {
        plenty();
        step(30);
        ASSERT_TRUE(state()["finger"].isNull()) << "round " << round;
        ASSERT_FALSE(skillFingerShown()) << "round " << round;
    }
}

} // namespace
} // namespace ZQ_Game
