#pragma once

#include "Classes/Core/BaseClass/Obj/IObject.h"
#include "Classes/Core/Utils/AnimSprite.h"

namespace ZQ_Game {

/// A battle object that is drawn by an armature, and takes its size.
class IAnimObject : public IObject, public AnimSpriteDelegate
{
public:
    /// It starts with action 0.
    bool init(eAnimTypeID type, int animId, bool async = false);
    /// It plays action 0 again.
    void resetObjInfo() override;

    /// Plays the action from its start.
    void changeAction(int action);
    bool checkAction(int action) const { return m_sprite && m_sprite->getActionId() == action; }
    /// -1 until the armature is loaded.
    int getActionId() const { return m_sprite ? m_sprite->getActionId() : -1; }
    void showAtkedAction() { flashRed(m_sprite); }

    void onAnimLoaded(AnimSprite* sprite) override;
    void onAnimPlayEnd(AnimSprite* /*sprite*/) override {}

private:
    AnimSprite* m_sprite = nullptr;
};

} // namespace ZQ_Game
