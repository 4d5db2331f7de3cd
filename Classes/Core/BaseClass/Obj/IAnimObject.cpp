/*
 * Ties an object to the armature sprite that it asks for in init(): until onAnimLoaded() hands
 * that over, action changes do nothing.
 */
#include "Classes/Core/BaseClass/Obj/IAnimObject.h"

namespace ZQ_Game {

bool IAnimObject::init(eAnimTypeID type, int animId, bool async)
{
    IObject::init(animId);
    setCascadeOpacityEnabled(true);
    AnimSprite::create(this, type, animId, 0, async);
    return true;
}

void IAnimObject::resetObjInfo()
{
    IObject::resetObjInfo();
    changeAction(0);
}

void IAnimObject::onAnimLoaded(AnimSprite* sprite)
{
    // Only the first sprite is taken; as a fixture it outlasts resetObjInfo().
    if (m_sprite)
        return;
    m_sprite = sprite;
    setContentSize(sprite->getContentSize());
    addFixture(sprite);
    sprite->playAction();
}

void IAnimObject::changeAction(int action)
{
    if (m_sprite)
        m_sprite->resetActionAndPlay(action);
}

} // namespace ZQ_Game
