#pragma once

#include "Classes/Core/BaseClass/Obj/ISpineObject.h"

namespace ZQ_Game {

/// What a hero skill shows on a target. It plays once, or if persistent until the target removes it.
class SpineEffect final : public ISpineObject, public SpineObjectDelegate
{
public:
    static SpineEffect* create(int skillId) { return makeInitialised<SpineEffect>(skillId); }
    bool init(int skillId);
    void resetObjInfo() override;
    void onAnimationStateEvent(RigEvent event, int loopCount) override;

    bool getIsPersisit() const { return m_persistent; }
    void setIsPersisit(bool persistent) { m_persistent = persistent; }

private:
    void initObjType() override { setObjType(OBJ_TYPE_SKILL); }
    Vec2 getViewPosition() const override { return convertToWorldSpace(getBodySize().center()); }

    bool m_persistent = false;
};

} // namespace ZQ_Game
