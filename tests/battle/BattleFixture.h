#pragma once

#include "Classes/Core/GameEventType.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/GameObject/Monster.h"
#include "Classes/GameObject/Soldier.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "tests/support/GameTest.h"

namespace ZQ_Game {

/// The real game with stages, waves and constants of the test's own, so that balancing changes no test.
class BattleFixture : public GameTest
{
protected:
    static constexpr int BASE_SECONDS = 60;
    static constexpr int STAGE_VITALITY = 6;
    static constexpr int STAGE_GOLD = 500;
    /// One weak monster, and then peace.
    static constexpr const char* QUIET_WAVES =
        R"(<Row ID="1" EnemyDispatch="10100" StartInterva="99999" MinInterval="99999"/>)";
    /// No waves at all: the field holds only what the test puts on it.
    static constexpr const char* NO_WAVES = R"(<Row ID="1" EnemyDispatch="0"/>)";

    BattleFixture();

    /// Starts the game, unless it runs, as a player who is beyond every lesson.
    void prepare();
    /// Enters a stage that has those columns beside the usual ones, and runs to the battle's first frame.
    void enter(int stage, std::string_view columns = R"(BuildingID="1")",
               std::string_view waves = QUIET_WAVES);
    void enterAsShipped(int stage);
    /// Taps a button of the settlement, and runs until the menus are back.
    void leave(std::string_view button);

    static Hero& hero() { return *battle().getCurHero(); }
    /// A soldier of the squad's first slot, just come onto the field.
    static Soldier& callSoldier();
    static Monster& putMonster(Vec2 position, int id = 1, bool big = false);
    static float laneY() { return static_cast<float>(battle().getCenterY()); }
    static ePlatfromState battleState() { return battle().getPlatformState(); }
    /// The living units of a kind, as the driver names them.
    std::vector<Json> units(std::string_view kind);
    std::string clockText() const { return text("C_AtlasLabel_M") + ":" + text("C_AtlasLabel_S"); }

    /// Calls soldiers and casts the first skill, by touches.
    void fightUntil(const std::function<bool()>& isDone);
    /// Destroys the building, or else the boss, and runs until the next target is there.
    void destroyTarget();
    /// Runs until the revive is on offer.
    void fellHero();
    void awaitSettlement();

private:
    bool m_started = false;
};

} // namespace ZQ_Game
