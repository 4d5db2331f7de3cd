/*
 * Checks what one frame does and in which order, from input and posted calls through actions,
 * updates and timers to scene changes, the application's life and notifications. The tests set up
 * callbacks on the Stage fixture, advance time with step and compare the names that note has put
 * into events. takeEvents also empties that list, so a later check sees only what came after it.
 */
#include "engine/action/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Application.h"
#include "tests/engine/Stage.h"

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using FrameTest = Stage;

struct MortalScene : Scene
{
    explicit MortalScene(std::function<void()> callback) : onDeath(std::move(callback)) {}
    ~MortalScene() override { onDeath(); }

    // Called unchecked from the destructor, so it must not be empty, and what it captures must
    // outlive the scene.
    std::function<void()> onDeath;
};

struct NotingApplication : Application
{
    explicit NotingApplication(std::vector<std::string>& list) : events(list) {}

    bool onLaunch() override { return true; }
    void onEnterBackground() override { events.emplace_back("background"); }
    void onEnterForeground() override { events.emplace_back("foreground"); }
    void onExit() override { events.emplace_back("exit"); }

    // Held by reference, so the list must outlive the application, which launch takes over.
    std::vector<std::string>& events;
};

TEST_F(FrameTest, RunsInputThenActionsThenUpdatesByPriorityAndRegistration)
{
    Scheduler& scheduler = Scheduler::instance();
    add()->schedule("timer", 0, note("timer"));
    // Registered as 100, 0, 0, -1 but expected as -1, 0, 0, 100, with the two zeros in the order
    // they came.
    scheduler.scheduleUpdate(add(), 100, note("late"));
    scheduler.scheduleUpdate(add(), 0, note("first"));
    scheduler.scheduleUpdate(add(), 0, note("second"));
    scheduler.scheduleUpdate(add(), -1, note("early"));
    scene->runAction(act::call(note("action")));
    // Joined before the step, so the call is surely queued when the frame starts.
    std::thread([&] { scheduler.post(note("posted")); }).join();
    director.addFrameHook(note("input"));

    step(0.1f);
    EXPECT_THAT(events,
                ElementsAre("input", "posted", "action", "early", "first", "second", "late", "timer"));
}

TEST_F(FrameTest, TimersKeepTheirIntervalThoughFramesAreRounded)
{
    std::vector<float> calls;
    scene->schedule("second", 1, [&](float elapsed) { calls.push_back(elapsed); });
    // 89 frames of 1/45 s make about 1.978 s, so the timer has fired once; the 90th must fire it
    // again even if the summed floats fall just short of 2 s.
    step(1.f / 45, 89);
    EXPECT_THAT(calls, ElementsAre(testing::FloatNear(1, 0.001f)));
    step(1.f / 45);
    EXPECT_EQ(calls.size(), 2U);

    director.setFrameInterval(1.f / 45);
    EXPECT_EQ(director.getFramesPerSecond(), 45);
}

TEST_F(FrameTest, ACallbackMayRemoveItsNodeOthersAndScheduleAgain)
{
    const WeakRef<Node> first = add();
    Node* second = add();
    first->schedule("remove", 0, [&](float) {
        first->removeFromParent();
        second->removeFromParent();
        // Reads "held" because a node outlives its running callback even after leaving its parent;
        // it is gone once the step ends.
        events.emplace_back(first ? "held" : "dead");
    });
    second->schedule("never", 0, note("never"));
    // The same key is taken again from inside its own callback: the new call waits for the next
    // frame and then fires once in three.
    scene->scheduleOnce("once", 0, [&] { scene->scheduleOnce("once", 0, note("again")); });

    step(1);
    EXPECT_THAT(takeEvents(), ElementsAre("held"));
    EXPECT_EQ(first, nullptr);
    step(1, 3);
    EXPECT_THAT(takeEvents(), ElementsAre("again"));
}

