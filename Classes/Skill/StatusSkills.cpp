/*
 * Applies lasting statuses to a hero skill's target: damage taken each frame, a slowdown that ends
 * by restoring the original speed, and a change to stone that swaps the skeleton for a picture.
 */
#include "Classes/Skill/StatusSkills.h"

#include "Classes/Core/BaseClass/Obj/HpBehavior.h"
#include "Classes/Core/BaseClass/Obj/IObject.h"
#include "engine/scene/Sprite.h"

namespace ZQ_Game {
namespace {

void addStone(IObject& object)
{
    Sprite* stone = Sprite::create(PersisitChangeBody::PICTURE);
    if (!stone)
        return;
    const Size body = object.getBodySize();
    stone->setAnchorPoint({0.5f, 0});
    // Shrinks the picture to the body's height but never enlarges it: a body of 60 and a picture
    // of 120 give 0.5.
    stone->setScale(std::min(body.height / stone->getContentSize().height, 1.f));
    stone->setPositionX(body.width / 2);
    object.addChild(stone, 0, TAG_STONE);
}

void showStone(IObject& object, bool stone)
{
    object.setIsStone(stone);
    if (Node* picture = object.getChildByTag(TAG_STONE))
        picture->setVisible(stone);
    if (Node* skeleton = object.getChildByTag(TAG_SKELETON))
        skeleton->setVisible(!stone);
}

} // namespace

void PersisitDamage::exeSkillForObj(IObject* object)
{
    // Targets without hit points are left alone.
    if (auto* hp = dynamic_cast<HpBehavior*>(object))
        hp->addHp(-m_damagePerFrame);
}

void PersisitReduceSpeed::onExit(IObject* object)
{
    object->setMoveSpeed(object->getOriginMoveSpeed());
}

void PersisitChangeBody::exeSkillForObj(IObject* object)
{
    // Called every frame, but the swap is needed only once.
    if (object->getIsStone())
        return;
    // The picture is only hidden on exit, so a target turned to stone again reuses it.
    if (!object->getChildByTag(TAG_STONE))
        addStone(*object);
    showStone(*object, true);
}

void PersisitChangeBody::onExit(IObject* object)
{
    showStone(*object, false);
}

} // namespace ZQ_Game
