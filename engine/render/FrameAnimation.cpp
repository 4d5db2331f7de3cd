/*
 * Keeps the program's one registry of animations and looks them up by name, giving null for
 * unknown names.
 */
#include "engine/render/FrameAnimation.h"

namespace engine {

AnimationCache& AnimationCache::instance()
{
    static auto* cache = new AnimationCache;
    return *cache;
}

FrameAnimation* AnimationCache::find(std::string_view name) const
{
    const auto found = m_animations.find(name);
    return found != m_animations.end() ? found->second.get() : nullptr;
}

} // namespace engine
