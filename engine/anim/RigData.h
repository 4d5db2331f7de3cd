#pragma once

#include "engine/anim/KeyTrack.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A rig at one moment: its pictures in drawing order, in the rig's own space.
struct Pose
{
    struct Part
    {
        const SpriteFrame* frame;
        Affine transform;
        Paint paint;
    };

    std::vector<Part> parts;
    Rect bounds;
};

/// The bones, pictures and animations of a rig file (see docs/content.md). It never changes, every node that
/// shows the rig shares it, and it keeps its pictures alive whatever the caches do.
class RigData
{
public:
    struct Bone
    {
        std::string name;
        int parent = -1;
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
    };

    struct Display
    {
        RefPtr<SpriteFrame> frame;
        /// From the picture's space to the bone's.
        Affine placement;
    };

    struct Slot
    {
        std::string name;
        int bone = 0;
        std::vector<Display> displays;
        int display = 0;
        Color color;
        Blend blend = Blend::Normal;
    };

    struct BoneTracks
    {
        KeyTrack x, y, rotation, scaleX, scaleY;
    };

    struct SlotTracks
    {
        KeyTrack opacity, display, flash;
    };

    struct Animation
    {
        std::string name;
        float duration = 0;
        bool loops = false;
        /// One for each of the rig's bones and slots.
        std::vector<BoneTracks> bones;
        std::vector<SlotTracks> slots;
        /// Filled by getPose() as it is asked. They lie side by side, since a crowd showing the animation
        /// reads many of them a frame; the series is sized once, so that a pose never moves.
        mutable std::vector<std::optional<Pose>> samples;
    };

    /// For each slot, the display that it shows whatever the animation says. May be empty.
    using ForcedDisplays = std::vector<std::optional<int>>;

    /// Loads the file and `sheet`, or else the sheet that the file names. Null, and logged, when either is
    /// missing or malformed.
    static std::shared_ptr<const RigData> load(std::string_view file, std::string_view sheet = {});
    /// The same from a document; `file` is for the log.
    static std::shared_ptr<const RigData> build(const Json& document, std::string_view file,
                                                std::string_view sheet = {});

    const std::string& getName() const { return m_name; }
    Size getSize() const { return m_size; }
    /// Where the rig's (0, 0) lies, in fractions of its size.
    Vec2 getOrigin() const { return m_origin; }
    const std::vector<Bone>& getBones() const { return m_bones; }
    const std::vector<Slot>& getSlots() const { return m_slots; }
    const std::vector<Animation>& getAnimations() const { return m_animations; }

    /// -1, or null, when there is none.
    int findBone(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;

    // In these, a null animation stands for the rig at rest.

    /// The pose at the nearest of a fine series of moments. Each is worked out once, for all who ask: that
    /// is what makes a crowd cheap.
    const Pose& getPose(const Animation* animation, float time) const;
    Pose computePose(const Animation* animation, float time, const ForcedDisplays& forced = {}) const;
    /// For each bone, from its space to the rig's.
    std::vector<Affine> computeBones(const Animation* animation, float time) const;

private:
    class Reader;

    std::string m_name;
    Size m_size;
    Vec2 m_origin;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<Animation> m_animations;
    Pose m_restPose;
};

} // namespace engine
