#pragma once

#include "Classes/Core/BaseClass/Obj/IAnimObject.h"

namespace ZQ_Game {

/// The puff on a dying unit. It turns idle when it has played.
class DieEffect final : public IAnimObject
{
public:
    static DieEffect* create() { return makeInitialised<DieEffect>(); }
    /// Plays one from the pool at the unit's centre.
    static void playOn(IObject& unit);

    bool init() { return IAnimObject::init(ANIM_TYPE_EFFECT, EFFECT_DEATH); }
    void onAnimPlayEnd(AnimSprite* /*sprite*/) override { setObjState(OBJ_STATE_IDLE); }

private:
    void initObjType() override { setObjType(OBJ_TYPE_DIE_EFFECT); }
};

} // namespace ZQ_Game
