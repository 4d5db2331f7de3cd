/*
 * Wraps an armature in a node. The kind, id and action are stored first, then the file is loaded,
 * either within create() or later, and loadAnimFinish() builds the armature and tells the
 * delegate. From then on the stored action id picks what plays, by name for the kinds that have a
 * name table and by index for the others. Calls that need the armature do nothing while there is
 * none.
 */
#include "Classes/Core/Utils/AnimSprite.h"

#include "Classes/Core/Utils/ResHelper.h"
#include "engine/anim/Armature.h"

#include <span>

namespace ZQ_Game {
namespace {

/// Empty for a kind whose actions are played by index.
std::span<const std::string_view> actionNames(eAnimTypeID type)
{
    // The action id is the index into these tables, so their order matters: 3 is "Skill" for a
    // hero but "Attack" for a fighter.
    static constexpr std::string_view HERO[] = {"Death", "GetHit", "Move", "Skill", "Wait"};
    static constexpr std::string_view FIGHTER[] = {"Death", "GetHit", "Move", "Attack", "Wait"};
    static constexpr std::string_view BUILDING[] = {"Anim_Building_1_N", "Anim_Building_2_N",
                                                    "Anim_Building_3_N", "Anim_Building_4_N"};
    static constexpr std::string_view SKILL[] = {"Animation1", "Animation2"};
    static constexpr std::string_view GUIDANCE[] = {"Animation1", "Animation2", "Animation3"};
    switch (type) {
    case ANIM_TYPE_HERO: return HERO;
    case ANIM_TYPE_BOSS:
    case ANIM_TYPE_MONSTER:
    case ANIM_TYPE_SOLDIER: return FIGHTER;
    case ANIM_TYPE_BUILDING: return BUILDING;
    case ANIM_TYPE_HERO_SKILL: return SKILL;
    case ANIM_TYPE_GUIDANCE: return GUIDANCE;
    default: return {};
    }
}

} // namespace

AnimSprite* AnimSprite::create(AnimSpriteDelegate* delegate, eAnimTypeID type, int animId, int actionId,
                               bool async)
{
    auto* sprite = make<AnimSprite>();
    sprite->initAnim(delegate, type, animId, actionId, async);
    return sprite;
}

void AnimSprite::initAnim(AnimSpriteDelegate* delegate, eAnimTypeID type, int animId, int actionId,
                          bool async)
{
    m_delegate = delegate;
    // A delegate that is also a Ref is watched through a weak reference, and getDelegate() gives
    // null once it has died. For any other delegate m_delegateLife stays empty and the bare
    // pointer is used.
    if (auto* counted = dynamic_cast<Ref*>(delegate))
        m_delegateLife = counted;
    m_type = type;
    m_animId = animId;
    m_actionId = actionId;
    setCascadeOpacityEnabled(true);
    setAnchorPoint(ANCHOR_CENTER);

    if (async) {
        ResHelper::getInstance()->addArmatureFileInfoAsync(type, animId, this);
    } else {
        // On this path the delegate gets onAnimLoaded() before create() has returned, so its owner
        // may not have stored the sprite yet.
        ResHelper::getInstance()->addArmatureFileInfo(type, animId);
        loadAnimFinish();
    }
}

void AnimSprite::loadAnimFinish()
{
    // A second call stops here, so the sprite never gets two armatures.
    const std::string name = ResHelper::getArmatureName(m_type, m_animId);
    if (name.empty() || m_armature)
        return;
    m_armature = Armature::create(name);
    if (!m_armature)
        return;
    // The sprite holds the armature as a child, so a strong capture would be a cycle that keeps
    // both alive. The RefPtr keeps the sprite alive during the callback, even if the delegate
    // removes it.
    m_armature->setListener([self = WeakRef(this)](RigEvent event, int /*loops*/) {
        const RefPtr<AnimSprite> sprite = self.get();
        if (sprite && event == RigEvent::Complete && !sprite->m_armature->isLooping() &&
            sprite->getDelegate())
            sprite->getDelegate()->onAnimPlayEnd(sprite);
    });

    const Size size = m_armature->getContentSize();
    m_armature->setAnchorPoint(ANCHOR_CENTER);
    m_armature->setPosition(size.center());
    addChild(m_armature);
    // This replaces a position set before loading: a 100 by 60 armature puts the sprite at (50,
    // 30). The delegate is called last, so it can place the sprite and start an action.
    setContentSize(size);
    setPosition(size.center());
    if (AnimSpriteDelegate* delegate = getDelegate())
        delegate->onAnimLoaded(this);
}

void AnimSprite::playAction()
{
    if (!m_armature)
        return;
    // For a hero the names run from 0 to 4, so an id of 5 never reaches the armature.
    const auto names = actionNames(m_type);
    if (names.empty())
        m_armature->playByIndex(m_actionId);
    else if (log::check(m_actionId >= 0 && m_actionId < std::ssize(names)))
        m_armature->play(names[m_actionId]);
}

void AnimSprite::resetActionAndPlay(int actionId)
{
    // The id is kept even when there is no armature yet, so a playAction() after loading picks it
    // up.
    m_actionId = actionId;
    playAction();
}

void AnimSprite::playOtherAction(int actionId)
{
    // Compares with the stored id, not with what is on screen, so an action that has already ended
    // is not restarted.
    if (actionId != m_actionId)
        resetActionAndPlay(actionId);
}

void AnimSprite::changeBoneDisplayByIndex(std::string_view bone, int index)
{
    if (m_armature)
        m_armature->setBoneDisplay(bone, index);
}

void AnimSprite::removeBoneByName(std::string_view bone)
{
    if (m_armature)
        m_armature->removeBone(bone);
}

} // namespace ZQ_Game
