/*
 * Draws a battle object through a skeleton child and turns action numbers into that skeleton's
 * named animations. init creates the skeleton and starts the first action; from then on playAction
 * switches animations, and the skeleton's events come back through onRigEvent to the delegate. The
 * unscaled body size is the base for the content size, the local transform and the skeleton's
 * place. resetObjInfo returns scale, colour and flip to their defaults for another use, and a node
 * may ride on a bone, moved along in onMove.
 */
#include "Classes/Core/BaseClass/Obj/ISpineObject.h"

#include "Classes/Core/Utils/ResHelper.h"
#include "Classes/Model/GameData.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Prefetch.h"

#include <array>

namespace ZQ_Game {
namespace {

constexpr float FADE_AWAY_SECONDS = 2;
/// Weapons and effects reach beyond the box.
constexpr float VIEW_MARGIN = 60;

/// Empty when there is no such action.
std::string_view animationName(eAnimTypeID type, int action)
{
    using Names = std::array<std::string_view, 5>;
    // The action is the index, so the order must follow eObjAction. Action 3 is "Skill" for a hero
    // and "Attack" for a fighter, while a skill's action 0 is "Animation1".
    static constexpr Names HERO = {"Death", "GetHit", "Move", "Skill", "Wait"};
    static constexpr Names FIGHTER = {"Death", "GetHit", "Move", "Attack", "Wait"};
    static constexpr Names SKILL = {"Animation1", "Animation2", "Death", "GetHit", "Move"};
    // One bound serves the three tables because they share one array type; -1 or 5 gives an empty
    // name, which playAction refuses.
    if (action < 0 || action >= std::ssize(HERO))
        return {};
    switch (type) {
    case ANIM_TYPE_HERO: return HERO[action];
    case ANIM_TYPE_BOSS:
    case ANIM_TYPE_MONSTER:
    case ANIM_TYPE_SOLDIER: return FIGHTER[action];
    case ANIM_TYPE_HERO_SKILL: return SKILL[action];
    // An effect has one animation here, whichever valid action is asked for.
    case ANIM_TYPE_EFFECT: return SKILL[ACTION_SKILL_BODY];
    default: return {};
    }
}

} // namespace

bool ISpineObject::init(eAnimTypeID type, int animId, int action)
{
    IObject::init(animId);
    setAnchorPoint({0.5f, 0});
    // fadeAway fades this node, and the skeleton is a child that has to fade with it.
    setCascadeOpacityEnabled(true);
    m_animType = type;
    m_animId = animId;
    m_actionId = action;
    m_skeleton = ResHelper::getInstance()->createSpineAnim(type, animId);
    if (!m_skeleton)
        return true;

    m_bodySize = m_skeleton->getContentSize();
    setContentSize(m_bodySize);
    m_skeleton->setAnchorPoint({0.5f, 0});
    // The skeleton stands over this node's own anchor: a body 80 wide puts it at x = 40.
    m_skeleton->setPositionX(m_bodySize.width / 2);
    m_skeleton->setTag(TAG_SKELETON);
    m_skeleton->setListener([this](RigEvent event, int loops) { onRigEvent(event, loops); });
    addFixture(m_skeleton);
    playAction(action, 0, true);
    return true;
}

void ISpineObject::resetObjInfo()
{
    IObject::resetObjInfo();
    removeObjectForBones();
    setScale(1);
    m_playing = false;
    if (!m_skeleton)
        return;
    // Actions stop before the colour and scale are restored, or one still running could change
    // them again.
    m_skeleton->stopAllActions();
    m_skeleton->setColor(Color::WHITE);
    m_skeleton->setVisible(true);
    // This also undoes a flip, which lives in the sign of the skeleton's horizontal scale.
    m_skeleton->setScale(1);
    m_skeleton->setTimeScale(1);
}

void ISpineObject::onMove(float dt)
{
    IObject::onMove(dt);
    // A node is carried only if there is a skeleton, so the pointer needs no test here. A bone
    // that is not found puts the node at the skeleton's origin.
    if (m_carried)
        m_carried->setPosition(m_skeleton->getBonePosition(m_carryingBone).value_or(Vec2()));
}

void ISpineObject::playAction(int action, int /*track*/, bool loop)
{
    // A skill's action 0 is its body, not a death.
    const bool isUnit = m_animType != ANIM_TYPE_HERO_SKILL && m_animType != ANIM_TYPE_EFFECT;
    if (!m_skeleton || (isUnit && getIsDying() && m_actionId == ACTION_DEATH))
        return;
    const std::string_view name = animationName(m_animType, action);
    if (!log::check(!name.empty()))
        return;
    if (isUnit && action == ACTION_DEATH)
        setIsDying(true);
    m_actionId = action;
    m_skeleton->setAnimation(name, loop);
    // A looping action leaves the flag as it is, so one that cuts off a single play keeps it true
    // until the next completion.
    if (!loop)
        m_playing = true;
}

void ISpineObject::onRigEvent(RigEvent event, int loops)
{
    // The delegate may let go of the last reference to this object during the call.
    const RefPtr<ISpineObject> self = this;
    // Cleared before the delegate is told, so that a single action it starts in reply still counts
    // as playing.
    if (event == RigEvent::Complete)
        m_playing = false;
    if (m_delegate)
        m_delegate->onAnimationStateEvent(event, loops);
}

void ISpineObject::showAtkedAction()
{
    flashRed(m_skeleton);
}

void ISpineObject::fadeAway(std::function<void()> then)
{
    runAction(act::sequence(act::fadeOut(FADE_AWAY_SECONDS), act::call([this, then = std::move(then)] {
                                setObjState(OBJ_STATE_IDLE);
                                if (then)
                                    then();
                            })));
}

void ISpineObject::setScale(float scale)
{
    log::check(scale > 0);
    Node::setScale(scale);
    // Worked out from the unscaled body, so calls do not add up: a width of 80 becomes 120 at 1.5,
    // and then 160 at 2, not 240.
    setContentSize(m_bodySize * scale);
}

void ISpineObject::setSpineFlipX(bool flipped)
{
    if (m_skeleton)
        m_skeleton->setScaleX(std::copysign(m_skeleton->getScaleX(), flipped ? -1.f : 1.f));
}

// The content size is scaled already: anchored by that, a scaled figure would stand beside its position.
Affine ISpineObject::getLocalTransform() const
{
    Affine transform = Affine::place(getPosition(), getRotation(), getScaleX(), getScaleY());
    // At scale 1.5 a body 80 wide has its anchor at 40, which the transform turns into a shift of
    // 60, half the scaled width.
    transform.origin -= transform.applyToVector(m_bodySize.at(getAnchorPoint()));
    return transform;
}

Vec2 ISpineObject::getViewPosition() const
{
    return getParent() ? getParent()->getPosition() + getPosition() : getPosition();
}

void ISpineObject::visit(DrawList& list, const DrawState& parent)
{
    const GameData& game = gameData();
    // Outside a battle the object is drawn wherever it is. In one, a content width of 120 gives a
    // reach of 60 + 60 = 120 around the view position.
    if (game.getCurGameType() == GAME_TYPE_NONE ||
        game.isVisiblePosition(getViewPosition(), getContentSize().width / 2 + VIEW_MARGIN))
        IObject::visit(list, parent);
}

void ISpineObject::fetchContent() const
{
    prefetch(&m_bodySize, sizeof m_bodySize);
}

void ISpineObject::addObjectForBones(std::string bone, Node* node)
{
    // The earlier node goes even when the new one is null, so such a call simply clears the bone.
    removeObjectForBones();
    if (!m_skeleton || !node)
        return;
    m_carryingBone = std::move(bone);
    m_carried = node;
    m_skeleton->addChild(node);
}

void ISpineObject::removeObjectForBones()
{
    // The move empties the member before the node is detached, and the local reference keeps the
    // node alive until that is done.
    if (const RefPtr<Node> node = std::move(m_carried))
        node->removeFromParent();
}

} // namespace ZQ_Game
