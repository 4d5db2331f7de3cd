/*
 * Runs one battle as a scene: BaseControl::update() calls driver(), which steps the battle model
 * and then the HUD. Player actions arrive in onGameEvent() and go to the model or to a helper
 * here. Verdicts travel as MSG_BATTLE_OVER messages, so quitting, giving up and messages sent from
 * elsewhere all end in endBattle(), which acts once. That records the result and, after a delay,
 * opens the settlement; EVENT_LEAVE_BATTLE then pops the scene.
 */
#include "Classes/Control/GameControl.h"

#include "Classes/Control/Context.h"
#include "Classes/Control/LayerFactory.h"
#include "Classes/Control/MissionNames.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/View/Game/Game_Settlement.h"
#include "Classes/View/Game/Game_UI.h"
#include "engine/action/Actions.h"
#include "platform/services/Analytics.h"

namespace ZQ_Game {
namespace {

constexpr float SETTLEMENT_DELAY = 1;
/// Seconds in the menus after a win until the save goes to the server.
constexpr float UPLOAD_DELAY = 5;

} // namespace

// This body runs before BaseControl's destructor, so the battle model is destroyed first and the
// pools are emptied after it.
GameControl::~GameControl()
{
    PlatformModel::destroyInstance();
}

bool GameControl::init()
{
    if (!BaseControl::init())
        return false;
    const bool boss = gameData().getCurGameType() == GAME_TYPE_BOSS;
    SoundHelper::getInstance()->playBk(boss ? SOUND_BACKGROUND_GAME2 : SOUND_BACKGROUND_GAME1);
    // Has to happen before the scene enters, because BaseControl::onEnter() looks at the setting
    // once, when it decides whether to subscribe to messages.
    setIsHandleMsg(true);

    // The opening order is the stack order: field, then HUD. endBattle() relies on it when it pops
    // everything above TAG_GAME_UI.
    openLayer(TAG_GAME_MAIN_SCENE);
    openLayer(TAG_GAME_UI);
    m_hud = getChildByTag<Game_UI>(TAG_GAME_UI);
    log::check(m_hud != nullptr);
    return true;
}

void GameControl::driver(float dt)
{
    // The model moves first, so the HUD works on this frame's result and not on the last one's.
    battle().driver(dt);
    if (m_hud)
        m_hud->logic(dt);
}

void GameControl::onGameEvent(eGameEventType type, int param, Ref* obj)
{
    switch (type) {
    case EVENT_PAUSE: pauseBattle(); break;
    case EVENT_RESUME: resumeBattle(); break;
    case EVENT_QUIT_BATTLE: quitBattle(); break;
    case EVENT_GIVE_UP: giveUp(); break;
    case EVENT_LEAVE_BATTLE: leaveBattle(param); break;
    case EVENT_BUY_REVIVE: Ht2pHp::getInstance()->doPay(GAME_CHARGE_SP, CHARGE_REVIVE); break;
    case EVENT_HERO_FORWARD: battle().setHeroState(HERO_STATE_WALK_RIGHT); break;
    case EVENT_HERO_BACK: battle().setHeroState(HERO_STATE_WALK_LEFT); break;
    case EVENT_HERO_STOP: battle().setHeroState(HERO_STATE_STAND); break;
    case EVENT_CALL_SOLDIER:
        // The event needs a Bool object that tells whether the call is free; without one it is
        // ignored.
        if (const auto* free = dynamic_cast<Bool*>(obj))
            battle().callSoldier(param, free->getValue());
        break;
    case EVENT_USE_ENERGY: battle().useEnergyOfHero(param); break;
    case EVENT_USE_SKILL: battle().useSkill(param); break;
    case EVENT_USE_MANA: battle().useManaOfSkill(param); break;
    default: BaseControl::onGameEvent(type, param, obj); break;
    }
}

void GameControl::handleMsg(MsgData* msg)
{
    switch (msg->getType()) {
    // Only the presence of the object marks a quit, not its value: quitBattle() attaches an
    // Integer, giveUp() attaches nothing.
    case MSG_BATTLE_OVER: endBattle(msg->getParam(), msg->getObj() != nullptr); break;
    case MSG_BUILDING_BOOM: battle().setShowBoom(); break;
    case MSG_OFFER_GOLD_GIFT:
        BaseControl::handleMsg(msg);
        // The battle was paused for the offer, and only its popup could end that.
        if (!getChildByTag(TAG_UI_GIFT))
            resumeBattle();
        break;
    default: BaseControl::handleMsg(msg); break;
    }
}

void GameControl::pauseBattle()
{
    if (!battle().isRunning())
        return;
    // The layer must be opened before the state changes, because it receives the state from before
    // the pause as its extension.
    openLayer(TAG_GAME_PAUSE, battle().getPlatformState());
    battle().setPlatformState(PLATFORM_STATE_PAUSED);
}

void GameControl::resumeBattle()
{
    // Only a paused battle is set running again, so a late EVENT_RESUME cannot revive one that is
    // already won or lost.
    if (battle().getPlatformState() == PLATFORM_STATE_PAUSED)
        battle().setPlatformState(PLATFORM_STATE_RUNNING);
}

void GameControl::quitBattle()
{
    if (!battle().isOver())
        postMessage(MSG_BATTLE_OVER, PLATFORM_STATE_LOST, Integer::create(1));
}

void GameControl::giveUp()
{
    // In endless mode a boss index of 1 or more turns giving up into a win, while 0 is a loss. In
    // the other modes giving up is a loss whatever the index.
    const bool passedTarget = battle().getAtkBossIndex() > 0;
    const bool won = gameData().getCurGameType() == GAME_TYPE_ENDLESS && passedTarget;
    postMessage(MSG_BATTLE_OVER, won ? PLATFORM_STATE_WON : PLATFORM_STATE_LOST);
}

void GameControl::leaveBattle(int screen)
{
    // leaveFor() fails on a second request, so the first choice of screen stands. A screen of 0 or
    // less leaves the parameter as it was.
    if (leaveFor(CTX_STATE_EXIT_BATTLE_LOADING) && screen > 0)
        Context::getInstance()->setEnterUIParam(static_cast<eEnterUIParam>(screen));
}

void GameControl::endBattle(int result, bool quit)
{
    // A second verdict, such as the last boss falling after the player gave up, must not pay out again.
    if (std::exchange(m_over, true))
        return;
    if (m_hud) {
        m_hud->closeReviveOffer();
        // Closes what lies above the HUD, such as the pause layer, and keeps the HUD itself
        // because inclusive is false.
        popLayerToTag(TAG_GAME_UI, false);
    }
    SoundHelper& sound = *SoundHelper::getInstance();
    sound.stopBk();
    const std::string mission = missions::battle(gameData().getCurStageId());
    const bool lost = result == PLATFORM_STATE_LOST;
    if (lost) {
        battle().handleGameFailed();
        sound.playEffAsync(SOUND_GAME_LOSE);
        platform::TDCCMission::onFailed(mission, quit ? "quit" : "failed");
    } else if (result == PLATFORM_STATE_WON) {
        battle().handleGameWin();
        sound.playEff(SOUND_GAME_WIN);
        Ht2pHp::getInstance()->setWaitUploadCD(UPLOAD_DELAY);
        platform::TDCCMission::onCompleted(mission);
    }
    // endBattle() has returned by the time the callback runs, so lost and quit are captured by
    // value.
    runAction(act::sequence(act::delay(SETTLEMENT_DELAY), act::call([this, lost, quit] {
                                openLayer(TAG_GAME_SETTLEMENT, lost ? 0 : 1);
                                // The layer is looked up by tag because openLayer() returns
                                // nothing, and it may be null if the layer could not be built.
                                if (auto* settlement = getChildByTag<Game_Settlement>(TAG_GAME_SETTLEMENT);
                                    settlement && lost && quit)
                                    settlement->showRetreat();
                            })));
}

} // namespace ZQ_Game
