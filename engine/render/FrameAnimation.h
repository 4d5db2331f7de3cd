#pragma once

#include "engine/base/StringMap.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

/// Pictures to be shown one after another at an even pace; act::animate() plays it on a sprite.
class FrameAnimation final : public Ref
{
public:
    FrameAnimation(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame)
        : m_frames(std::move(frames)), m_secondsPerFrame(secondsPerFrame)
    {}

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }
    float getDuration() const { return m_secondsPerFrame * static_cast<float>(m_frames.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_secondsPerFrame;
};

/// Frame animations by name.
class AnimationCache
{
public:
    static AnimationCache& instance();

    void add(std::string_view name, FrameAnimation* animation)
    {
        m_animations[std::string(name)] = animation;
    }
    FrameAnimation* find(std::string_view name) const;
    void removeAll() { m_animations.clear(); }

private:
    StringMap<RefPtr<FrameAnimation>> m_animations;
};

} // namespace engine
