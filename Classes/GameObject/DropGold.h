#pragma once

#include "Classes/Core/BaseClass/Obj/IAnimObject.h"

namespace ZQ_Game {

/// A coin of a gold battle. It jumps out of its source, lies for a second and flies to the gold counter.
class DropGold final : public IAnimObject
{
public:
    static constexpr int COIN_ID = 1;

    static DropGold* create(int id) { return makeInitialised<DropGold>(id); }
    bool init(int id) { return IAnimObject::init(ANIM_TYPE_BATTLE_GOLD, id); }
    void resetObjInfo() override;
    /// Holds the flight while the battle is paused.
    void onMove(float dt) override;

    int getGoldCount() const { return m_life.gold; }
    void setGoldCount(int gold) { m_life.gold = gold; }
    /// Starts the flight, once the coin is on the field.
    void setMoveAction();
    /// Adds its worth to the battle's gold, the first time only.
    void credit();

private:
    struct Life
    {
        int gold = 0;
        bool credited = false;
    };

    void initObjType() override { setObjType(OBJ_TYPE_ITEM); }
    void flyToCounter();

    Life m_life;
};

} // namespace ZQ_Game
