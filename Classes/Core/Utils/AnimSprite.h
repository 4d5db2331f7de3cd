#pragma once

#include "Classes/Core/AnimTypeId.h"
#include "Classes/Core/Prelude.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string_view>

namespace engine {
class Armature;
}

namespace ZQ_Game {

class AnimSprite;

/// Follows an AnimSprite. One that is a counted object may die first; any other must outlive the sprite.
class AnimSpriteDelegate
{
public:
    virtual void onAnimLoaded(AnimSprite* sprite) = 0;
    /// At the end of an action that does not loop.
    virtual void onAnimPlayEnd(AnimSprite* sprite) = 0;

protected:
    ~AnimSpriteDelegate() = default;
};

/// Shows an armature, given its kind and id: bullets, effects, buildings, the guide finger, the logo.
/// Once loaded it has the armature's size, is anchored at its centre and lies at half that size.
class AnimSprite : public Node
{
public:
    /// The delegate may be null. Nothing plays until playAction().
    static AnimSprite* create(AnimSpriteDelegate* delegate, eAnimTypeID type, int animId, int actionId = 0,
                              bool async = false);

    void initAnim(AnimSpriteDelegate* delegate, eAnimTypeID type, int animId, int actionId, bool async);
    /// Builds the armature, once its file is in.
    void loadAnimFinish();

    /// Plays the current action from its start. Does nothing before the armature is loaded.
    void playAction();
    void resetActionAndPlay(int actionId);
    /// As resetActionAndPlay(), unless that action is the current one.
    void playOtherAction(int actionId);

    void changeBoneDisplayByIndex(std::string_view bone, int index);
    void removeBoneByName(std::string_view bone);

    /// Null until it is loaded, and when its file is missing.
    Armature* getArmature() const { return m_armature; }
    AnimSpriteDelegate* getDelegate() const
    {
        return m_delegateLife && !*m_delegateLife ? nullptr : m_delegate;
    }
    eAnimTypeID getAnimTypeId() const { return m_type; }
    void setAnimTypeId(eAnimTypeID type) { m_type = type; }
    int getAnimId() const { return m_animId; }
    void setAnimId(int id) { m_animId = id; }
    int getActionId() const { return m_actionId; }
    void setActionId(int id) { m_actionId = id; }
    bool getSuchScale() const { return m_suchScale; }
    void setSuchScale(bool suchScale) { m_suchScale = suchScale; }

private:
    AnimSpriteDelegate* m_delegate = nullptr;
    std::optional<WeakRef<Ref>> m_delegateLife;
    eAnimTypeID m_type = ANIM_TYPE_NONE;
    int m_animId = 0;
    int m_actionId = 0;
    bool m_suchScale = true;
    Armature* m_armature = nullptr;
};

} // namespace ZQ_Game
