/*
 * The effect becomes the unit's child, so it is placed in the unit's space and moves along.
 */
#include "Classes/GameObject/DieEffect.h"

#include "Classes/Pools/DieEffectPool.h"

namespace ZQ_Game {

void DieEffect::playOn(IObject& unit)
{
    DieEffect* effect = DieEffectPool::getInstance()->getDieEffect();
    effect->setPosition(unit.getBodySize().center());
    unit.addChild(effect);
}

} // namespace ZQ_Game
