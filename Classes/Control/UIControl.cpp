/*
 * Runs the menus as a scene that is built anew each time the game enters them. init() refreshes
 * the daily data, puts up the main screen and resource bar, opens the requested screen and then
 * decides on login, check-ins and gifts. Afterwards the layers send events to onGameEvent(), which
 * opens further screens or passes requests on; what it does not know goes to BaseControl. Starting
 * a battle ends the scene through leaveFor(). Whether this is the first entry is remembered
 * outside the class, because the object does not survive a battle.
 */
#include "Classes/Control/UIControl.h"

#include "Classes/Control/Context.h"
#include "Classes/Control/LayerFactory.h"
#include "Classes/Control/MissionNames.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/ResHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "engine/scene/Director.h"
#include "platform/services/Analytics.h"
#include "protocol/Messages.h"

namespace ZQ_Game {
namespace {

// By the first stage that is not passed.
constexpr int NEWBIE_GIFT_INTRODUCED_AT = 3;
// Compared with a strict "greater than", so the offers begin when the first unpassed stage is 6.
constexpr int NEWBIE_GIFT_PRESSED_AFTER = 5;

// Per mille.
constexpr int NEWBIE_GIFT_CHANCE_A = 200;
// 800 per mille is four chances in five, against one in five for variant A.
constexpr int NEWBIE_GIFT_CHANCE_B = 800;
constexpr int SWEEP_GIFT_CHANCE = 500;
constexpr int SOLDIER_GIFT_CHANCE = 500;

// Stays false for the rest of the process once the first menu scene is set up, and so tells a
// start of the game from a return from battle.
bool firstEntry = true;

/// Where the chapter map opens after a battle.
int battleToShowOnMap()
{
    const GameData& data = gameData();
    if (!data.getAddNoPassLv())
        return data.getCurStageId();
    // Winning the last stage of the first chapter leads to the first boss stage instead, until the
    // guide step of mask 19 is done.
    if (data.getCurStageId() == STAGES_PER_CHAPTER && !data.getGuideByMask(GUIDE_MASK_19))
        return FIRST_BOSS_STAGE;
    // With 12 as the first unpassed stage the map opens at 12, or at 11 when isPlayBattleFull()
    // holds.
    return data.getNotPassLevelId() - (data.isPlayBattleFull() ? 1 : 0);
}

// Needs both conditions. The stage number alone would match on each return to the menus until that
// stage is passed.
bool justReached(int stage)
{
    return gameData().getNotPassLevelId() == stage && gameData().getAddNoPassLv();
}

/// Variant B offers a gift along with some screens, but never in the middle of a lesson.
bool mayOfferGift()
{
    return gameData().getShowAorB() == VARIANT_B && !gameData().getIntoStory() && !gameData().getIntoGuide();
}

/// The settlement marks the first battle's steps, but the game may have been ended between the win and that.
void catchUpOnFirstSteps()
{
    // With 1 or less the first stage is still ahead, and its steps must stay open. From 2 on they
    // are marked as done, which is repeated on each entry.
    if (gameData().getNotPassLevelId() <= 1)
        return;
    for (const GameGuideMask step : {GUIDE_MASK_01, GUIDE_MASK_02, GUIDE_MASK_03})
        gameData().setGuidedByMask(step);
}

void reportOpenTasks()
{
    std::vector<int> targets;
    // The call fills targets alongside the returned ids, so entry i of one list belongs to entry i
    // of the other.
    const std::vector<int> tasks = gameData().getOpenTaskIdForNow(targets);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        platform::TDCCMission::onBegin(missions::task(tasks[i], targets[i]));
}

} // namespace

bool UIControl::init(eEnterUIParam screen)
{
    if (!BaseControl::init())
        return false;
    // Comes before any layer is opened, so that the screens are built after the daily data has
    // been refreshed.
    gameData().dailyRefreash();
    catchUpOnFirstSteps();
    setIsHandleMsg(true);
    SoundHelper::getInstance()->playBk(SOUND_BACKGROUND_MAIN);

    openLayer(TAG_UI_MAIN);
    // Added directly and not through openLayer(), which keeps the bar off the layer stack: closing
    // the top layer or pressing Back does not reach it.
    if (Node* resourceBar = LayerFactory::create(TAG_UI_RESOURCE_MOD, this))
        addChild(resourceBar);
    jumpOtherLayerWithExitGame(screen);

    if (firstEntry)
        enterFirstTime();
    // Must follow enterFirstTime(), because EVENT_OPEN_CHECKINS is dropped when the login layer is
    // present.
    if (justReached(SIGN_IN_INTRODUCED_AT) && gameData().getCanSign())
        onGameEvent(EVENT_OPEN_CHECKINS, CHECKINS_AFTER_BATTLE);
    if (!firstEntry)
        offerGiftAfterBattle();
    // Cleared only after both tests above. Any earlier, the first entry would also count as a
    // return from battle and could bring up a gift.
    firstEntry = false;

    ResHelper::getInstance()->createSpineAnim(ANIM_TYPE_HERO, gameData().getSelectHeroId());
    ResHelper::getInstance()->createSpineAnim(ANIM_TYPE_SOLDIER, DEFAULT_SOLDIER);
    return true;
}

void UIControl::enterFirstTime()
{
    reportOpenTasks();
    // An id of 0 or less means there is no account yet. Where Weixin login is supported the player
    // is asked, and the function returns without posting MSG_MAIN_READY; otherwise a guest is
    // registered and the message follows.
    if (gameData().getUserId() <= 0) {
        if (gameData().getWeixinLoginSupport()) {
            openLayer(TAG_UI_LOGIN);
            return;
        }
        Ht2pHp::getInstance()->doRegister(proto::THIRD_TYPE_GUEST, "");
    }
    MsgHelper::getInstance()->delayPostNotification(1, MSG_MAIN_READY);
}

void UIControl::offerGiftAfterBattle()
{
    const bool bought = gameData().getIsBuyNewbieGift();
    // Sent before the story check below, so a running story holds back the random offers but not
    // this message.
    if (!bought && justReached(NEWBIE_GIFT_INTRODUCED_AT))
        MsgHelper::getInstance()->delayPostNotification(2, MSG_NEWBIE_CHECK);

    const bool variantA = gameData().getShowAorB() == VARIANT_A;
    if (gameData().getIntoStory())
        return;
    // Without the newbie gift, stage 6 as the first unpassed one gives variant B an offer in four
    // of five returns. Once it is bought, variant B gets the sweep gift in half of them and
    // variant A nothing.
    if (!bought) {
        if (gameData().getNotPassLevelId() > NEWBIE_GIFT_PRESSED_AFTER &&
            Tools::getProbability(variantA ? NEWBIE_GIFT_CHANCE_A : NEWBIE_GIFT_CHANCE_B))
            onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_NEWBIE);
    } else if (!variantA && Tools::getProbability(SWEEP_GIFT_CHANCE)) {
        onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_SWEEP);
    }
}

