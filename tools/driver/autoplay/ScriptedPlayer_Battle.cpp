#include "engine/base/ParseNumber.h"
#include "tools/driver/Driver.h"
#include "tools/driver/autoplay/ScriptedPlayer.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace driver::autoplay {
namespace {

constexpr std::string_view HUD = "Game_UI";
constexpr int SQUAD_SLOTS = 4;
constexpr std::array SKILL_BUTTONS = {"C_Button_Skill1", "C_Button_Skill3"};
/// The hero fights whatever comes this close, and holds its ground there.
constexpr float ENGAGE_DISTANCE = 180;
/// A skill is worth its mana on an enemy this close.
constexpr float SKILL_REACH = 420;
/// The hero walks behind the front of its soldiers.
constexpr float BEHIND_THE_FRONT = 60;
/// How long it plays the endless battle if nothing ends it sooner: a minute.
constexpr std::int64_t ENDLESS_FRAMES = std::int64_t{60} * 60;
/// A player's glance between touches in a battle, a third of a second.
constexpr int FRAMES_TO_WATCH = 20;
/// With less life than this share of its most, the hero falls back.
constexpr float RETREAT_SHARE = 0.35f;

bool isEnemy(const SeenUnit& unit)
{
    return unit.kind != "soldier";
}

/// How far ahead of the hero the nearest enemy is; infinite when there is none.
float nearestEnemy(const SeenBattle& battle)
{
    float nearest = std::numeric_limits<float>::infinity();
    for (const SeenUnit& unit : battle.units) {
        if (isEnemy(unit))
            nearest = std::min(nearest, std::abs(unit.x - battle.heroX));
    }
    return nearest;
}

std::optional<float> frontSoldier(const SeenBattle& battle)
{
    std::optional<float> front;
    for (const SeenUnit& unit : battle.units) {
        if (!isEnemy(unit))
            front = std::max(front.value_or(unit.x), unit.x);
    }
    return front;
}

/// The energy or mana that a button's label says it costs.
std::optional<int> costOf(const Sight& sight, const SeenWidget& button)
{
    for (const SeenWidget* label : sight.findAll(HUD, "C_AtlasLabel_Energy", false)) {
        if (label->path.starts_with(button.path + "/"))
            return engine::parseNumber<int>(label->text);
    }
    return std::nullopt;
}

} // namespace

void ScriptedPlayer::fight(const Sight& sight)
{
    m_inSettlement = false;
    if (const SeenWidget* title = sight.find(HUD, "Panel_Stage/C_Label_Stage", false))
        m_battleTitle = title->text;
    if (const SeenWidget* decline = sight.find(HUD, "C_Panel_FH/C_Button_Close")) {
        letGo();
        return tap(*decline);
    }
    if (!sight.battle())
        return wait(FRAMES_TO_LOOK);
    const SeenBattle& battle = *sight.battle();
    if (!m_heroStartX) {
        m_heroStartX = battle.heroX;
        m_battleBegan = m_driver.getFrame();
    }
    const bool hadEnough = m_options.stage == ENDLESS && m_driver.getFrame() - m_battleBegan > ENDLESS_FRAMES;
    if (hadEnough) {
        // No clock ends the endless battle: after a while the player has seen enough, and leaves.
        letGo();
        if (const SeenWidget* pause = sight.find(HUD, "C_Button_Pause"))
            return tap(*pause);
        fmt::print(stderr, "autoplay: no way out of the endless battle at frame {}\n", m_driver.getFrame());
    }
    m_heroFullHp = std::max(m_heroFullHp, battle.heroHp);
    if (summon(sight, battle) || cast(sight, battle))
        return;
    walk(sight, battle);
    wait(FRAMES_TO_WATCH);
}

bool ScriptedPlayer::summon(const Sight& sight, const SeenBattle& battle)
{
    const SeenWidget* dearest = nullptr;
    int dearestCost = -1;
    for (int slot = 1; slot <= SQUAD_SLOTS; ++slot) {
        const SeenWidget* button = sight.find(HUD, fmt::format("C_Button_Solider{}", slot));
        const std::optional<int> cost = button ? costOf(sight, *button) : std::nullopt;
        if (cost && *cost <= battle.energy && *cost > dearestCost) {
            dearest = button;
            dearestCost = *cost;
        }
    }
    if (dearest)
        tap(*dearest);
    return dearest != nullptr;
}

bool ScriptedPlayer::cast(const Sight& sight, const SeenBattle& battle)
{
    if (nearestEnemy(battle) > SKILL_REACH)
        return false;
    for (const char* name : SKILL_BUTTONS) {
        const SeenWidget* button = sight.find(HUD, name);
        const std::optional<int> cost = button ? costOf(sight, *button) : std::nullopt;
        if (cost && *cost > 0 && *cost <= battle.mana)
            return tap(*button), true;
    }
    return false;
}

void ScriptedPlayer::walk(const Sight& sight, const SeenBattle& battle)
{
    const bool hurt = battle.heroHp < m_heroFullHp * RETREAT_SHARE;
    const float enemy = nearestEnemy(battle);
    const std::optional<float> front = frontSoldier(battle);
    int direction = 0;
    if (hurt && battle.heroX > *m_heroStartX)
        direction = -1;
    else if (!hurt && enemy > ENGAGE_DISTANCE && front && battle.heroX < *front - BEHIND_THE_FRONT)
        direction = 1;
    if (direction == m_walking)
        return;
    letGo();
    const SeenWidget* button = sight.find(HUD, direction > 0 ? "C_Button_MoveForward" : "C_Button_MoveBack");
    if (direction == 0 || !button)
        return;
    const engine::Vec2 point = button->centre();
    m_driver.execute(fmt::format("press {} {}", std::lround(point.x), std::lround(point.y)));
    m_walking = direction;
}

void ScriptedPlayer::letGo()
{
    if (m_walking != 0)
        m_driver.execute("release");
    m_walking = 0;
}

} // namespace driver::autoplay
