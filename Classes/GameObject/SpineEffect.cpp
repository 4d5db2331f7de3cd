/*
 * Plays one skill's animation and goes idle when it completes, unless marked persistent; a reset
 * clears that mark, so it has to be set again after each reset.
 */
#include "Classes/GameObject/SpineEffect.h"

#include "engine/anim/Rig.h"

namespace ZQ_Game {

bool SpineEffect::init(int skillId)
{
    ISpineObject::init(ANIM_TYPE_EFFECT, skillId, ACTION_SKILL_BODY);
    setDelegate(this);
    return true;
}

void SpineEffect::resetObjInfo()
{
    ISpineObject::resetObjInfo();
    m_persistent = false;
    playLooping(ACTION_SKILL_BODY);
}

void SpineEffect::onAnimationStateEvent(RigEvent event, int /*loopCount*/)
{
    if (event == RigEvent::Complete && !m_persistent)
        setObjState(OBJ_STATE_IDLE);
}

} // namespace ZQ_Game
