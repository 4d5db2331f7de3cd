/*
 * Reports to a script what the game shows and holds: the player's data, the battle, the visible
 * widgets, the journal and a picture of the screen. The handlers read the game's shared objects at
 * the moment of the call and run no frame. Parts that do not exist yet, such as a player before
 * the launch or a battle outside the battle state, come out as JSON null, so a reply keeps the
 * same members throughout. Taking the journal is the one report that changes what the next call
 * gives.
 */
#include "Classes/Control/Context.h"
#include "Classes/GameObject/Building.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SoldierPool.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "tools/driver/Commands.h"
#include "tools/driver/Stage.h"

#include <filesystem>

namespace driver::commands {
namespace {

using namespace ZQ_Game;

// Slots are counted from 1, so describePlayer asks for 1 to 4.
constexpr int SQUAD_SLOTS = 4;

// Takes its container by value because it moves the elements out; callers pass a temporary and
// lose nothing.
template <class Items>
Json arrayOf(Items items)
{
    Json array = Json::array();
    for (auto& item : items)
        array.push(std::move(item));
    return array;
}

Json pixels(std::initializer_list<float> values)
{
    Json array = Json::array();
    for (const float value : values)
        array.push(std::lround(value));
    return array;
}

Json describePlayer()
{
    const GameData& player = gameData();
    Json squad = Json::array();
    for (int slot = 1; slot <= SQUAD_SLOTS; ++slot)
        squad.push(player.getSelectSoldierId(slot));
    return Json::object({
        {"userId", player.getUserId()},
        {"level", player.getCurPlayerLv()},
        {"exp", player.getCurPlayerExp()},
        {"gold", player.getGold()},
        {"vitality", player.getVitality()},
        {"stage", player.getNotPassLevelId()},
        {"guide", player.getGuideResult()},
        {"hero", player.getSelectHeroId()},
        {"squad", squad},
        {"kills", player.getTotalKillMonsterNum()},
    });
}

// The cast is to a reference, so a unit that lacks HpBehavior throws std::bad_cast. Pass only
// kinds of unit that have hit points.
Json describeUnit(const char* kind, const IObject& unit)
{
    return Json::object({
        {"kind", kind},
        {"id", unit.getObjId()},
        {"x", unit.getPositionX()},
        {"hp", dynamic_cast<const HpBehavior&>(unit).getCurHp()},
    });
}

Json describeUnits()
{
    Json units = Json::array();
    // A pool's busy list can also hold units that are inactive or dying, and those are left out.
    // The object type overrides the given kind, so a boss from the monster pool is reported as
    // "boss".
    const auto addLiving = [&units](const BaseObjPool& pool, const char* kind) {
        for (const IObject* unit : pool.getBusyList()) {
            if (unit->getObjState() == OBJ_STATE_ACTIVE && !unit->getIsDying())
                units.push(describeUnit(unit->getObjType() == OBJ_TYPE_BOSS ? "boss" : kind, *unit));
        }
    };
    addLiving(*SoldierPool::getInstance(), "soldier");
    addLiving(*MonsterPool::getInstance(), "monster");
    // The building is listed under the battle's current building id instead of its object id, and
    // without the state test that the pooled units pass.
    if (const Building* building = battle().getCurBuilding())
        units.push(describeUnit("building", *building).set("id", battle().getNowBuildingId()));
    return units;
}

Json describeBattle()
{
    // The state is tested first, so battle() is not asked for a hero outside a battle. Without a
    // hero the whole report is null, and describeUnits does not run.
    const Hero* hero = Context::currentState() == CTX_STATE_BATTLE ? battle().getCurHero() : nullptr;
    if (!hero)
        return {};
    return Json::object({
        {"state", static_cast<int>(battle().getPlatformState())},
        {"target", battle().getAtkBossIndex()},
        {"hero", Json::object({{"x", hero->getPositionX()},
                               {"hp", hero->getCurHp()},
                               {"energy", hero->getCurEnergy()},
                               {"mana", hero->getCurMana()}})},
        {"units", describeUnits()},
    });
}

Json describe(const ShownWidget& shown)
{
    const Rect& rect = shown.rect;
    return Json::object({
        {"layer", shown.layer},
        {"path", shown.path},
        {"kind", shown.widget->getKind()},
        {"rect", pixels({rect.origin.x, rect.origin.y, rect.size.width, rect.size.height})},
        {"text", shown.widget->getText()},
        {"image", shown.widget->getImageName()},
        {"tappable", shown.isTappable()},
    });
}

} // namespace

Reply state(Driver& driver, Arguments& /*arguments*/)
{
    const std::optional<Vec2> finger = guideTarget();
    return accept({
        {"frame", driver.getFrame()},
        {"phase", static_cast<int>(Context::currentState())},
        {"layers", arrayOf(layerNames())},
        {"finger", finger ? pixels({finger->x, finger->y}) : Json()},
        {"player", driver.hasLaunched() ? describePlayer() : Json()},
        {"battle", describeBattle()},
    });
}

Reply widgets(Driver& /*driver*/, Arguments& /*arguments*/)
{
    Json list = Json::array();
    for (const ShownWidget& shown : shownWidgets())
        list.push(describe(shown));
    return accept().set("widgets", std::move(list));
}

Reply journal(Driver& driver, Arguments& /*arguments*/)
{
    Json reply = accept();
    // take empties the journal's list, so each entry is reported once and the next call starts
    // after it.
    reply.set("journal", arrayOf(driver.getJournal().take()));
    return reply;
}

Reply screenshot(Driver& /*driver*/, Arguments& arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    std::error_code ignored;
    // The rest of the line is the path, so it may contain spaces. With an error code, absolute
    // returns an empty path on failure where the other overload would throw.
    const std::string path = std::filesystem::absolute(arguments.takeRest(), ignored);
    return Director::instance().saveScreenshot(path) ? accept() : refuse(fmt::format("cannot save {}", path));
}

} // namespace driver::commands
