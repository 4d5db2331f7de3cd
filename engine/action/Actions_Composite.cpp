/*
 * Builds actions out of other actions. A composite starts, updates and stops its parts itself, on
 * its own target. Sequence and Together work from the progress they are given, so that an ease
 * around them also bends the timing of their parts, while Forever has no end to measure progress
 * against and keeps its own clock in advance(). A part may stop the whole from within its own
 * update, so the loops look at the running state as they go.
 */
#include "engine/action/ActionList.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/base/Timing.h"

namespace engine::act {
namespace {

// The parts are kept within the composite, as many as most composites have.
using Steps = ActionList<3>;
using Parts = ActionList<2>;

template <class List>
List hold(const std::vector<Action*>& actions)
{
    List parts;
    for (Action* action : actions)
        if (log::check(action != nullptr))
            parts.push_back(action);
    return parts;
}

void complete(Action& action)
{
    // The part gets its exact end state before it stops. If that update has already stopped it,
    // stop() does nothing more.
    action.update(1);
    action.stop();
}

class Sequence final : public Action
{
public:
    explicit Sequence(Steps steps) : m_steps(std::move(steps))
    {
        for (const Action* step : m_steps)
            setDuration(getDuration() + step->getDuration());
    }

    void update(float t) override
    {
        const float time = t * getDuration();
        const int run = m_run;
        // One update may pass several steps. With steps of 1, 0 and 2 seconds, t = 0.5 is 1.5
        // seconds: the first two are completed in order and the third gets 0.5 / 2 = 0.25.
        while (m_index < m_steps.size()) {
            Action& step = m_steps[m_index];
            if (!isRunning() && step.getDuration() > 0)
                return;
            if (!step.isRunning())
                step.start(getTarget());
            // At t = 1 the steps that are left are completed, whatever the summed durations round
            // to.
            if (t < 1 && step.getDuration() > 0 && !hasElapsed(time - m_stepStart, step.getDuration())) {
                step.update((time - m_stepStart) / step.getDuration());
                return;
            }
            complete(step);
            // onStart() has set m_index back to 0, and counting on from there would skip the new
            // run's first step.
            if (run != m_run)
                return; // The step started this sequence anew.
            m_stepStart += step.getDuration();
            ++m_index;
        }
    }

private:
    void onStart() override
    {
        ++m_run;
        m_index = 0;
        m_stepStart = 0;
        // Later steps start only when reached, and so read the node as the earlier ones left it.
        if (!m_steps.empty())
            m_steps[0].start(getTarget());
    }

    void onStop() override
    {
        if (m_index < m_steps.size())
            m_steps[m_index].stop();
    }

    void fetchParts() const override
    {
        if (m_index < m_steps.size())
            prefetch(&m_steps[m_index], FETCHED_BYTES);
    }

    // What a frame reads comes first.
    std::uint32_t m_index = 0;
    float m_stepStart = 0;
    int m_run = 0;
    Steps m_steps;
};

class Together final : public Action
{
public:
    explicit Together(Parts parts) : m_parts(std::move(parts))
    {
        for (const Action* part : m_parts)
            setDuration(std::max(getDuration(), part->getDuration()));
    }

    void update(float t) override
    {
        const float time = t * getDuration();
        for (Action* part : m_parts) {
            // A shorter part is completed once and then passed over; so are the rest when one part
            // stops the whole.
            if (!part->isRunning())
                continue;
            const float duration = part->getDuration();
            // The longest parts end with the whole, so that an ease can take them past their end and back.
            if (duration == getDuration())
                part->update(t);
            else if (duration == 0 || hasElapsed(time, duration))
                complete(*part);
            else
                part->update(time / duration);
        }
    }

private:
    void onStart() override
    {
        for (Action* part : m_parts)
            part->start(getTarget());
    }

    void onStop() override
    {
        for (Action* part : m_parts)
            part->stop();
    }

    void fetchParts() const override
    {
        for (const Action* part : m_parts)
            prefetch(part, FETCHED_BYTES);
    }

    Parts m_parts;
};

/// Base of the actions that run one other action in their own way.
class Wrapper : public Action
{
public:
    Wrapper(Action* inner, float duration) : Action(duration), m_inner(inner) {}

protected:
    Action& inner() const { return *m_inner; }

    void onStart() override { m_inner->start(getTarget()); }
    void onStop() override { m_inner->stop(); }
    void fetchParts() const override { prefetch(m_inner.get(), FETCHED_BYTES); }

private:
    RefPtr<Action> m_inner;
};

class Eased final : public Wrapper
{
public:
    Eased(Action* inner, easing::Curve curve)
        : Wrapper(inner, inner->getDuration()), m_curve(std::move(curve))
    {}

    // The end is exact, whatever the curve gives for 1.
    void update(float t) override { inner().update(t == 1 ? 1 : m_curve(t)); }

private:
    easing::Curve m_curve;
};

class Forever final : public Wrapper
{
public:
    explicit Forever(Action* inner) : Wrapper(inner, 0) {}

    bool advance(float dt) override
    {
        const float period = inner().getDuration();
        m_time += dt;
        // A long frame may hold several rounds: with a period of 0.5, 1.2 seconds complete two and
        // leave 0.2, so the third stands at 0.4.
        while (isRunning() && hasElapsed(m_time, period)) {
            m_time = std::max(m_time - period, 0.0);
            complete(inner());
            // The completed round may have stopped this action, as removeSelf() does, and then no
            // new one may begin.
            if (isRunning())
                inner().start(getTarget());
            // An instant action runs once a frame.
            if (hasElapsed(0, period))
                return false;
        }
        if (isRunning() && m_time > 0)
            inner().update(static_cast<float>(m_time / period));
        return false;
    }

    // Only an action that has this one as a part would call it.
    void update(float /*t*/) override { log::check(false); }

private:
    void onStart() override
    {
        m_time = 0;
        Wrapper::onStart();
    }

    double m_time = 0;
};

} // namespace

Action* sequence(const std::vector<Action*>& steps)
{
    return make<Sequence>(hold<Steps>(steps));
}

Action* together(const std::vector<Action*>& parts)
{
    return make<Together>(hold<Parts>(parts));
}

Action* repeat(Action* action, int times)
{
    // The same action stands in each place, which works because a sequence stops one step before
    // it starts the next. A count of 0 or less gives an empty sequence.
    return sequence(std::vector<Action*>(std::max(times, 0), action));
}

Action* forever(Action* action)
{
    return action ? make<Forever>(action) : nullptr;
}

Action* ease(Action* action, easing::Curve curve)
{
    return action ? make<Eased>(action, std::move(curve)) : nullptr;
}

} // namespace engine::act
