/*
 * Runs what battlefield objects share: entering and leaving the field, moving, showing hits and
 * being made ready for another life. onEnter() makes the object active, onExit() idles it and
 * drops its skills, and resetObjInfo() clears what the life has changed. Speeds and countdowns
 * both go through tempo(), so the game's rhythm changes them together. The hit numbers and the
 * flash are children made on first need, which stay until the reset removes them.
 */
#include "Classes/Core/BaseClass/Obj/IObject.h"

#include "Classes/Core/BaseClass/Obj/DamageNumbers.h"
#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/ResHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Model/GameData.h"
#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Sprite.h"

namespace ZQ_Game {
namespace {

constexpr int NUMBERS_Z = 11;
constexpr int HIT_ANIM_Z = 100;
constexpr float NUMBERS_ABOVE_CENTRE = 60;
constexpr float KNOCK_BACK_SECONDS = 0.5f;
constexpr int HIT_SOUND_PAUSE_FRAMES = 10;
/// A node keeps its place, size and colour within this many bytes of its start.
constexpr std::size_t NODE_PLACE_BYTES = 80;

} // namespace

bool IObject::init(int id)
{
    initObjType();
    setObjId(id);
    setAnchorPoint(ANCHOR_CENTER);
    return true;
}

void IObject::resetObjInfo()
{
    stopAllActions();
    // The walk is over a copy, since removeChild() changes the list of children.
    for (Node* child : copyChildren()) {
        if (std::find(m_fixtures.begin(), m_fixtures.end(), child) == m_fixtures.end())
            removeChild(child);
    }
    // This also forgets the numbers and the hit flash, which the loop has just removed. It clears
    // handlesMessages too, so an object must leave the field first, or onExit() would not
    // unregister it.
    m_life = {};
    setTag(NO_TAG);
    setLocalZOrder(0);
    setPosition({});
    setScale(1);
    setVisible(true);
    setOpacity(255);
}

void IObject::fetchPlace(const IObject* object)
{
    prefetch(object, NODE_PLACE_BYTES);
}

void IObject::fetchState(const IObject* object)
{
    const auto* state = reinterpret_cast<const std::byte*>(&object->m_objType);
    // One past smallSkills: the span relies on the members' order, from m_objType to the skills in
    // the life.
    const auto* lifeHead = reinterpret_cast<const std::byte*>(&object->m_life.smallSkills + 1);
    prefetch(state, static_cast<std::size_t>(lifeHead - state));
}

void IObject::fetchForMove(const IObject* object, std::size_t objectBytes)
{
    prefetch(object, NODE_PLACE_BYTES);
    const auto* start = reinterpret_cast<const std::byte*>(object);
    const auto* state = reinterpret_cast<const std::byte*>(&object->m_objType);
    // The size counts from the object's start: of 600 bytes with the state at 400, 200 are
    // fetched. A size below that offset would wrap round to a huge one.
    prefetch(state, objectBytes - static_cast<std::size_t>(state - start));
}

void IObject::addFixture(Node* child, int z)
{
    if (!child)
        return;
    m_fixtures.push_back(child);
    addChild(child, z);
}

void IObject::onEnter()
{
    m_objState = OBJ_STATE_ACTIVE;
    m_life.dying = false;
    m_life.merges = 0;
    setOpacity(255);
    setColor(Color::WHITE);
    if (m_life.handlesMessages)
        NotificationCenter::instance().addObserver(this, GAME_MESSAGE_KEY,
                                                   [this](Ref* msg) { handleMsg(msg); });
}

void IObject::onExit()
{
    // The flag is cleared as it is read, so it must be set again before each entry.
    if (std::exchange(m_life.handlesMessages, false))
        NotificationCenter::instance().removeObserver(this, GAME_MESSAGE_KEY);
    m_objState = OBJ_STATE_IDLE;
    dropSkills();
}

void IObject::onMove(float /*dt*/)
{
    if (m_life.canMove)
        setPosition(getPosition() + getMoveSpeed());
}

Vec2 IObject::getMoveSpeed() const
{
    return m_life.speed * tempo();
}

float IObject::tempo()
{
    return 1 + gameData().getGameRhythmDelta();
}

bool IObject::countDown(float& frames)
{
    // A stopped countdown stays silent, so its end is reported once. From 2.5 at tempo 1 it goes
    // to 1.5, then 0.5, and ends in the third call.
    if (frames <= 0)
        return false;
    frames -= tempo();
    if (frames > 0)
        return false;
    frames = -1;
    return true;
}

void IObject::knockBack(int distance)
{
    stopActionByTag(TAG_KNOCK_BACK);
    runAction(act::moveBy(KNOCK_BACK_SECONDS, {distance, 0}), TAG_KNOCK_BACK);
}

void IObject::absorb(IObject& other)
{
    other.setObjState(OBJ_STATE_IDLE);
    ++m_life.merges;
}

void IObject::visit(DrawList& list, const DrawState& parent)
{
    if (m_depthOffset == Vec2())
        return Node::visit(list, parent);
    // The offset is applied inside the parent's transform, so it is in the parent's units and the
    // object's own position stays untouched.
    Node::visit(list, {parent.transform * Affine::translation(m_depthOffset), parent.color});
}

void IObject::setCurHp(float delta, bool ownSide)
{
    if (!m_life.numbers) {
        m_life.numbers = make<DamageNumbers>();
        m_life.numbers->setPosition(getBodySize().center() + Vec2(0, NUMBERS_ABOVE_CENTRE));
        addChild(m_life.numbers, NUMBERS_Z);
    }
    m_life.numbers->add(delta, ownSide, m_life.critical);
}

// Most of a crowd has been hit, so the flash is the armature itself rather than a sprite that holds one: a
// node fewer to visit for each unit.
void IObject::addHitAnim()
{
    // Marked before the attempt, so a missing armature is looked for once in a life, not at every
    // hit.
    if (!std::exchange(m_life.hitAnimMade, true)) {
        ResHelper::getInstance()->addArmatureFileInfo(ANIM_TYPE_EFFECT, EFFECT_HIT);
        const std::string name = ResHelper::getArmatureName(ANIM_TYPE_EFFECT, EFFECT_HIT);
        m_life.hitAnim = name.empty() ? nullptr : Armature::create(name);
        if (m_life.hitAnim) {
            m_life.hitAnim->setAnchorPoint(ANCHOR_CENTER);
            m_life.hitAnim->setPosition(getBodySize().center());
            addChild(m_life.hitAnim, HIT_ANIM_Z);
        }
    }
    if (m_life.hitAnim)
        m_life.hitAnim->playByIndex(0);
}

AnimSprite* IObject::addAnimAtCentre(eAnimTypeID type, int animId, int tag)
{
    AnimSprite* anim = AnimSprite::create(nullptr, type, animId);
    anim->setPosition(getBodySize().center());
    addChild(anim, 0, tag);
    return anim;
}

void IObject::addShadow(float scale)
{
    Sprite* shadow = Sprite::create("Com_Img_YY.png");
    if (!shadow)
        return;
    const float width = getBodySize().width;
    shadow->setPositionX(width / 2);
    // A body 120 wide, a picture 60 wide and a scale of 0.5 give 1: the shadow is 60 wide, half
    // the body.
    shadow->setScale(width / shadow->getContentSize().width * scale);
    addFixture(shadow, getLocalZOrder() - 1);
}

void IObject::flashRed(Node* drawn)
{
    // A flash that is still running is left to finish, so rapid hits do not restart it.
    if (!drawn || drawn->getActionByTag(TAG_HIT_TINT))
        return;
    drawn->setCascadeColorEnabled(true);
    drawn->runAction(act::sequence(act::tintTo(0.1f, Color::RED), act::tintTo(0.2f, Color::WHITE)),
                     TAG_HIT_TINT);
}

void IObject::playHitSound()
{
    SoundHelper::getInstance()->playEffAsync(SOUND_GET_HIT, HIT_SOUND_PAUSE_FRAMES);
}

} // namespace ZQ_Game
