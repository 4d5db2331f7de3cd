#pragma once

#include "engine/anim/Rig.h"

namespace engine {

/// A rig from the ArmatureCache, whose animations loop as its file says.
class Armature : public Rig
{
public:
    using Rig::Rig;

    /// `name` is that of a loaded file, without directory or extension. Null, and logged, when there is none.
    static Armature* create(std::string_view name);

    /// Each is false, and logs, when there is no such animation.
    bool play(std::string_view name);
    bool playByIndex(int index);
};

} // namespace engine
