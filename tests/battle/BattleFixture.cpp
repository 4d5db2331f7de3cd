/*
 * Brings a game into a battle with known figures and gives tests direct control over its units.
 * enter() starts the game once, puts the test's stage and waves into the tables and waits until
 * the battle runs; leave() goes back to the menu and restores the tables. In between, tests can
 * add units, play on by tapping, or bring down the target or the hero at once. The helpers act on
 * the one battle that is running, so they need enter() or enterAsShipped() first.
 */
#include "tests/battle/BattleFixture.h"

#include "Classes/Control/Context.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Building.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SoldierPool.h"
#include "Classes/View/Game/GameMainScene.h"

namespace ZQ_Game {
namespace {

constexpr float DEADLY = -1e6f;

} // namespace

BattleFixture::BattleFixture()
{
    // Written in the constructor, ahead of the start in prepare(), so the game finds this
    // configuration when it reads its own.
    directory.write("XML/GameConfig.xml", fmt::format(R"(<GameConfig><Row ID="1"
        MoveLowerLimit="180" MoveUpperLimit="240" HeroPos="240" MonBuildingInterval="1400" HeroFreeRegion="420"
        HeroMoveSpeed="4" BuildingBloodTimes="300,100" BigMonsterBloodTimes="300" BigMonsterAttackTimes="150"
        BigMonsterScaleTimes="130" BaseEnergy="100" BaseMana="100" BaseEnergyRecover="150" BaseManaRecover="80"
        BattleBaseTime="{}" BattleStarLevel="40,70" Food="100" FoodRecover="500" ForeverFood="10" ShopCD="3600"
        DrawDiamond="30,270" SkillLevel="0,4,0" HeroDebris="10,20,40,80,160" StarAddition="0,10,20,30,40"
        SoliderHPMax="600" SoliderAtkMax="120"/></GameConfig>)",
                                                      BASE_SECONDS));
}

void BattleFixture::prepare()
{
    // True from the first call on. Later battles in the same test keep the stage, level and
    // vitality that the player has by then.
    if (std::exchange(m_started, true))
        return;
    startInMenus();
    set("stage", 5);
    set("level", 20);
    set("vitality", 50);
}

void BattleFixture::enter(int stage, std::string_view columns, std::string_view waves)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_AppearMInfo>(waves);
    // Weak monsters, unless the test has its own.
    const std::string_view strength =
        columns.find("BaseBlood=") == std::string_view::npos ? R"(BaseBlood="10" BaseAttack="1")" : "";
    XMLReader::loadFromText<XmlInfo_BattleInfo>(
        fmt::format(R"(<Row ID="{}" Vitality="{}" DropGold="{}" {} {}/>)", stage, STAGE_VITALITY, STAGE_GOLD,
                    strength, columns));
    enterAsShipped(stage);
}

void BattleFixture::enterAsShipped(int stage)
{
    run("event {} {}", int(EVENT_START_BATTLE), stage);
    // The battle state alone is not enough, as the platform may still be in its start phase.
    stepUntil(
        [] { return Context::currentState() == CTX_STATE_BATTLE && battleState() > PLATFORM_STATE_START; });
}

void BattleFixture::leave(std::string_view button)
{
    tap(fmt::format("Game_Settlement/{}", button));
    // The tables are reloaded while the battle is being left, so the menu and the next battle no
    // longer see what enter() put in.
    stepUntil([] { return Context::currentState() == CTX_STATE_EXIT_BATTLE_LOADING; }, 5);
    XMLReader::getInstance()->reload(XML_BATTLE_INFO);
    XMLReader::getInstance()->reload(XML_APPEAR_MONSTER);
    stepUntil([] { return Context::currentState() == CTX_STATE_UI; });
    step();
}

Soldier& BattleFixture::callSoldier()
{
    battle().callSoldier(0, false);
    // A unit taken from the pool goes to the end of the busy list, so the last entry is the one
    // just called.
    return *static_cast<Soldier*>(SoldierPool::getInstance()->getBusyList().back().get());
}

Monster& BattleFixture::putMonster(Vec2 position, int id, bool big)
{
    battle().generateMonster(id, position, big);
    return *static_cast<Monster*>(MonsterPool::getInstance()->getBusyList().back().get());
}

std::vector<engine::Json> BattleFixture::units(std::string_view kind)
{
    std::vector<Json> found;
    // Kept in a variable so that it outlives the loop over its items.
    const Json all = state()["battle"]["units"];
    for (const Json& unit : all.items()) {
        if (unit["kind"].stringOr() == kind)
            found.push_back(unit);
    }
    return found;
}

void BattleFixture::fightUntil(const std::function<bool()>& isDone)
{
    // Gives up after 400 rounds of 20 steps, 8000 in all. Taps are left out while the battle is
    // not running, but time still passes.
    for (int round = 0; round < 400 && !isDone(); ++round) {
        if (battle().isRunning()) {
            tapNow("C_Button_Solider1");
            tapNow("C_Button_Skill1");
        }
        step(20);
    }
    // A failure ends only this function, and the calling test goes on.
    ASSERT_TRUE(isDone());
}

void BattleFixture::destroyTarget()
{
    // When no building is left to attack, the boss is the target.
    IObject* target = battle().getCurBuilding();
    if (!target)
        target = battle().getGameMainScene()->getChildByTag<IObject>(TAG_BOSS);
    ASSERT_NE(target, nullptr);
    // Earlier announcements stay in the list, so only a higher count shows that this target has
    // fallen.
    const std::size_t announced = messages(MSG_NEXT_TARGET).size();
    target->addObjHp(DEADLY);
    stepUntil([&] { return messages(MSG_NEXT_TARGET).size() > announced; });
}

void BattleFixture::fellHero()
{
    // A revived hero is invulnerable at first.
    stepUntil([] {
        // Repeated at each step until a blow takes effect and the battle pauses for the offer to
        // revive.
        hero().addObjHp(DEADLY);
        return battleState() == PLATFORM_STATE_PAUSED;
    });
    ASSERT_TRUE(isShown("C_Panel_FH"));
}

void BattleFixture::awaitSettlement()
{
    waitFor("Game_Settlement");
    step(70);
}

} // namespace ZQ_Game
