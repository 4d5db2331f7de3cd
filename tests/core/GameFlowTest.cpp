/*
 * Drives Context through its states with game events and checks what each passage leaves behind:
 * the chosen stage, the frame rate, the sounds and the analytics reports. An event only starts a
 * change of state, so a test sends it and then steps with reach() until the new state is current.
 * The sounds and reports are read back from the journal that GameTest keeps.
 */
#include "Classes/Control/Context.h"
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformState.h"
#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"

namespace ZQ_Game {
namespace {

using testing::ElementsAre;

/// The round from the menus through a battle and back, on the real content.
struct GameFlow : GameTest
{
    void SetUp() override { startInMenus(); }

    static void send(eGameEventType event, int param = 0)
    {
        // Dereferences the running control, so there has to be one when an event is sent.
        BaseControl::running()->onGameEvent(event, param);
    }

    /// The number of frames that it took.
    int reach(eContextState state)
    {
        const auto before = Director::instance().getFrameCount();
        stepUntil([state] { return Context::currentState() == state; });
        return static_cast<int>(Director::instance().getFrameCount() - before);
    }

    void enterBattle(int id)
    {
        send(EVENT_START_BATTLE, id);
        // Waits straight through the loading screen that lies between the two states.
        reach(CTX_STATE_BATTLE);
    }

    /// What the analytics were told of battles.
    std::vector<std::string> battleReports()
    {
        std::vector<std::string> reports;
        for (const Json& entry : journal("analytics")) {
            // Leaves out other missions, such as those of the guidance.
            if (entry["args"].at(0).stringOr().starts_with("Battle_"))
                reports.push_back(entry["call"].stringOr() + entry["args"].dump());
        }
        return reports;
    }
};

TEST_F(GameFlow, TheLoadingScreensLastTheirTimeAndRepeatedEventsLeaveOnce)
{
    send(EVENT_START_BATTLE, 7);
    // Comes before the first request has been carried out and must not override it: the stage
    // stays 7.
    send(EVENT_START_BATTLE, 8);
    reach(CTX_STATE_ENTER_BATTLE_LOADING);
    EXPECT_THAT(layers(), ElementsAre("EnterBattleLoading"));
    EXPECT_NE(text("C_Label_Hint"), "");
    // Counted from the start of the loading screen, so the wait before it is not included.
    EXPECT_GE(reach(CTX_STATE_BATTLE), 44);
    EXPECT_EQ(gameData().getCurStageId(), 7);
    EXPECT_EQ(Director::instance().getFramesPerSecond(), 45);

    send(EVENT_LEAVE_BATTLE, ENTER_UI_HERO);
    send(EVENT_LEAVE_BATTLE, ENTER_UI_BOUNTY);
    reach(CTX_STATE_EXIT_BATTLE_LOADING);
    // The first request to leave wins here too.
    EXPECT_EQ(Context::getInstance()->getEnterUIParam(), ENTER_UI_HERO);
    EXPECT_EQ(reach(CTX_STATE_UI), 101);
    // The parameter is used up on entering the menus and falls back to the main screen, so it
    // cannot steer a later return.
    EXPECT_EQ(Context::getInstance()->getEnterUIParam(), ENTER_UI_MAIN);
    EXPECT_EQ(Director::instance().getFramesPerSecond(), 30);
}

TEST_F(GameFlow, TheBattleIdChoosesTheModeAndTheTune)
{
    // The range of the id picks the mode. Of these four only the boss battle has a tune of its
    // own.
    const std::tuple<int, eGameType, const char*> battles[] = {
        {0, GAME_TYPE_ENDLESS, "Music_Background_Game1.ogg"},
        {42, GAME_TYPE_NORMAL, "Music_Background_Game1.ogg"},
        {1001, GAME_TYPE_BOSS, "Music_Background_Game2.ogg"},
        {3001, GAME_TYPE_BOUNTY, "Music_Background_Game1.ogg"},
    };
    for (const auto& [id, type, tune] : battles) {
        // Without this the tune of an earlier round, such as that of id 0, would satisfy the check
        // for id 42.
        clearJournal();
        enterBattle(id);
        EXPECT_EQ(gameData().getCurGameType(), type);
        EXPECT_THAT(sounds(), testing::Contains(tune));
        send(EVENT_LEAVE_BATTLE);
        reach(CTX_STATE_UI);
    }
}

TEST_F(GameFlow, ABattleEndsOnce)
{
    enterBattle(7);
    send(EVENT_QUIT_BATTLE);
    // The battle is already over by quitting, so this victory must add no second report and not
    // turn the loss into a win.
    run("message {} {}", int(MSG_BATTLE_OVER), int(PLATFORM_STATE_WON));
    step(2);
    // The stage number is padded to three digits, so 7 is reported as 007.
    EXPECT_THAT(battleReports(), ElementsAre(R"(TDCCMission::onBegin["Battle_007"])",
                                             R"(TDCCMission::onFailed["Battle_007","quit"])"));
    EXPECT_THAT(sounds(), testing::Contains("Music_Game_Lose.ogg"));
}

TEST_F(GameFlow, GivingUpBeforeTheFirstEndlessTargetIsALoss)
{
    enterBattle(STAGE_ENDLESS);
    send(EVENT_GIVE_UP);
    // No frame is stepped in between: the report is made while the event is being handled. Giving
    // up is told apart from quitting by the reason "failed".
    EXPECT_EQ(battleReports().back(), R"(TDCCMission::onFailed["Battle_000","failed"])");
}

} // namespace
} // namespace ZQ_Game