TEST_F(FrameTest, ACoveredSceneIsPausedAndAPoppedOneDiesBeforeItUpdatesAgain)
{
    scene->schedule("tick", 0, note("below"));
    director.pushScene(make<MortalScene>(note("died")));
    // A push waits for the step: the old scene ticks once more in that frame, then stays silent
    // for the other two.
    EXPECT_EQ(director.getRunningScene(), scene);
    step(1, 3);
    EXPECT_THAT(takeEvents(), ElementsAre("below"));

    director.popScene();
    EXPECT_THAT(events, ElementsAre());
    step(1, 2);
    EXPECT_THAT(events, ElementsAre("died", "below"));
}

TEST_F(FrameTest, TheApplicationHearsOfEachChangeOnceAndOfTheEndBeforeTheScenesGo)
{
    director.launch(std::make_unique<NotingApplication>(events));
    director.pushScene(make<MortalScene>(note("died")));
    step(1);
    director.enterForeground();
    director.enterBackground();
    director.enterBackground();
    director.enterForeground();

    director.getRunningScene()->schedule("tick", 0, note("tick"));
    director.pause();
    step(1);
    // Ending also waits for a step, and a paused director still carries it out, though "tick"
    // never runs.
    director.end();
    EXPECT_FALSE(director.hasEnded());
    step(1);
    EXPECT_TRUE(director.hasEnded());
    director.shutdown();
    EXPECT_THAT(events, ElementsAre("background", "foreground", "exit", "died"));
}

TEST_F(FrameTest, ShutdownFreesNodesThatOnlyTheirOwnCallbacksHold)
{
    // Each callback below holds the node that holds it, so its count cannot reach zero until
    // shutdown drops the timer, the action and the observer.
    const WeakRef<Node> node = Node::create();
    node->schedule("tick", 1, [held = RefPtr(node.get())](float) {});
    node->runAction(act::call([held = RefPtr(node.get())] {}));
    NotificationCenter::instance().addObserver(node, "news", [held = RefPtr(node.get())](Ref*) {});

    director.shutdown();
    EXPECT_EQ(node, nullptr);
}

TEST_F(FrameTest, TheDesignCoversTheFrameAndOverhangsEvenly)
{
    // The larger ratio wins: 768/720 beats 1024/1280, so 960 of 1280 units show, with 160 cut off
    // on either side. Frame y runs down, world y up.
    director.setFrameSize({1024, 768});
    director.setDesignResolution({1280, 720});
    EXPECT_EQ(director.getWinSize(), Size(1280, 720));
    EXPECT_EQ(director.getVisibleRect(), Rect(160, 0, 960, 720));
    EXPECT_THAT(director.frameToWorld({0, 0}), IsAt(160, 720));
    EXPECT_THAT(director.worldToFrame({1120, 0}), IsAt(1024, 768));

    director.setFrameSize({2400, 1080});
    director.setDesignResolution({1200, 675});
    EXPECT_EQ(director.getVisibleRect(), Rect(0, 67.5f, 1200, 540));
}

TEST_F(FrameTest, NotificationsNestAndSkipObserversThatCameOrWentMeanwhile)
{
    NotificationCenter& center = NotificationCenter::instance();
    Node* removed = add();
    Node* dead = add();
    Node* last = add();
    // Drops its own registration first and still uses its captures, so a callback must stay alive
    // while it runs.
    center.addObserver(scene, "outer", [&](Ref*) {
        center.removeAllObservers(scene);
        center.removeObserver(removed, "outer");
        dead->removeFromParent();
        center.addObserver(add(), "outer", note("newcomer"));
        center.post("inner");
    });
    center.addObserver(removed, "outer", note("removed"));
    // Survives the removal above, which names only "outer", so the nested post still reaches it.
    center.addObserver(removed, "inner", note("inner"));
    center.addObserver(dead, "outer", note("dead"));
    center.addObserver(last, "outer", note("last"));
    // A second registration of the same node and name is ignored, so "twice" is never heard.
    center.addObserver(last, "outer", note("twice"));
    step(0);

    center.post("outer");
    EXPECT_THAT(takeEvents(), ElementsAre("inner", "last"));
    center.post("outer");
    EXPECT_THAT(takeEvents(), ElementsAre("last", "newcomer"));
}

} // namespace
} // namespace engine
