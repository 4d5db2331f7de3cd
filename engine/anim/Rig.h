#pragma once

#include "engine/anim/RigData.h"
#include "engine/scene/Node.h"

namespace engine {

enum class RigEvent {
    Start,
    /// The animation was replaced while playing, or has completed and nothing has taken its place.
    End,
    /// It has reached its end; a looping one, the end of a loop.
    Complete,
};

/// A node that plays skeletal animations, one at a time: what Armature and Skeleton have in common.
///
/// Its content size is the rig's fixed box, and it is anchored at the rig's origin, the feet. It plays
/// whenever it is on the stage, seen or not, and holds the last pose of an animation that has ended.
class Rig : public Node
{
public:
    /// `loops` is the number of completions so far. It may play another animation or remove the node.
    using Listener = std::function<void(RigEvent event, int loops)>;

    explicit Rig(std::shared_ptr<const RigData> data);

    const std::shared_ptr<const RigData>& getData() const { return m_data; }
    void setListener(Listener listener) { m_listener = std::move(listener); }

    /// The animation that was set last, even when it has ended; empty before the first.
    std::string_view getAnimationName() const;
    bool hasAnimation(std::string_view name) const { return m_data->findAnimation(name) != nullptr; }
    bool isPlaying() const { return m_playing; }
    bool isLooping() const { return m_looping; }
    /// Seconds into the animation, or into its present loop.
    float getTime() const { return static_cast<float>(m_time); }
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// Makes the slots of a bone show that display, whatever the animations say; -1 shows nothing.
    void setBoneDisplay(std::string_view bone, int index);
    /// Hides a bone and all that hangs from it, on this node only.
    void removeBone(std::string_view bone);
    /// Where a bone is now, in this node's space.
    std::optional<Vec2> getBonePosition(std::string_view bone) const;

    /// Lets time pass. The scheduler does that while the node is on the stage.
    void update(float dt) override;

protected:
    /// Fires End for an animation that is still playing, then Start. A null one is logged under `name`,
    /// and nothing changes.
    bool start(const RigData::Animation* animation, bool loop, std::string_view name);

    void onEnter() override { scheduleUpdate(); }
    void draw(DrawList& list, const DrawState& state) override;
    void fetchContent() const override;

private:
    /// False when the listener has set another animation.
    bool fire(RigEvent event);
    void complete();
    void force(int bone, int display);
    Vec2 originInPoints() const { return m_data->getSize().at(m_data->getOrigin()); }

    // What an update reads comes first, then what drawing reads besides.
    const RigData::Animation* m_animation = nullptr;
    double m_time = 0;
    float m_timeScale = 1;
    bool m_playing = false;
    bool m_looping = false;
    std::shared_ptr<const RigData> m_data;
    RigData::ForcedDisplays m_forced;
    int m_loops = 0;
    unsigned m_starts = 0;
    Listener m_listener;
};

} // namespace engine
