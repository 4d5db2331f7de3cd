/*
 * Plays the same WeChat account on two devices against a real server process and compares the
 * saves as text. SetUp() waits for the server's address, lets the first device play and link in an
 * earlier run with its own data directory, and keeps its progress. Each test then acts as the
 * second device, which may take over the server's save, log in to it or keep its own. Since the
 * server runs at its own pace, the steps wait for results and not for a number of frames.
 */
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/SqliteHelper/SqliteHelper.h"
#include "Classes/Model/PlayerRequests.h"
#include "protocol/Messages.h"
#include "tests/account/AccountTest.h"
#include "tests/support/Process.h"

#include <fmt/ranges.h>

#include <thread>

using namespace ZQ_Game;
using namespace testing;

namespace {

// Both devices authorise with this code, which makes them the same user to the server.
constexpr std::string_view WECHAT_USER = "mira";

/// Everything that a player would miss, as text.
std::string progress()
{
    const GameData& player = gameData();
    std::string all =
        fmt::format("user {} level {} exp {} gold {} vitality {} stage {} guide {} hero {} squad {}\n",
                    player.getUserId(), player.getCurPlayerLv(), player.getCurPlayerExp(), player.getGold(),
                    player.getVitality(), player.getNotPassLevelId(), player.getGuideResult(),
                    player.getSelectHeroId(), player.getSquad());
    // Sorting by the first column keeps the text the same when two devices stored equal rows in a
    // different order.
    for (const std::string table :
         {"HeroData", "BattleRecordData", "ItemData", "SoldierData", "StoreData", "TaskData"})
        all +=
            fmt::format("{} {}\n", table,
                        SqliteHelper::getInstance()->getDataInfo("select * from " + table + " order by 1"));
    return all;
}

/// Two devices and a server of its own process. The first device has played and linked its account; the
/// test is the second.
class SecondDeviceTest : public AccountTest
{
protected:
    void SetUp() override
    {
        // Waits up to 30 seconds, 3000 times 10 ms, for output that ends a line. Without the
        // line's end the address might be read half written.
        for (int tries = 0; tries < 3000 && !m_server.output().ends_with('\n'); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        options.server = m_server.output().substr(0, m_server.output().find('\n'));
        ASSERT_THAT(options.server, StartsWith("http://127.0.0.1:"));
        offerWeChat();

        // The first device plays in a directory of its own. Switching back afterwards leaves the
        // second device without any save.
        options.dataDirectory = m_firstDevice.path();
        m_firstProgress = earlierRun([this] {
                              startInMenus();
                              waitUntilSignedIn();
                              play();
                              link();
                              EXPECT_TRUE(isShown("Image_BindQQWX"));
                              return Json(progress());
                          }).stringOr();
        options.dataDirectory = directory.path();
    }

    /// This server is a process of its own, which a busy machine may keep from answering within the driver's
    /// second: the steps wait for what they lead to.
    void waitUntilSignedIn()
    {
        stepUntil([] { return Ht2pHp::getInstance()->isLoggedIn(); });
    }

    void play()
    {
        set("level", 9);
        set("exp", 4);
        set("stage", 4);
        for (const int stage : {1, 2, 3})
            requests::recordBattle(stage, stage, 0);
        requests::addNewHero(3);
        requests::starUpHero(3);
        gameData().changeBattleHero(3);
        requests::addSoldier(2);
        gameData().AddBattleSoldiers(2);
        requests::addItem(101, 7);
        tap("C_Button_Skin");
        redeem("1234567890");
        tap("UI_ExchangeCode/C_Button_Close");
        // The payout arrives with the server's answer. Without waiting for it, the progress could
        // be linked and noted before the gold is in.
        stepUntil([this] { return player("gold") > 0; });
    }

    /// Ends bound, or with the choice between this device's save and the server's.
    void link()
    {
        openProfile();
        tap("C_Button_BindQQ");
        authorise(WECHAT_USER);
        stepUntil([this] { return isShown("Image_BindQQWX") || hasLayer("UI_AccountFound"); });
    }

    /// A guest with things that the first device never had.
    void playAsGuest()
    {
        startInMenus();
        waitUntilSignedIn();
        set("gold", 77);
        requests::addNewHero(5);
        requests::addItem(102, 3);
    }

    ::TempDir m_serverDirectory;
    ::TempDir m_firstDevice;
    // Members are built in the order of their declaration, so the directory has to stand above the
    // process whose command line names it. They are destroyed in reverse, which ends the process
    // object before its directory.
    Process m_server{std::string(SERVER_PROGRAM) + " --sandbox --data-dir " + m_serverDirectory.path()};
    std::string m_firstProgress;
};

TEST_F(SecondDeviceTest, TakingTheServersSaveBringsBackExactlyTheFirstDevicesProgress)
{
    earlierRun([this] {
        playAsGuest();
        link();
        // The fields ending in 1 describe the server's save, from the first device with user 1 at
        // level 9. Those ending in 2 describe the guest here, user 2 with 77 gold.
        EXPECT_EQ(text("C_AtlasLabel_UserID1"), "1");
        EXPECT_EQ(text("C_AtlasLabel_PlayerLevel1"), "9");
        EXPECT_THAT(m_firstProgress, HasSubstr(" gold " + text("C_AtlasLabel_Gold1") + " "));
        EXPECT_EQ(text("C_AtlasLabel_UserID2"), "2");
        EXPECT_EQ(text("C_AtlasLabel_Gold2"), "77");
        tap("UI_AccountFound/C_Button_Sure");
        // The whole save is replaced, so the guest's hero 5 and item 102 must be gone as well.
        EXPECT_EQ(progress(), m_firstProgress);

        waitUntilSignedIn();
        EXPECT_EQ(text("UI_PlayerInfo/C_AtlasLabel_Level"), "9");
        EXPECT_EQ(text("UI_Main/C_AtlasLabel_Level"), "9");
        EXPECT_TRUE(isShown("Image_BindQQWX"));
        return Json();
    });
    // A new start on the same data directory shows that the save was stored and not only held in
    // memory.
    startInMenus();
    waitUntilSignedIn();
    EXPECT_EQ(progress(), m_firstProgress);
}

TEST_F(SecondDeviceTest, LoggingInBringsItBackToo)
{
    // This device has never played, so it begins at the login and no choice between two saves is
    // expected.
    start();
    waitFor("UI_Login");
    tap("C_Button_WX");
    authorise(WECHAT_USER);
    waitUntilGone("UI_Login");
    EXPECT_EQ(progress(), m_firstProgress);
    EXPECT_EQ(text("UI_Main/C_AtlasLabel_Level"), "9");
    EXPECT_FALSE(hasLayer("UI_NewPlayer")) << "the first device has been through the guide";
}

TEST_F(SecondDeviceTest, ClosingTheChoiceKeepsThisDevicesSave)
{
    playAsGuest();
    // Noted before linking, since finding the other account must not change anything by itself.
    const std::string before = progress();
    link();
    tap("UI_AccountFound/Button_9");
    step(60);
    EXPECT_FALSE(hasLayer("UI_AccountFound"));
    EXPECT_EQ(progress(), before);
    EXPECT_TRUE(isShown("C_Button_BindQQ"));
    // The credentials kept for the choice have to go with it, or the account would stay half
    // linked.
    EXPECT_FALSE(Ht2pHp::getInstance()->getTempBindData().has_wx_pwd());
}

} // namespace
