#pragma once

#include "engine/anim/Rig.h"

namespace engine {

/// A rig that is loaded from its own two files, and whose animations loop as the code says.
class Skeleton : public Rig
{
public:
    using Rig::Rig;

    /// Reads both files. Null, and logged, when either is missing or malformed.
    static Skeleton* create(std::string_view file, std::string_view atlas)
    {
        return createWithData(RigData::load(file, atlas));
    }
    /// Shares what another has loaded: see getData(). Null for null.
    static Skeleton* createWithData(std::shared_ptr<const RigData> data)
    {
        return data ? make<Skeleton>(std::move(data)) : nullptr;
    }

    /// Plays it from its start; whatever it does not move is at rest. False, and logged, when there is none.
    bool setAnimation(std::string_view name, bool loop)
    {
        return start(getData()->findAnimation(name), loop, name);
    }
};

} // namespace engine
