/*
 * Builds the main menu and keeps it current. Building sets the red dots, the locked look of the
 * feature buttons, the touch handlers and the player's header, then triggers the stories that are
 * due. After that handleMsg() drives the screen: messages about the player, soldiers, heroes,
 * tasks and sign-in refresh just the part they concern, and the guide's messages are passed on to
 * the methods for features and lessons. The values shown are read from the shared GameData at each
 * refresh, not cached here.
 */
#include "Classes/View/UI/UI_Main.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "engine/action/Actions.h"

namespace ZQ_Game {
namespace {

/// By the first stage that is not passed.
constexpr int NEWBIE_BUTTON_SHOWN_AFTER = 5;

} // namespace

void UI_Main::onInitFinish()
{
    setIsHandleMsg(true);
    setHitLable();
    setOpenState();
    bindFeatures();
    bindPlainButtons();
    setHeroInfo();
    animate();
    triggerStoriesAtBuild();

    const GameData& player = gameData();
    // The summons' notice is posted at once, before this screen listens.
    if (player.getIntoStory() && player.getNowStoryID() == GUIDE_MASK_10)
        showNotice(TAG_UI_SUMMON);
    // The stage must be above the limit, so a player whose first unpassed stage is 5 does not see
    // the button yet and one at 6 does, unless the gift is bought.
    setWidgetVisible("C_Button_NewPlayer",
                     player.getNotPassLevelId() > NEWBIE_BUTTON_SHOWN_AFTER && !player.getIsBuyNewbieGift());
    setWidgetVisible("C_Button_Recharge", false);
    setWidgetVisible("C_Image_Vip", false);
    setWidgetVisible("C_Button_MoreGame", player.getShowMoreGame());
}

// These buttons carry no stage check and no lesson, so a touch sends its event directly instead of
// going through openFeature().
void UI_Main::bindPlainButtons()
{
    bindWdgTouchEvent("C_Button_Gold", EVENT_OPEN_GIFT, CHARGE_GIFT_GOLD);
    bindWdgTouchEvent("C_Button_Vit", EVENT_OPEN_GIFT, CHARGE_GIFT_VITALITY);
    bindWdgTouchEvent("C_Button_NewPlayer", EVENT_OPEN_GIFT, CHARGE_GIFT_NEWBIE);
    bindWdgTouchEvent("C_Button_PlayerInfo", EVENT_OPEN_PLAYER_INFO, NO_PARAM);
    bindWdgTouchEvent("C_Image_Name", EVENT_OPEN_PLAYER_INFO, NO_PARAM);
    bindWdgTouchEvent("C_Button_Checkins", EVENT_OPEN_CHECKINS, NO_PARAM);
    bindWdgTouchEvent("C_Button_Skin", EVENT_OPEN_EXCHANGE_CODE, NO_PARAM);
    bindWdgTouchEvent("C_Button_Activity", EVENT_OPEN_DRAW, NO_PARAM);
    bindWdgTouchEvent("C_Button_Bag", EVENT_OPEN_BACKPACK, NO_PARAM);
    bindTouchEventListener("C_Button_MoreGame", [] { JniMsg::SendMsg(JNI_MSG_MORE_GAME); });
    bindTouchEventListener("C_Panel_New", [this] { closeNotice(); });
}

void UI_Main::animate()
{
    bindWdgAction("C_Image_Light1", spinForever(2.5f));
    bindWdgAction("C_Image_Light2", spinForever(2.5f));
    bindWdgAction("Image_191", spinForever(1.5f));
    // The two moves cancel out, 5 up and 5 down over 3 seconds, so the button does not drift
    // however long the loop runs.
    bindWdgAction("C_Button_Battle",
                  act::forever(act::sequence(act::moveBy(1.5f, {0, 5}), act::moveBy(1.5f, {0, -5}))));
    playActionByName("Camp");
}

// Runs at build and again when the player or the total money changes, so it must stay repeatable.
void UI_Main::setHeroInfo()
{
    const GameData& player = gameData();
    setImage("C_Button_PlayerInfo/C_Image_Hero", heroAvatarPicture(player.getSelectHeroId()));
    setTextAtlas("C_Button_PlayerInfo/C_AtlasLabel_Level", player.getCurPlayerLv());
    setTextAtlas("C_Button_PlayerInfo/C_AtlasLabel_VIP", player.getPlayerVipLv());
    setText("C_Image_Name/C_Label_Name", player.getUserName());
}

// Sets four dots from the model at once; handleMsg() also updates them singly when just one of
// them can have changed.
void UI_Main::setHitLable()
{
    showHint("C_Button_Checkins", gameData().getCanSign());
    showHint("C_Button_Mission", gameData().getTaskHitState());
    showHint("C_Button_Solider", gameData().getSoldierHitState());
    showHint("C_Button_Hero", gameData().getHeroHitState());
}

void UI_Main::showHint(std::string_view button, bool shown)
{
    setWidgetVisible({button, "C_Image_Hint"}, shown);
}

// Opens the check-in screen unasked, so it holds back during a story or a guide, and until the
// first stage is passed: the first unpassed stage must be 2 or later.
void UI_Main::offerSignIn()
{
    const GameData& player = gameData();
    if (!player.getIntoStory() && !player.getIntoGuide() && player.getCanSign() &&
        player.getNotPassLevelId() > 1)
        sendEvent(EVENT_OPEN_CHECKINS);
}

void UI_Main::handleKeyBack()
{
    JniMsg::SendMsg(JNI_MSG_EXIT_DIALOG);
}

bool UI_Main::handleMsg(MsgData* msg)
{
    GameData& player = gameData();
    switch (msg->getType()) {
    case MSG_PAY_SUCCESS:
        if (msg->getParam() == CHARGE_GIFT_NEWBIE)
            setWidgetVisible("C_Button_NewPlayer", false);
        break;
    case MSG_SIGN_STATE_CHANGED:
        // The dot is refreshed whether or not the check-in screen is then offered.
        setHitLable();
        offerSignIn();
        break;
    case MSG_CHARGE_LIST_UPDATED:
        setWidgetVisible("C_Button_NewPlayer",
                         !player.getIsBuyNewbieGift() &&
                             Ht2pHp::getInstance()->findChargePoint(CHARGE_GIFT_NEWBIE));
        break;
    case MSG_NEWBIE_CHECK:
        if (!player.getIsBuyNewbieGift()) {
            player.setToNextStory(true);
            sendEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_NEWBIE);
        }
        break;
    case MSG_MORE_GAME_CHANGED:
    case MSG_MAIN_REFRESH: break;
    case MSG_PLAYER_CHANGED:
    case MSG_TOTAL_MONEY_CHANGED: setHeroInfo(); break;
    case MSG_SOLDIER_UNLOCKED: showHint("C_Button_Solider", player.getSoldierHitState()); break;
    case MSG_HERO_STAR_UP:
    case MSG_HERO_ADDED: showHint("C_Button_Hero", player.getHeroHitState()); break;
    case MSG_SIGNED_IN: showHint("C_Button_Checkins", false); break;
    case MSG_TASK_CHANGED:
    case MSG_TASK_REWARDED: showHint("C_Button_Mission", player.getTaskHitState()); break;
    // UI_Login posts this when its leaving animation has ended, which releases the stories held
    // back on the first build.
    case MSG_MAIN_READY: triggerStoriesWhenReady(); break;
    case MSG_START_GUIDE: startOwnGuide(msg->getParam()); break;
    case MSG_END_GUIDE: endGuide(); break;
    case MSG_FEATURE_OPENED: showNotice(msg->getParam()); break;
    // A message listed above counts as handled even if its condition left nothing to do, such as
    // payment for a different gift.
    default: return false;
    }
    return true;
}

} // namespace ZQ_Game
