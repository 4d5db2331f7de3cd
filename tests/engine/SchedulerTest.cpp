/*
 * Checks the order in which scheduled callbacks run and when their captured values are let go,
 * while entries are added, replaced and ended between frames or from inside a callback. Callbacks
 * and tokens write to the shared list of events, which the tests take and compare after stepping.
 */
#include "engine/base/Scheduler.h"

#include "tests/engine/Stage.h"

#include <memory>

namespace engine {
namespace {

using testing::ElementsAre;

class SchedulerTest : public Stage
{
protected:
    /// Something for a callback to hold, which notes `event` when the last copy goes.
    std::shared_ptr<int> token(const char* event)
    {
        return {new int, [this, event](const int* value) {
                    events.emplace_back(event);
                    delete value;
                }};
    }

    Scheduler& scheduler = Scheduler::instance();
};

struct SelfScheduling : Ref
{
    explicit SelfScheduling(bool& flag) : scheduledInDeath(flag) {}
    ~SelfScheduling() override
    {
        Scheduler::instance().schedule(this, "late", 0, [](float) { ADD_FAILURE() << "called after death"; });
        scheduledInDeath = Scheduler::instance().isScheduled(this, "late");
    }

    // Refers to a variable of the test, because the result has to be read after this object is
    // gone.
    bool& scheduledInDeath;
};

TEST_F(SchedulerTest, KeepsOrderAndKeysAsEntriesEndAndArrive)
{
    Node* a = add();
    Node* b = add();
    Node* c = add();
    Node* d = add();
    scheduler.scheduleUpdate(a, 0, note("a"));
    scheduler.scheduleUpdate(b, 0, note("b"));
    scheduler.scheduleUpdate(c, -1, note("c"));
    scheduler.scheduleUpdate(d, 5, note("d"));
    scheduler.schedule(a, "t", 0, note("t"));
    step(1);
    // Updates run by rising priority, with equal ones in the order they were added, and the keyed
    // callback "t" follows them, although its owner's update came second.
    EXPECT_THAT(takeEvents(), ElementsAre("c", "a", "b", "d", "t"));

    b->removeFromParent();
    scheduler.unscheduleUpdate(a);
    scheduler.scheduleUpdate(add(), 0, note("e"));
    scheduler.scheduleUpdate(d, -2, note("d first"));
    scheduler.schedule(d, "u", 0, note("u"));
    // Replacing "t" keeps its place ahead of "u", which was scheduled before this call.
    scheduler.schedule(a, "t", 0, note("t again"));
    step(1);
    EXPECT_THAT(takeEvents(), ElementsAre("d first", "c", "e", "t again", "u"));

    // Everything after the ended entries has moved, and the newcomers went in among them.
    scheduler.schedule(a, "t", 0, note("t third"));
    scheduler.unscheduleUpdate(c);
    scheduler.unschedule(d, "u");
    EXPECT_TRUE(scheduler.isScheduled(a, "t"));
    EXPECT_FALSE(scheduler.isScheduled(d, "u"));
    step(1);
    EXPECT_THAT(takeEvents(), ElementsAre("d first", "e", "t third"));
}

TEST_F(SchedulerTest, ACallbackOutlivesItsReplacementAndEndedCallbacksGoWithTheFrame)
{
    Node* early = add();
    Node* late = add();
    early->schedule("passed", 0, [held = token("passed gone")](float) {});
    late->schedule("tick", 0, [this, early, late, held = token("first gone")](float) {
        // Replaces the callback that is running. Its captures must last until it returns, since
        // the lines below still use them, and the replacement has to wait for the next frame.
        late->schedule("tick", 0, note("replaced"));
        late->unschedule("never");
        // This one has already had its turn in this frame, whereas "never" is not due for a full
        // second. Both must still be let go by the end of the frame, in either order.
        early->unschedule("passed");
        events.emplace_back("still here");
    });
    late->schedule("never", 1, [held = token("never gone")](float) {});

    step(0.5f);
    const std::vector<std::string> firstFrame = takeEvents();
    ASSERT_EQ(firstFrame.size(), 4U);
    EXPECT_THAT(std::vector(firstFrame.begin(), firstFrame.begin() + 2),
                ElementsAre("still here", "first gone"));
    EXPECT_THAT(std::vector(firstFrame.begin() + 2, firstFrame.end()),
                testing::UnorderedElementsAre("passed gone", "never gone"));
    step(0.5f);
    EXPECT_THAT(takeEvents(), ElementsAre("replaced"));
}

TEST_F(SchedulerTest, AnOwnerThatHasStartedToDieCannotScheduleItself)
{
    // Starts as true so that the expected false can come from nowhere but the destructor.
    bool scheduledInDeath = true;
    (new SelfScheduling(scheduledInDeath))->release();
    EXPECT_FALSE(scheduledInDeath);
    // Runs a frame in which a callback wrongly kept for the dead owner would report a failure.
    step(1);
}

} // namespace
} // namespace engine
