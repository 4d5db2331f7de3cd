/*
 * Stands in for the enemy buildings of a battle, one after another. Dying takes two steps: onDied
 * marks the building destroyed and has the model move the background, and onUpdate waits for the
 * model to end that phase before it explodes and asks for the next target. If none is left, the
 * battle is won after a short delay. setNewHp clears the marks of both steps for the next
 * building.
 */
#include "Classes/GameObject/Building.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XmlTables/BattleTables.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "engine/action/Actions.h"

#include <array>

namespace ZQ_Game {
namespace {

/// By action: the hut, the tower, the fortress and the vault.
constexpr std::array<float, 4> BAR_HEIGHTS = {200, 330, 330, 200};
/// The endless mode takes this entry of the multipliers for every building.
constexpr int ENDLESS_MULTIPLIER = 1;
constexpr float VICTORY_DELAY_SECONDS = 2;

int hitPointsOf(int targetIndex)
{
    const bool endless = gameData().getCurGameType() == GAME_TYPE_ENDLESS;
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    const XmlInfo_BattleInfo* stage = battle().getCurBattleXmlInfo();
    // The stage row is needed only outside the endless mode, which has its own base. The list must
    // not be empty, since its size less one would wrap round below.
    if (!log::check(config && !config->getBuildingBloodTimes().empty() && (endless || stage)))
        return 0;
    const auto& multipliers = config->getBuildingBloodTimes();
    // Targets beyond the list share its last multiplier: with three entries, target 5 takes entry
    // 2.
    const auto index =
        std::min<std::size_t>(endless ? ENDLESS_MULTIPLIER : targetIndex, multipliers.size() - 1);
    return percentOf(endless ? battle().getBaseBloodForChangeToWer() : stage->getBaseBlood(),
                     multipliers[index]);
}

} // namespace

bool Building::init(int animId)
{
    IAnimObject::init(ANIM_TYPE_BUILDING, animId);
    setCanChangeBody(false);
    setAnchorPoint({0.5f, 0});
    setNewHp(0, true);
    scheduleUpdate();
    return true;
}

void Building::setNewHp(int targetIndex, bool first)
{
    if (first)
        initHpInfo("Game_Haemal_Boss_00.png", "Game_Haemal_Boss_01.png", hitPointsOf(targetIndex));
    else
        resetHp(hitPointsOf(targetIndex));
    const int action = getActionId();
    resetHpPos(action >= 0 && action < std::ssize(BAR_HEIGHTS) ? BAR_HEIGHTS[action] : 0);
    // What burned or slowed the last building does not carry over to the next.
    dropSkills();
    removeChildByTag(TAG_LASTING_DAMAGE);
    m_destroyed = false;
    setIsDying(false);
}

void Building::addObjHp(float delta)
{
    if (getIsDying())
        return;
    addHp(delta);
    IObject::setCurHp(delta, false);
    addHitAnim();
    setDropGold(delta);
    playHitSound();
    showAtkedAction();
}

void Building::setDropGold(float delta)
{
    PlatformModel& model = battle();
    const XmlInfo_BattleInfo* stage = model.getCurBattleXmlInfo();
    if (!model.getIsGoldBattle() || !stage || getMaxHp() < 1)
        return;
    // A hit's delta is negative, hence the minus sign: 500 gold, a hit of -20 and 1000 hit points
    // give 10. The cast drops fractions, so a share of 0.9 counts as 0.
    const double share = -static_cast<double>(stage->getDropGold()) * delta / getMaxHp();
    model.callDropGold(1, getPosition(), saturate(static_cast<std::int64_t>(share)));
}

void Building::onDied()
{
    // Testing and marking in one step makes a second call before the explosion do nothing.
    if (getIsDying() || std::exchange(m_destroyed, true))
        return;
    PlatformModel& model = battle();
    // onUpdate holds the explosion back for as long as this is set.
    model.setIsBuildingDie(true);
    model.moveBgForBuildingDie();
    if (model.getNowBossId() == 0 && model.isAppearAllBossBuilding(model.getAtkBossIndex() + 1))
        postMessage(MSG_HIDE_PAUSE);
}

void Building::onUpdate(float dt)
{
    // A standing building takes its burns and the like as a monster does, while the battle runs.
    if (!m_destroyed && !getIsDying() && battle().isRunning())
        IObject::onUpdate(dt);
    // The explosion hides the building but leaves it marked destroyed, so the visibility test
    // keeps it from exploding again in the next frame.
    if (!m_destroyed || battle().getIsBuildingDie() || !isVisible())
        return;
    postMessage(MSG_BUILDING_BOOM, NO_PARAM, this);
    setVisible(false);
    setIsDying(true);
    if (battle().setAppearBossOrBuildingToNext(DIED_OBJ_BUILDING) || battle().isOver())
        return;
    runAction(act::sequence(act::delay(VICTORY_DELAY_SECONDS), act::call([this] {
                                setObjState(OBJ_STATE_IDLE);
                                m_destroyed = false;
                                // The battle may have ended in another way during the delay.
                                if (!battle().isOver())
                                    postMessage(MSG_BATTLE_OVER, PLATFORM_STATE_WON);
                            })));
}

} // namespace ZQ_Game