void UIControl::jumpOtherLayerWithExitGame(eEnterUIParam screen)
{
    switch (screen) {
    // The main screen is already open from init(). A value that matches no case has the same
    // result.
    case ENTER_UI_MAIN: break;
    case ENTER_UI_EQUIPMENT: openLayer(TAG_UI_EQUIPMENT); break;
    case ENTER_UI_BATTLE_MAP: openLayer(TAG_UI_BATTLE, battleToShowOnMap()); break;
    case ENTER_UI_BOUNTY: openLayer(TAG_UI_BOUNTY); break;
    case ENTER_UI_ENDLESS: openLayer(TAG_UI_BATTLE_STATE, STAGE_ENDLESS); break;
    case ENTER_UI_HERO: openLayer(TAG_UI_HERO_INFO); break;
    case ENTER_UI_SOLDIER: openLayer(TAG_UI_SOLDIER); break;
    }
}

void UIControl::handleMsg(MsgData* msg)
{
    if (msg->getType() == MSG_EXIT_CONFIRMED)
        Director::instance().end();
    else
        BaseControl::handleMsg(msg);
}

void UIControl::onGameEvent(eGameEventType type, int param, Ref* obj)
{
    switch (type) {
    case EVENT_START_BATTLE: startBattle(param); break;
    case EVENT_OPEN_STORE:
        openLayer(TAG_UI_STORE);
        if (gameData().getShowAorB() == VARIANT_B)
            onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_GOLD);
        break;
    case EVENT_OPEN_SOLDIER:
        openLayer(TAG_UI_SOLDIER);
        // The gift is opened after the screen, so it is on top of the stack and Back reaches it
        // first. The event falls through to BaseControl, which opens the layer.
        if (mayOfferGift() && Tools::getProbability(SOLDIER_GIFT_CHANCE))
            onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_SOLDIER);
        break;
    case EVENT_OPEN_BATTLE_MAP:
        openLayer(TAG_UI_BATTLE, param);
        if (mayOfferGift())
            onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_SWEEP);
        break;
    case EVENT_OPEN_CHECKINS:
        // Check-ins must not cover the login; the request is dropped, not postponed.
        if (!getChildByTag(TAG_UI_LOGIN))
            openLayer(TAG_UI_CHECKINS, param);
        break;
    case EVENT_OPEN_HERO: openLayer(TAG_UI_HERO_INFO, param); break;
    case EVENT_OPEN_EQUIPMENT: openLayer(TAG_UI_EQUIPMENT, param); break;
    case EVENT_OPEN_BATTLE_STATE: openLayer(TAG_UI_BATTLE_STATE, param); break;
    case EVENT_OPEN_BATTLE_INFO: openLayer(TAG_UI_BATTLE_INFO, param); break;
    case EVENT_OPEN_WAVE_EDITOR: openLayer(TAG_UI_SET_LEVEL_MONSTER); break;
    case EVENT_OPEN_SUMMON: openLayer(TAG_UI_SUMMON); break;
    case EVENT_OPEN_PLAYER_INFO: openLayer(TAG_UI_PLAYER_INFO); break;
    case EVENT_OPEN_BACKPACK: openLayer(TAG_UI_BACKPACK); break;
    case EVENT_OPEN_TASK: openLayer(TAG_UI_TASK); break;
    case EVENT_OPEN_BOUNTY: openLayer(TAG_UI_BOUNTY); break;
    case EVENT_OPEN_EXCHANGE_CODE: openLayer(TAG_UI_EXCHANGE_CODE); break;
    case EVENT_OPEN_DRAW: openLottery(); break;
    case EVENT_EQUIP_LEVEL_UP:
        if (const auto* piece = dynamic_cast<Integer*>(obj))
            requests::levelUpEquipment(param, piece->getValue());
        break;
    case EVENT_FETCH_MAIL: Ht2pHp::getInstance()->doGetMailList(); break;
    case EVENT_RECEIVE_DRAW_AWARD: gameData().receiveDrawAward(); break;
    default: BaseControl::onGameEvent(type, param, obj); break;
    }
}

void UIControl::startBattle(int battleId)
{
    // Comes first so that a second tap neither reports the mission again nor sets the battle up
    // twice.
    if (!leaveFor(CTX_STATE_ENTER_BATTLE_LOADING))
        return;
    platform::TDCCMission::onBegin(missions::battle(battleId));
    // The game type is derived from the id. This finishes within the same call, before the root
    // scene's next update can open the battle's loading screen.
    gameData().InitGameStart(gameTypeOf(battleId), battleId);
}

void UIControl::openLottery()
{
    // An empty period counts as a closed lottery, and the player gets a tip instead of the screen.
    if (Ht2pHp::getInstance()->getLotteryPeriod().empty())
        showTip(TIP_DRAW_CLOSED);
    else
        openLayer(TAG_UI_DRAW);
}

} // namespace ZQ_Game
