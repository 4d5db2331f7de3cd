/*
 * Checks how the running BaseControl keeps its layer stack and answers game events, bus messages
 * and messages from the host. A test opens plain screens under chosen tags, sends something, and
 * then reads the stack or the records of CoreFixture. Some effects are immediate while others wait
 * for a later frame, so where a test steps is part of what it checks. The statistics test launches
 * the game by itself, because its settings must be in place before that.
 */
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "engine/base/NotificationCenter.h"
#include "tests/core/CoreFixture.h"

namespace ZQ_Game {
namespace {

struct Control : CoreFixture
{
    void SetUp() override { launchToMenus(); }
};

TEST_F(Control, ATagIsOnTheStackOnce)
{
    PlainScreen* first = openScreen(1);
    openScreen(2);
    // Without the second argument a layer whose tag is already on the stack is turned away, and
    // the order stays as it was.
    control().pushSingletonLayer(makeScreen(1));
    EXPECT_EQ(control().getChildByTag(1), first);
    EXPECT_EQ(control().getTopLayerTag(), 2);

    PlainScreen* replacement = makeScreen(1);
    // With true the newcomer takes over the tag and also moves to the top: the order 1, 2 becomes
    // 2, 1, so closing the top leaves 2.
    control().pushSingletonLayer(replacement, true);
    EXPECT_EQ(control().getChildByTag(1), replacement);
    control().onGameEvent(EVENT_CLOSE_TOP, 0);
    EXPECT_EQ(control().getTopLayerTag(), 2);
    // The true includes the named layer itself, which empties the stack; the top tag is then 0.
    control().popLayerToTag(2, true);
    EXPECT_EQ(control().getTopLayerTag(), 0);
}

TEST_F(Control, ALayerClosesItselfAndNothingElse)
{
    const WeakRef<PlainScreen> lower = openScreen(1);
    openScreen(2);
    // This screen shares tag 2 with the open one but is not on the stack, so closing must go by
    // the layer and not by its tag.
    makeScreen(2)->closeSelf(); // never shown
    lower->closeSelf();
    lower->closeSelf();
    EXPECT_EQ(control().getChildByTag(1), nullptr);
    EXPECT_EQ(control().getTopLayerTag(), 2);
    // The layer leaves the stack at once, but the object lives on until a frame has passed. This
    // is what makes the second closeSelf() above possible.
    step();
    EXPECT_FALSE(lower);
}

TEST_F(Control, ALayerThatRemovesItselfLeavesTheBackKeyToTheNext)
{
    openScreen(1);
    // Goes past the control's own closing, so the back key must not be spent on a layer that is
    // already gone.
    openScreen(2)->removeFromParent();
    pressBack();
    EXPECT_EQ(control().getChildByTag(1), nullptr);
    pressBack();
    EXPECT_EQ(std::count(m_sentToHost.begin(), m_sentToHost.end(), JNI_MSG_BACK_KEY), 2);
}

TEST_F(Control, TheStoryIsClosedWhereverItLies)
{
    openScreen(TAG_NEW_PLAYER);
    openScreen(1);
    control().onGameEvent(EVENT_CLOSE_STORY, 0);
    // The second event finds no story and must not close the layer on top instead.
    control().onGameEvent(EVENT_CLOSE_STORY, 0);
    EXPECT_EQ(control().getChildByTag(TAG_NEW_PLAYER), nullptr);
    EXPECT_EQ(control().getTopLayerTag(), 1);
}

TEST_F(Control, WaitingLayersAppearOneAtATime)
{
    // The repeated tag 1 loses its first place in the line, so 2 appears after about 3 frames and
    // 1 only some 9 frames later.
    for (const int tag : {1, 2, 1})
        control().pushLayerToWaitList(makeScreen(tag));
    EXPECT_NEAR(stepUntil([] { return control().getChildByTag(2) != nullptr; }), 3, 1);
    EXPECT_NEAR(stepUntil([] { return control().getChildByTag(1) != nullptr; }), 9, 1);
}

TEST_F(Control, TouchesAreBlockedUntilTheStoryStartsHoweverOftenThatWasAsked)
{
    PlainScreen* screen = openScreen(1);
    int taps = 0;
    screen->bindTouchEventListener("A", [&] { ++taps; });
    postMessage(MSG_BLOCK_TOUCH);
    // Blocking is a switch and not a count: two requests are undone by a single start of the
    // story.
    postMessage(MSG_BLOCK_TOUCH);
    tap(screen->findWidget("A"));
    EXPECT_EQ(taps, 0);

    postMessage(MSG_START_STORY, 4);
    tap(screen->findWidget("A"));
    EXPECT_EQ(taps, 1);
    // The parameter 4 is padded to two digits in the mission's name.
    EXPECT_THAT(m_analytics, ElementsAre(R"(TDCCMission::onBegin["Guidance_04"])"));
}

TEST_F(Control, OnlyWellTypedMessagesFromTheHostCount)
{
    // Valid JSON whose values are a number, false or a string where only a boolean true has an
    // effect. The raw MSG_JNI may be heard, but no message that follows from it.
    for (const char* json :
         {R"({"JniMsgId":8024,"Result":1})", R"({"JniMsgId":8024,"Result":false})",
          R"({"JniMsgId":8035,"more_game_support":"yes"})", R"({"JniMsgId":8032,"Result":"1"})"})
        platform::host::deliver(json);
    postMessage(MSG_JNI, JNI_MSG_EXIT_RESULT, Integer::create(1));
    step(3);
    EXPECT_THAT(m_heard, testing::Each(MSG_JNI));

    platform::host::deliver(R"({"JniMsgId":8035,"more_game_support":true})");
    platform::host::deliver(R"({"JniMsgId":8024,"Result":true})");
    step();
    EXPECT_TRUE(gameData().getShowMoreGame());
    EXPECT_EQ(timesHeard(MSG_MORE_GAME_CHANGED), 1);
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(Control, DelayedMessagesKeepTheirOrderAndWaitForTheirFrame)
{
    MsgHelper& bus = *MsgHelper::getInstance();
    const RefPtr<Ref> echo = make<Ref>();
    // Posts from within a delivery. Even with a delay of 0 the new message has to wait for the
    // next frame, which keeps the handling of one frame finite.
    NotificationCenter::instance().addObserver(echo, GAME_MESSAGE_KEY, [&](Ref* object) {
        if (static_cast<MsgData*>(object)->getType() == MSG_SIGNED_IN)
            bus.delayPostNotification(0, MSG_SIGN_LOCK);
    });
    // Delays of 1 and -1 both fall due in the first frame and keep the order of posting; 3 falls
    // due in the third.
    bus.delayPostNotification(3, MSG_TASK_CHANGED);
    bus.delayPostNotification(1, MSG_SIGNED_IN);
    bus.delayPostNotification(-1, MSG_HERO_ADDED);
    EXPECT_THAT(m_heard, IsEmpty());
    step();
    // Exchanging the record for an empty one lets each check see a single frame's messages.
    EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre(MSG_SIGNED_IN, MSG_HERO_ADDED));
    step();
    EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre(MSG_SIGN_LOCK));
    step();
    EXPECT_THAT(m_heard, ElementsAre(MSG_TASK_CHANGED));
}

TEST_F(Control, APurchaseIsGrantedOnceBeforeItsListenersHear)
{
    const int before = gameData().getGold();
    int whenHeard = 0;
    const RefPtr<Ref> listener = make<Ref>();
    NotificationCenter::instance().addObserver(listener, GAME_MESSAGE_KEY, [&](Ref* object) {
        // Reads the gold during the delivery, which proves that the grant came before this
        // listener was called.
        if (static_cast<MsgData*>(object)->getType() == MSG_PAY_SUCCESS)
            whenHeard = gameData().getGold();
    });
    MsgHelper::getInstance()->delayPostNotification(2, MSG_PAY_SUCCESS, CHARGE_GIFT_GOLD);
    // Runs beyond the delay of 2 frames, so a second grant would show in the final amount.
    step(5);
    EXPECT_EQ(whenHeard, before + 500);
    EXPECT_EQ(gameData().getGold(), before + 500);
}

TEST_F(Control, TheLotteryIsClosedUntilTheServerOpensIt)
{
    control().onGameEvent(EVENT_OPEN_DRAW, 0);
    EXPECT_THAT(m_heard, ElementsAre(MSG_SHOW_TIP));
}

using Statistics = CoreFixture;

TEST_F(Statistics, ShowTheHostsMemoryFigures)
{
    Director::instance().setDisplayStats(true);
    m_hostNumbers = {{JNI_MSG_USED_MEMORY, 70}, {JNI_MSG_TOTAL_MEMORY, 900}};
    launchToMenus();
    wait(3.1f);
    m_hostNumbers[JNI_MSG_USED_MEMORY] = 80;
    wait(3.1f);
    std::vector<std::string> lines;
    for (Node* line : control().getChildren().back()->getChildren())
        lines.push_back(static_cast<Widget*>(line)->getText());
    // The third line follows the newest figure, 80, while the fourth still shows the earlier and
    // lower 70.
    EXPECT_THAT(lines, ElementsAre("0", "0", "80", "70", "900"));
}

} // namespace
} // namespace ZQ_Game
