/*
 * Takes rigs from the ArmatureCache and picks their animations by name or index, leaving it to
 * each animation's own flag whether it loops.
 */
#include "engine/anim/Armature.h"

#include "engine/anim/ArmatureCache.h"
#include "engine/base/Log.h"

namespace engine {

Armature* Armature::create(std::string_view name)
{
    if (auto data = ArmatureCache::instance().find(name))
        return make<Armature>(std::move(data));
    log::missing(name, "armature not loaded");
    return nullptr;
}

bool Armature::play(std::string_view name)
{
    const RigData::Animation* animation = getData()->findAnimation(name);
    // A null animation goes on to start(), which logs it; the && keeps it from being dereferenced
    // here.
    return start(animation, animation && animation->loops, name);
}

bool Armature::playByIndex(int index)
{
    const auto& animations = getData()->getAnimations();
    const RigData::Animation* animation =
        index >= 0 && index < std::ssize(animations) ? &animations[index] : nullptr;
    return start(animation, animation && animation->loops, std::to_string(index));
}

} // namespace engine
