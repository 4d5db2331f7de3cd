/*
 * Moves one animation along and draws the pose it has reached. update() adds scaled time and hands
 * over to complete() at the end, which either stops there or wraps the time. Listeners run in the
 * middle of this and may start another animation or drop the node, so start() and complete() hold
 * a reference to it, and m_starts shows whether a listener has started something.
 */
#include "engine/anim/Rig.h"

#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"

namespace engine {

namespace {

/// Keeps a very short loop, or a very long frame, from holding the program up.
constexpr int MAX_LOOPS_PER_UPDATE = 100;

void drawPose(DrawList& list, const Pose& pose, const Affine& transform, Color tint)
{
    if (!list.isVisible(pose.bounds, transform))
        return;
    const bool tinted = tint != Color::WHITE;
    for (const Pose::Part& part : pose.parts) {
        Paint paint = part.paint;
        if (tinted)
            paint.color = paint.color * tint;
        list.addFrame(*part.frame, transform * part.transform, paint);
    }
}

} // namespace

Rig::Rig(std::shared_ptr<const RigData> data) : m_data(std::move(data))
{
    setContentSize(m_data->getSize());
    setAnchorPoint(m_data->getOrigin());
}

std::string_view Rig::getAnimationName() const
{
    return m_animation ? m_animation->name : std::string_view();
}

bool Rig::start(const RigData::Animation* animation, bool loop, std::string_view name)
{
    if (!animation) {
        log::missing(fmt::format("{}/{}", m_data->getName(), name), "no such animation");
        return false;
    }
    const RefPtr<Rig> held(this);
    // Cleared before End goes out, so that a listener calling start() doesn't cause a second End
    // for the same animation.
    if (std::exchange(m_playing, false))
        fire(RigEvent::End);

    m_animation = animation;
    m_looping = loop;
    m_playing = true;
    m_time = 0;
    m_loops = 0;
    ++m_starts;
    fire(RigEvent::Start);
    return true;
}

void Rig::update(float dt)
{
    const float step = dt * m_timeScale;
    // Written this way round to refuse NaN as well; a time scale of zero or less pauses the
    // animation.
    if (!m_playing || !(step > 0))
        return;
    m_time += step;
    if (m_time >= m_animation->duration - KeyTrack::TIME_TOLERANCE)
        complete();
}

void Rig::complete()
{
    const RefPtr<Rig> held(this);
    const double duration = m_animation->duration;
    if (!m_looping) {
        m_time = duration;
        m_playing = false;
        m_loops = 1;
        // End is left out when the listener has answered Complete with another animation.
        if (fire(RigEvent::Complete))
            fire(RigEvent::End);
        return;
    }

    // With a duration of 0.5, a time of 1.2 makes two loops and leaves 0.2. A time of 0.49995
    // counts as one loop by the tolerance, and max() lifts the small negative remainder to 0. An
    // animation without length completes once per update.
    const double loops = duration > 0 ? std::floor((m_time + KeyTrack::TIME_TOLERANCE) / duration) : 1;
    m_time = duration > 0 ? std::max(m_time - loops * duration, 0.0) : 0;
    const bool wasRunning = isRunning();
    // The time is already wrapped, so completions beyond the limit are dropped, not put off to the
    // next update. The rest are dropped too once the listener starts an animation or changes
    // whether the node is running.
    for (int i = 0; i < loops && i < MAX_LOOPS_PER_UPDATE; ++i) {
        ++m_loops;
        if (!fire(RigEvent::Complete) || isRunning() != wasRunning)
            return;
    }
}

bool Rig::fire(RigEvent event)
{
    const unsigned starts = m_starts;
    // A copy, since the listener may replace itself.
    if (const Listener listener = m_listener)
        listener(event, m_loops);
    return m_starts == starts;
}

void Rig::setBoneDisplay(std::string_view bone, int index)
{
    // An unknown bone gives -1, which no slot of a built rig has, so nothing is forced.
    force(m_data->findBone(bone), index);
}

void Rig::removeBone(std::string_view bone)
{
    const int removed = m_data->findBone(bone);
    const auto& bones = m_data->getBones();
    for (int i = 0; i < std::ssize(bones); ++i) {
        int ancestor = i;
        // Climbs from each bone to the root. If bone 2 hangs from 1 and 1 from 0, removing 1 hides
        // 1 and 2, while 0 climbs straight to -1 and stays. An unknown name is -1 itself, and
        // hides nothing.
        while (ancestor >= 0 && ancestor != removed)
            ancestor = bones[ancestor].parent;
        if (ancestor >= 0)
            force(i, -1);
    }
}

void Rig::force(int bone, int display)
{
    const auto& slots = m_data->getSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].bone == bone) {
            // Sized only on a match: as long as it is empty, draw() can use the shared poses.
            m_forced.resize(slots.size());
            m_forced[i] = display;
        }
    }
}

std::optional<Vec2> Rig::getBonePosition(std::string_view bone) const
{
    const int index = m_data->findBone(bone);
    if (index < 0)
        return std::nullopt;
    return m_data->computeBones(m_animation, getTime())[index].origin + originInPoints();
}

void Rig::fetchContent() const
{
    // Relies on the order in which the header declares the members from m_animation to m_forced.
    const auto* first = reinterpret_cast<const char*>(&m_animation);
    prefetch(first, static_cast<std::size_t>(reinterpret_cast<const char*>(&m_forced + 1) - first));
}

void Rig::draw(DrawList& list, const DrawState& state)
{
    const Affine transform = state.transform * Affine::translation(originInPoints());
    if (m_forced.empty())
        drawPose(list, m_data->getPose(m_animation, getTime()), transform, state.color);
    else
        drawPose(list, m_data->computePose(m_animation, getTime(), m_forced), transform, state.color);
}

} // namespace engine
