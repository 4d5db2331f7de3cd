/*
 * Plays the game through the driver's text commands and checks the replies, the journal and the
 * game's own objects. Tests set `options` before they start the game, then step frames, because
 * logins, server replies and payments arrive only as frames pass. Widgets added by the fixture
 * report finished touches in `tapped`, which ties a command to the widget that took it. Where two
 * runs are compared, `earlierRun` wraps a run and hands out a Json value to outlive it.
 */
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/base/Clock.h"
#include "engine/scene/Label.h"
#include "engine/ui/TextField.h"
#include "protocol/Messages.h"
#include "tests/support/GameTest.h"

namespace {

using namespace ZQ_Game;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class DriverTest : public GameTest
{
protected:
    /// A touchable widget of 100 × 50, above all that the game shows.
    ui::Widget* addWidget(Node* parent, const std::string& name, Vec2 position)
    {
        ui::Widget* widget = ui::Widget::create();
        widget->setName(name);
        widget->setContentSize({100, 50});
        widget->setPosition(position);
        widget->setTouchEnabled(true);
        widget->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) {
            if (phase == ui::TouchPhase::Ended)
                tapped.push_back(sender);
        });
        // Widgets added here share one z-order, so among siblings the one added last lies on top;
        // the tests of covered widgets rely on that.
        parent->addChild(widget, 1'000'000);
        return widget;
    }

    void logIn()
    {
        stepUntil([] { return Ht2pHp::getInstance()->isValid(false); });
    }

    std::vector<ui::Widget*> tapped;
};

TEST_F(DriverTest, TheGameGoesFromTheLogoToTheMenus)
{
    start();
    step(2);
    EXPECT_EQ(phase(), 1);
    EXPECT_THAT(layers(), ElementsAre("StartLoading"));
    stepUntil([this] { return phase() == 2; });
}

TEST_F(DriverTest, PathsFindTheTopmostVisibleWidgetAndTapsGoThroughDispatch)
{
    options.frameSize = {1920, 1080};
    startInMenus();
    Node* scene = BaseControl::running();
    // Each child sits 100 above its parent's centre, clear of it: the centres are at (200, 100),
    // (200, 200) and (200, 300).
    ui::Widget* left =
        addWidget(addWidget(addWidget(scene, "Left", {200, 100}), "Row", {50, 125}), "Go", {50, 125});
    ui::Widget* right = addWidget(addWidget(scene, "Right", {600, 100}), "Go", {50, 125});
    addWidget(scene, "Go", {800, 100})->setVisible(false);

    // Two widgets named Go can be seen. The one under Right was added later and wins; the hidden
    // one is passed over although it came last.
    tap("Go");
    tap("Left/Go");
    EXPECT_FALSE(isShown("Row/Left/Go"));
    // The rectangle is in pixels from the top left, two to a unit. Go spans x 150 to 250 and y 275
    // to 325 from the bottom of a scene 540 high, so its left is 300 and its top (540 - 325) * 2 =
    // 430.
    EXPECT_THAT(run("widgets")["widgets"].dump(),
                testing::HasSubstr(R"("path":"Left/Row/Go","kind":"widget","rect":[300,430,200,100])"));

    // Centred exactly where Left/Row/Go is. The tap below still finds its target by path, but
    // dispatch gives the touch to the cover.
    ui::Widget* cover = addWidget(scene, "Cover", {200, 300});
    EXPECT_FALSE(isTappable("Left/Go"));
    tap("Left/Go");
    EXPECT_THAT(tapped, ElementsAre(right, left, cover));
}

TEST_F(DriverTest, AHoldOutlastsATapAndTypingReachesTheField)
{
    startInMenus();
    ui::Widget* held = addWidget(BaseControl::running(), "Walk", {200, 100});
    auto* field = make<ui::TextField>();
    field->setName("Name");
    field->setContentSize({200, 50});
    field->setPosition(600, 100);
    BaseControl::running()->addChild(field, 1'000'000);

    run("press Walk");
    tap("Name");
    run("type Sir 阿尔洛");
    EXPECT_EQ(text("Name"), "Sir 阿尔洛");
    EXPECT_TRUE(held->isPressed());
    // The finger leaves Walk before it lifts, so the touch does not finish as Ended and `tapped`
    // stays empty.
    run("move 10 10");
    run("release");
    EXPECT_THAT(tapped, testing::IsEmpty());
}

