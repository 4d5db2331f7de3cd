#pragma once

#include "Classes/Core/BaseClass/Obj/HpBehavior.h"
#include "Classes/Core/BaseClass/Obj/IAnimObject.h"

namespace ZQ_Game {

/// The enemy building that blocks the lane. One object stands for every building of a battle in turn, its
/// action being the kind less one. Once destroyed it waits for the field to scroll to it, and then explodes.
class Building final : public IAnimObject, public HpBehavior
{
public:
    Building() : HpBehavior(static_cast<IObject&>(*this)) {}

    /// `animId` is the id of the field's background.
    static Building* create(int animId) { return makeInitialised<Building>(animId); }
    bool init(int animId);
    void resetObjInfo() override {}
    /// Makes it whole again as the target with that index, once its action is set.
    void setNewHp(int targetIndex, bool first);

    void addObjHp(float delta) override;
    /// In a gold battle, drops the hit's share of the stage's gold.
    void setDropGold(float delta);
    void onDied() override;
    void onUpdate(float dt) override;
    void update(float dt) override { onUpdate(dt); }

private:
    void initObjType() override { setObjType(OBJ_TYPE_ENEMY); }

    bool m_destroyed = false;
};

} // namespace ZQ_Game
