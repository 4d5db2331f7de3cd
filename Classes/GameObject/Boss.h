#pragma once

#include "Classes/GameObject/Monster.h"

namespace ZQ_Game {

/// A monster that is one of the stage's targets: its death moves the battle on to the next, or wins it.
class Boss final : public Monster
{
public:
    /// From the boss's id or its number. Null when it has no row.
    static Boss* create(int id) { return makeInitialised<Boss>(id); }
    bool init(int id);

    float getHpPercent() const { return 100; }

private:
    void initObjType() override { setObjType(OBJ_TYPE_BOSS); }
    void onKilled() override;
    void onDeathEvent(RigEvent event) override;
};

} // namespace ZQ_Game
