/*
 * Dispatches the messages common to the running controls: handleMsg picks a helper by message
 * type, and the helper opens a layer, changes game data or posts a further message. Replies from
 * Java carry JSON in the message's object, while replies from the server bring just an action
 * number. The touch blocker and the tip layers are tracked by tag among the scene's children, so
 * no pointers to them are kept here.
 */
#include "Classes/Control/MissionNames.h"
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/BaseClass/View/ScreenCover.h"
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/View/UI/UI_DynamicTips.h"
#include "engine/scene/Director.h"
#include "platform/services/Analytics.h"
#include "protocol/Forward.h"
#include "protocol/general.pb.h"

namespace ZQ_Game {
namespace {

// Tips own the tags from TAG_DYNAMIC_TIPS up to this one, and showTipLayer turns away a tip whose
// tag would lie beyond it.
constexpr int LAST_TIP_TAG = 99999;
constexpr int TOUCH_BLOCKER_Z = 10000;

} // namespace

void BaseControl::handleMsg(MsgData* msg)
{
    switch (msg->getType()) {
    case MSG_JNI: handleJavaMsg(*msg); break;
    case MSG_END_GAME: Director::instance().end(); break;
    case MSG_SHOW_TIP:
    case MSG_SHOW_TIP_STAY:
        showTipLayer(*msg);
        // The same parameter is used twice: it names the tip to show, and, if the tip reports a
        // shortage, the offer to open with it.
        offerHelpFor(msg->getParam());
        break;
    case MSG_OFFER_GOLD_GIFT: onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_GOLD); break;
    case MSG_HTTP_SUCCESS: handleServerReply(msg->getParam()); break;
    case MSG_ACCOUNT_FOUND: openLayer(TAG_UI_ACCOUNT_FOUND); break;
    case MSG_PLAYER_LEVEL_UP: showLevelUp(msg->getParam()); break;
    case MSG_START_STORY: startStory(msg->getParam()); break;
    case MSG_BLOCK_TOUCH: blockTouches(); break;
    case MSG_UNBLOCK_TOUCH: removeChildByTag(TAG_TOUCH_BLOCKER); break;
    default: break;
    }
}

void BaseControl::handleJavaMsg(const MsgData& msg)
{
    // A null object, or one of another type, gives null here, and the message is dropped.
    const auto* javaMsg = dynamic_cast<JniMsg*>(msg.getObj());
    if (!javaMsg)
        return;
    const Json& data = javaMsg->getData();
    switch (msg.getParam()) {
    case JNI_MSG_PAY:
        // The callback runs only if the reply holds an integer; a missing or malformed result is
        // ignored.
        if (const auto result = data["Result"].asInt())
            KDJH::getInstance()->SqbCallback(*result);
        break;
    case JNI_MSG_MORE_GAME_SUPPORT:
        if (const auto supported = data["more_game_support"].asBool()) {
            // Stored before the message is posted, so that whoever answers it reads the new value.
            gameData().setShowMoreGame(*supported);
            postMessage(MSG_MORE_GAME_CHANGED);
        }
        break;
    case JNI_MSG_EXIT_RESULT:
        if (data["Result"].boolOr(false))
            postMessage(MSG_EXIT_CONFIRMED);
        break;
    default: break;
    }
}

void BaseControl::handleServerReply(int action)
{
    switch (action) {
    case proto::MAIL_BOX:
        // Only the top of the stack is checked; a mailbox lying under another layer still goes
        // through openLayer.
        if (getTopLayerTag() != TAG_UI_MAILBOX)
            openLayer(TAG_UI_MAILBOX);
        break;
    case proto::ACTIVITY: openLayer(TAG_UI_ACTIVITY); break;
    case proto::CHARGE_POINT:
        // The battle is paused before the recharge layer covers it, and only while a game type is
        // set.
        if (gameData().getCurGameType() != GAME_TYPE_NONE)
            battle().setPlatformState(PLATFORM_STATE_PAUSED);
        openLayer(TAG_UI_RECHARGE);
        break;
    default: break;
    }
}

// Gives each tip its own tag, so tip 3 lives at TAG_DYNAMIC_TIPS + 3. A repeat finds its layer and
// updates it, while different tips can be up together.
void BaseControl::showTipLayer(const MsgData& msg)
{
    const int tip = msg.getParam();
    if (!log::check(tip >= 0 && tip <= LAST_TIP_TAG - TAG_DYNAMIC_TIPS))
        return;
    const int tag = TAG_DYNAMIC_TIPS + tip;
    const int number = Integer::valueOf(msg.getObj());
    const auto effect = msg.getType() == MSG_SHOW_TIP ? TIPS_EFFECT_FADE : TIPS_EFFECT_STAY;
    if (auto* shown = getChildByTag<UI_DynamicTips>(tag)) {
        // An identical repeat leaves the layer as it is instead of setting it up again.
        if (shown->getShowTip() != tip || shown->getShowNum() != number || shown->getTipState() != effect)
            shown->setShowTipInfo(tip, number, effect);
    } else if (auto* layer = UI_DynamicTips::create(this)) {
        layer->setShowTipInfo(tip, number, effect);
        layer->setTag(tag);
        addChild(layer);
    }
}

// Goes through onGameEvent, which is virtual, so a derived control can answer the offer before the
// common handling does.
void BaseControl::offerHelpFor(int tip)
{
    switch (tip) {
    case TIP_NO_VITALITY: onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_VITALITY); break;
    case TIP_NO_EXP_ITEM: onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_EXP_ITEM); break;
    case TIP_NO_GOLD: onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_GOLD); break;
    case TIP_NO_DIAMOND: onGameEvent(EVENT_OPEN_RECHARGE, 0); break;
    default: break;
    }
}

void BaseControl::showLevelUp(int oldLevel)
{
    // The parameter goes only to the layer. The level reported here is read from the game data,
    // which must already hold the new one.
    platform::TDCCAccount::setAccount(std::to_string(gameData().getUserId()))
        ->setLevel(gameData().getCurPlayerLv());
    openLayer(TAG_UI_PLAYER_LV_UP, oldLevel);
}

void BaseControl::startStory(int story)
{
    // Left in place, the blocker would lie over the story and take the touches meant for it.
    removeChildByTag(TAG_TOUCH_BLOCKER);
    // A guide that ended between the trigger and now has cleared the flag, and a story shown without it could
    // never be closed.
    gameData().setIntoStory(true);
    platform::TDCCMission::onBegin(missions::story(story));
    openLayer(TAG_NEW_PLAYER, story);
}

void BaseControl::blockTouches()
{
    // A second blocker would outlast the message that lifts the first.
    if (getChildByTag(TAG_TOUCH_BLOCKER))
        return;
    auto* blocker = make<ScreenCover>();
    blocker->setTouchEnabled(true);
    // Added straight to the scene and not pushed, so the layer stack does not count it.
    addChild(blocker, TOUCH_BLOCKER_Z, TAG_TOUCH_BLOCKER);
}

} // namespace ZQ_Game
