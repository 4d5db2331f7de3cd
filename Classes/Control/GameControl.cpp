#include "Classes/Control/GameControl.h"

#include "Classes/Control/Context.h"
#include "Classes/Control/LayerFactory.h"
#include "Classes/Control/MissionNames.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformState.h"
#include "engine/action/Actions.h"
#include "platform/services/Analytics.h"

namespace ZQ_Game {
namespace {

constexpr float SETTLEMENT_DELAY = 1;
/// Seconds in the menus after a win until the save goes to the server.
constexpr float UPLOAD_DELAY = 5;

// TODO(wire): PlatformModel& model() { return *PlatformModel::getInstance(); }

ePlatfromState battleState()
{
    return PLATFORM_STATE_RUNNING; // TODO(wire): model().getPlatformState()
}

} // namespace

GameControl::~GameControl()
{
    // TODO(wire): PlatformModel::destroyInstance();
}

bool GameControl::init()
{
    if (!BaseControl::init())
        return false;
    const bool boss = gameData().getCurGameType() == GAME_TYPE_BOSS;
    SoundHelper::getInstance()->playBk(boss ? SOUND_BACKGROUND_GAME2 : SOUND_BACKGROUND_GAME1);
    setIsHandleMsg(true);

    openLayer(TAG_GAME_MAIN_SCENE);
    openLayer(TAG_GAME_UI);
    m_hud = getChildByTag(TAG_GAME_UI);
    log::check(m_hud != nullptr);
    return true;
}

void GameControl::driver([[maybe_unused]] float dt)
{
    // TODO(wire): model().driver(dt);

    // TODO(wire): if (m_hud) static_cast<Game_UI*>(m_hud.get())->logic(dt);
}

void GameControl::onGameEvent(eGameEventType type, int param, Ref* obj)
{
    switch (type) {
    case EVENT_PAUSE: pauseBattle(); break;
    case EVENT_RESUME: break; // TODO(wire): model().setPlatformState(PLATFORM_STATE_RUNNING)
    case EVENT_QUIT_BATTLE: quitBattle(); break;
    case EVENT_GIVE_UP: giveUp(); break;
    case EVENT_LEAVE_BATTLE: leaveBattle(param); break;
    case EVENT_BUY_REVIVE: Ht2pHp::getInstance()->doPay(GAME_CHARGE_SP, CHARGE_REVIVE); break;
    // TODO(wire): case EVENT_HERO_FORWARD: model().setHeroState(1: walk right); break;
    // case EVENT_HERO_BACK: model().setHeroState(2: walk left); break;
    // case EVENT_HERO_STOP: model().setHeroState(0: stand); break;
    // case EVENT_CALL_SOLDIER:
    //     if (const auto* free = dynamic_cast<Bool*>(obj))
    //         model().callSoldier(param, free->getValue());
    //     break;
    // case EVENT_USE_ENERGY: model().useEnergyOfHero(param); break;
    // case EVENT_USE_SKILL: model().useSkill(param); break;
    // case EVENT_USE_MANA: model().useManaOfSkill(param); break;
    default: BaseControl::onGameEvent(type, param, obj); break;
    }
}

void GameControl::handleMsg(MsgData* msg)
{
    switch (msg->getType()) {
    case MSG_BATTLE_OVER: endBattle(msg->getParam(), msg->getObj() != nullptr); break;
    // TODO(wire): case MSG_BUILDING_BOOM: model().setShowBoom(); break;
    default: BaseControl::handleMsg(msg); break;
    }
}

void GameControl::pauseBattle()
{
    if (battleState() != PLATFORM_STATE_RUNNING)
        return;
    openLayer(TAG_GAME_PAUSE, battleState());
    // TODO(wire): model().setPlatformState(PLATFORM_STATE_PAUSED);
}

void GameControl::quitBattle()
{
    if (battleState() != PLATFORM_STATE_WON && battleState() != PLATFORM_STATE_LOST)
        postMessage(MSG_BATTLE_OVER, PLATFORM_STATE_LOST, Integer::create(1));
}

void GameControl::giveUp()
{
    const bool passedTarget = false; // TODO(wire): model().getAtkBossIndex() > 0
    const bool won = gameData().getCurGameType() == GAME_TYPE_ENDLESS && passedTarget;
    postMessage(MSG_BATTLE_OVER, won ? PLATFORM_STATE_WON : PLATFORM_STATE_LOST);
}

void GameControl::leaveBattle(int screen)
{
    if (leaveFor(CTX_STATE_EXIT_BATTLE_LOADING) && screen > 0)
        Context::getInstance()->setEnterUIParam(static_cast<eEnterUIParam>(screen));
}

void GameControl::endBattle(int result, bool quit)
{
    // A second verdict, such as the last boss falling after the player gave up, must not pay out again.
    if (std::exchange(m_over, true))
        return;
    SoundHelper& sound = *SoundHelper::getInstance();
    sound.stopBk();
    const std::string mission = missions::battle(gameData().getCurStageId());
    const bool lost = result == PLATFORM_STATE_LOST;
    if (lost) {
        // TODO(wire): model().handleGameFailed();
        sound.playEffAsync(SOUND_GAME_LOSE);
        platform::TDCCMission::onFailed(mission, quit ? "quit" : "failed");
    } else if (result == PLATFORM_STATE_WON) {
        // TODO(wire): model().handleGameWin();
        sound.playEff(SOUND_GAME_WIN);
        Ht2pHp::getInstance()->setWaitUploadCD(UPLOAD_DELAY);
        platform::TDCCMission::onCompleted(mission);
    }
    runAction(act::sequence(act::delay(SETTLEMENT_DELAY),
                            act::call([this, lost] { openLayer(TAG_GAME_SETTLEMENT, lost ? 0 : 1); })));
}

} // namespace ZQ_Game