TEST_F(DriverTest, TheSameScriptAndSeedGiveTheSamePictureAndReplies)
{
    const auto playWith = [this](int seed) {
        // A directory of its own for each run, as data saved by one would change how the next
        // begins.
        const TempDir fresh;
        options.dataDirectory = fresh.path();
        options.seed = seed;
        return earlierRun([&] {
            startInMenus();
            logIn();
            step(20);
            // Puts a random draw and the clock into the picture, so that a difference in either
            // changes the hash of the screenshot.
            Label* dice = Label::create(
                fmt::format("{} at {}", Tools::getRandom(0, 9999), clock::nowMicroseconds()), 40);
            dice->setPosition(480, 270);
            BaseControl::running()->addChild(dice, 1'000'000);
            run("screenshot {}", fresh.path("frame.png"));

            Json seen = Json::object(
                {{"picture", std::hash<std::string>()(fresh.read("frame.png"))}, {"state", state()}});
            return seen.set("widgets", run("widgets"))
                .set("messages", testing::PrintToString(journal("message")));
        });
    };
    const Json first = playWith(7);
    EXPECT_EQ(playWith(7), first);
    EXPECT_NE(playWith(8)["picture"], first["picture"]);
}

TEST_F(DriverTest, FramesMoveTheClockExactly)
{
    startInMenus();
    const std::int64_t before = clock::nowMicroseconds();
    step(300);
    run("clock -4");
    // The sum is 300 frames of a thirtieth of a second, 10 seconds, less the 4 taken back. Cutting
    // each frame to 33'333 whole microseconds would lose 100 by the end.
    EXPECT_EQ(clock::nowMicroseconds() - before, 6'000'000);
}

TEST_F(DriverTest, TheJournalHasTheWorkersSoundsAtOnce)
{
    startInMenus();
    clearJournal();
    SoundHelper::getInstance()->playEffAsync(SOUND_GET_HIT);
    SoundHelper::getInstance()->playEff(SOUND_BUTTON);
    step();
    // The sound played directly comes first although it was asked for second; the asynchronous one
    // follows within the same step.
    EXPECT_THAT(sounds(), ElementsAre("Music_Button.ogg", "Music_GetHit.ogg"));
}

TEST_F(DriverTest, AnswersReplaceTheHosts)
{
    options.answers = {{JNI_MSG_IMEI, "35-209900"}};
    start();
    // Whatever the start sent to the host is dropped, so that the count at the end is of this one
    // question.
    clearJournal();
    EXPECT_EQ(JniMsg::SendMsg(JNI_MSG_IMEI), "35-209900");
    EXPECT_EQ(JniMsg::SendMsg_Long(JNI_MSG_AB_VALUE), 255);
    EXPECT_EQ(sentToHost(JNI_MSG_IMEI).size(), 1u);
}

TEST_F(DriverTest, HeldRepliesWaitAndThenArrive)
{
    startInMenus();
    logIn();
    run("hold on");
    run("fetch mail");
    step(10);
    EXPECT_THAT(messages(MSG_HTTP_SUCCESS), Not(Contains(proto::MAIL_BOX)));
    run("hold off");
    step(2);
    EXPECT_THAT(messages(MSG_HTTP_SUCCESS), Contains(proto::MAIL_BOX));
}

TEST_F(DriverTest, WithoutAServerRequestsFail)
{
    options.server = "none";
    startInMenus();
    Ht2pHp::getInstance()->activeAccount();
    stepUntil([this] { return !messages(MSG_HTTP_FAILED).empty(); });
    EXPECT_EQ(player("userId"), 0);
}

TEST_F(DriverTest, APaidOrderIsReportedToTheServer)
{
    startInMenus();
    logIn();
    Ht2pHp::getInstance()->doPay(GAME_CHARGE_THIRD, CHARGE_GIFT_GOLD);
    // The order must have reached the host before there is a payment to answer.
    stepUntil([this] { return !sentToHost(JNI_MSG_PAY).empty(); });
    answerPayment();
    stepUntil([this] { return !messages(MSG_PAY_SUCCESS).empty(); });
}

TEST_F(DriverTest, AConfirmedExitEndsTheGameAndTheNextRunLogsIn)
{
    const Json userId = earlierRun([this] {
        startInMenus();
        logIn();
        run(R"(java {"JniMsgId":8024,"Result":true})");
        const Json reply = run("step 100");
        EXPECT_TRUE(reply["ended"].boolOr());
        return Json(player("userId"));
    });
    startInMenus();
    logIn();
    // Without this, two runs that both failed to log in would agree on 0 and pass.
    EXPECT_GT(player("userId"), 0);
    EXPECT_EQ(player("userId"), userId.int64Or());
}

} // namespace
