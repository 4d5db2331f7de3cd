/*
 * Plays named keyframe animations on widgets under m_root. load() builds a Clip for each name,
 * whose tracks pair a target and a setter with keys. play() rewinds the clip and schedules
 * advance() on m_root under a key made from the name, and that schedule is what isPlaying() asks
 * about. advance() moves the time, applies the tracks and ends a clip that doesn't loop.
 */
#include "engine/ui/Animator.h"

#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

struct Property
{
    std::string_view name;
    void (*apply)(Widget&, float);
    // Chooses stepAt() over valueAt(), for values with nothing in between.
    bool stepped = false;
};

// x and y are added to the layout position, so 0 means in place; the others replace the widget's
// value.
constexpr Property PROPERTIES[] = {
    {"x", [](Widget& widget, float value) { widget.setPositionX(widget.getLayoutPosition().x + value); }},
    {"y", [](Widget& widget, float value) { widget.setPositionY(widget.getLayoutPosition().y + value); }},
    {"scale", [](Widget& widget, float value) { widget.setScale(value); }},
    {"scaleX", [](Widget& widget, float value) { widget.setScaleX(value); }},
    {"scaleY", [](Widget& widget, float value) { widget.setScaleY(value); }},
    {"rotation", [](Widget& widget, float value) { widget.setRotation(value); }},
    {"opacity", [](Widget& widget, float value) { widget.setOpacity(toByte(value)); }},
    {"visible", [](Widget& widget, float value) { widget.setVisible(value != 0); }, true},
};

std::string scheduleKey(std::string_view name)
{
    return "animation:" + std::string(name);
}

} // namespace

// Stops at the first bad track, and what was loaded before it stays.
bool Animator::load(const Json& actions)
{
    for (const auto& [name, description] : actions.members()) {
        Clip& clip = clipNamed(name);
        clip.defined = true;
        clip.loops = description["loop"].boolOr();
        for (const Json& track : description["tracks"].items()) {
            if (!addTrack(clip, track))
                return false;
        }
    }
    return true;
}

bool Animator::addTrack(Clip& clip, const Json& description)
{
    const auto* property = std::ranges::find(PROPERTIES, description["property"].stringOr(), &Property::name);
    auto keys = KeyTrack::parse(description["keys"]);
    if (property == std::end(PROPERTIES) || !keys)
        return false;

    const std::string path = description["target"].stringOr();
    Widget* target = path.empty() ? &m_root : m_root.findByPath(path);
    // A missing target is logged but doesn't fail the load: advance() skips the track, though its
    // duration still counts.
    if (!target)
        log::missing(path, fmt::format("not found for the animation {}", clip.name));
    clip.duration = std::max(clip.duration, keys->getDuration());
    clip.tracks.push_back({target, property->apply, property->stepped, std::move(*keys)});
    return true;
}

void Animator::play(std::string_view name, std::function<void()> onEnd)
{
    // An unknown name still gets an empty clip, which ends at the first step with a positive dt,
    // so onEnd is called even then.
    Clip& clip = clipNamed(name);
    if (!clip.defined)
        log::missing(name, "no such animation in the layout");
    clip.time = 0;
    clip.onEnd = std::move(onEnd);
    m_root.schedule(scheduleKey(name), 0,
                    [this, name = clip.name](float dt) { advance(clipNamed(name), dt); });
    // Shows the first values at once. With a dt of 0 the clip can't end, so onEnd never runs
    // inside play().
    advance(clip, 0);
}

bool Animator::has(std::string_view name) const
{
    return std::ranges::any_of(m_clips,
                               [name](const Clip& clip) { return clip.defined && clip.name == name; });
}

bool Animator::isPlaying(std::string_view name) const
{
    return m_root.isScheduled(scheduleKey(name));
}

// Drops onEnd without calling it and leaves the widgets as they are.
void Animator::stop(std::string_view name)
{
    m_root.unschedule(scheduleKey(name));
    clipNamed(name).onEnd = nullptr;
}

void Animator::stopAll()
{
    for (const Clip& clip : m_clips)
        stop(clip.name);
}

Animator::Clip& Animator::clipNamed(std::string_view name)
{
    if (const auto found = std::ranges::find(m_clips, name, &Clip::name); found != m_clips.end())
        return *found;
    Clip& clip = m_clips.emplace_back();
    clip.name = name;
    return clip;
}

void Animator::advance(Clip& clip, float dt)
{
    clip.time += dt;
    // A loop of 2 seconds at 2.5 goes on from 0.5. A duration of 0 is kept out, as fmod() would
    // give NaN.
    if (clip.loops && clip.duration > 0)
        clip.time = std::fmod(clip.time, clip.duration);
    const bool over = !clip.loops && dt > 0 && clip.time >= clip.duration - KeyTrack::TIME_TOLERANCE;

    // The last step lands exactly on the end, however far the frame overshot.
    const float time = over ? clip.duration : static_cast<float>(clip.time);
    for (const Track& track : clip.tracks) {
        if (Widget* target = track.target)
            track.apply(*target, track.stepped ? track.keys.stepAt(time) : track.keys.valueAt(time));
    }
    if (!over)
        return;
    // The schedule and onEnd are cleared before the call, so that onEnd may play the same clip
    // again.
    m_root.unschedule(scheduleKey(clip.name));
    if (const auto onEnd = std::exchange(clip.onEnd, nullptr))
        onEnd();
}

} // namespace engine::ui
