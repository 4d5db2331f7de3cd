/*
 * Takes a player from the login screen to the main menu as a guest, through WeChat or with an
 * account from an earlier run. The tests stand in for the host with authorise() and use hold to
 * keep back the server's answers, which fixes the order in which the menu and the account become
 * ready.
 */
#include "protocol/Messages.h"
#include "tests/account/AccountTest.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

class LoginTest : public AccountTest
{};

TEST_F(LoginTest, AGuestEntersWithoutAServer)
{
    options.server = "none";
    startAtLogin();
    EXPECT_FALSE(isShown("C_Button_Super"));
    EXPECT_FALSE(isTappable("C_Button_Battle"));

    run("back");
    EXPECT_THAT(sentToHost(JNI_MSG_EXIT_DIALOG), SizeIs(1));
    EXPECT_TRUE(hasLayer("UI_Login"));
    EXPECT_THAT(messages(MSG_MAIN_READY), IsEmpty());

    tap("UI_Login/C_Button_Start");
    waitUntilGone("UI_Login");
    EXPECT_THAT(messages(MSG_MAIN_READY), SizeIs(1));
}

TEST_F(LoginTest, AGuestWhoFirstTriedWeChatEntersOnce)
{
    startAtLogin();
    tap("C_Button_WX");
    authorise("refused", 1);
    // A successful result with an empty code counts as no authorisation either, so nothing is
    // registered.
    authorise("");
    EXPECT_EQ(requestsSent(proto::REGISTER), 0);

    run("hold on");
    tap("UI_Login/C_Button_Start");
    stepUntil([&] { return !messages(MSG_MAIN_READY).empty(); });
    const std::int64_t ready = game().getFrame();
    run("hold off");
    stepUntil([&] { return player("userId") > 0; });
    // By the time the user id arrives the login layer still exists, but it has already faded out
    // and must stay transparent.
    ASSERT_TRUE(hasLayer("UI_Login"));
    EXPECT_EQ(driver::findWidgets("UI_Login/Panel_Scene").at(0).widget->getOpacity(), 0)
        << "it must not show again";
    waitUntilGone("UI_Login");
    // The layer goes five to seven frames after the menu is ready.
    EXPECT_NEAR(game().getFrame() - ready, 6, 1);
    EXPECT_THAT(messages(MSG_MAIN_READY), SizeIs(1));
}

TEST_F(LoginTest, WeChatEntersOnceTheServerHasAnswered)
{
    startAtLogin();
    tap("C_Button_WX");
    EXPECT_THAT(sentToHost(JNI_MSG_WX_LOGIN), SizeIs(1));
    run("hold on");
    authorise("mira");
    step(60);
    EXPECT_TRUE(hasLayer("UI_Login"));

    run("hold off");
    waitUntilGone("UI_Login");
    EXPECT_EQ(player("userId"), 1);
    EXPECT_TRUE(gameData().getIsBindWeiXin());
}

TEST_F(LoginTest, APlayerWithAnAccountIsNotAskedAgain)
{
    offerWeChat();
    // The earlier run leaves an account behind, so this start skips the login although WeChat is
    // on offer.
    earlierRun([&] {
        startInMenus();
        return Json();
    });
    start();
    waitFor("UI_Main");
    EXPECT_FALSE(hasLayer("UI_Login"));
}

} // namespace
