/*
 * Turns an animation and a moment into a pose. computeBones() chains each bone to its parent, and
 * computePose() hangs the slots' pictures on the result. getPose() stores such poses on the
 * animation, where the nodes sharing the rig find them; it writes to them without a lock, so calls
 * for one rig must not overlap between threads.
 */
#include "engine/anim/RigData.h"

namespace engine {

namespace {

/// A multiple of 30 and 45, so that those frame rates meet the samples exactly.
constexpr float SAMPLES_PER_SECOND = 90;

Rect united(const Rect& a, const Rect& b)
{
    return Rect::between({std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())},
                         {std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())});
}

} // namespace

int RigData::findBone(std::string_view name) const
{
    const auto found = std::ranges::find(m_bones, name, &Bone::name);
    return found == m_bones.end() ? -1 : static_cast<int>(found - m_bones.begin());
}

const RigData::Animation* RigData::findAnimation(std::string_view name) const
{
    const auto found = std::ranges::find(m_animations, name, &Animation::name);
    return found == m_animations.end() ? nullptr : &*found;
}

const Pose& RigData::getPose(const Animation* animation, float time) const
{
    if (!animation)
        return m_restPose;

    // The last sample is the very end, which an animation that has finished holds.
    auto& samples = animation->samples;
    // One second takes 91 samples, 0 to 90; an animation without length takes one.
    if (samples.empty())
        samples.resize(static_cast<std::size_t>(std::ceil(animation->duration * SAMPLES_PER_SECOND)) + 1);
    const std::size_t last = samples.size() - 1;
    const std::size_t index = time >= animation->duration
                                  ? last
                                  : std::min<std::size_t>(std::lround(time * SAMPLES_PER_SECOND), last);
    if (!samples[index]) {
        // The end may fall between two steps: for 0.995 seconds the last index is 90, which would
        // stand for 1.0, past the end.
        const float moment = index == last ? animation->duration : index / SAMPLES_PER_SECOND;
        samples[index] = computePose(animation, moment);
    }
    return *samples[index];
}

Pose RigData::computePose(const Animation* animation, float time, const ForcedDisplays& forced) const
{
    static const SlotTracks AT_REST;
    const std::vector<Affine> bones = computeBones(animation, time);
    Pose pose;
    pose.parts.reserve(m_slots.size());
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const Slot& slot = m_slots[i];
        const SlotTracks& tracks = animation ? animation->slots[i] : AT_REST;
        // Three cases: no value leaves the choice to the animation, -1 hides the slot, and another
        // number picks a display. The list may be shorter than the slots.
        const std::optional<int> chosen = i < forced.size() ? forced[i] : std::nullopt;
        // Displays switch without blending, and the cast below drops a fraction, so 1.9 shows
        // display 1.
        const float shown = chosen ? *chosen : tracks.display.stepAt(time, slot.display);
        const int opacity = toByte(tracks.opacity.valueAt(time, slot.color.a));
        // The range has to be checked before the cast to an unsigned index. Slots skipped here
        // don't widen the bounds either.
        if (shown < 0 || shown >= slot.displays.size() || opacity == 0)
            continue;
        const Display& display = slot.displays[static_cast<std::size_t>(shown)];
        if (!display.frame)
            continue;

        const Affine transform = bones[slot.bone] * display.placement;
        const float flash = std::clamp(tracks.flash.valueAt(time), 0.f, 1.f);
        const Rect box = transform.apply(display.frame->getTrimmedRect());
        // The first box replaces the default bounds instead of joining them, so that they cover
        // the drawn pictures alone.
        pose.bounds = pose.parts.empty() ? box : united(pose.bounds, box);
        pose.parts.push_back({display.frame, transform, {slot.color.withAlpha(opacity), slot.blend, flash}});
    }
    return pose;
}

std::vector<Affine> RigData::computeBones(const Animation* animation, float time) const
{
    static const BoneTracks AT_REST;
    std::vector<Affine> transforms;
    transforms.reserve(m_bones.size());
    for (const Bone& bone : m_bones) {
        // One transform is added per bone, so the number so far is this bone's index.
        const BoneTracks& tracks = animation ? animation->bones[transforms.size()] : AT_REST;
        // Position and rotation tracks add to the bone's own values, and scale tracks multiply
        // them, hence their rest of 1: a bone scaled by 2 with a track at 0.5 ends at 1.
        const Affine local = Affine::place(
            bone.position + Vec2(tracks.x.valueAt(time), tracks.y.valueAt(time)),
            bone.rotation + tracks.rotation.valueAt(time), bone.scale.x * tracks.scaleX.valueAt(time, 1),
            bone.scale.y * tracks.scaleY.valueAt(time, 1));
        // Works only because a parent comes before its children, which the Reader sees to.
        transforms.push_back(bone.parent < 0 ? local : transforms[bone.parent] * local);
    }
    return transforms;
}

} // namespace engine
