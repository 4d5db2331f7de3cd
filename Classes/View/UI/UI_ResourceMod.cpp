/*
 * Shows the player's gold and vitality and redraws whichever of them MSG_CONSUME_CHANGED names in
 * its parameter. The buttons change nothing here themselves; they send events that ask for a gift
 * or purchase to be opened.
 */
#include "Classes/View/UI/UI_ResourceMod.h"

#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/Common/Controls.h"

namespace ZQ_Game {

void UI_ResourceMod::onInitFinish()
{
    setIsHandleMsg(true);
    bindTouchEventListener("C_Button_BuyGold", [this] { buyGold(); });
    bindWdgTouchEvent("C_Button_BuyVit", EVENT_BUY_RESOURCE, CONSUME_VITALITY);
    setGlod();
    setPlayerVit();
    // Only players in variant B see the two buttons pulse.
    if (gameData().getShowAorB() == VARIANT_B) {
        for (const char* button : {"C_Button_BuyGold", "C_Button_BuyVit"})
            bindWdgAction(button, pulseForever(0.5f, 1, 1.03f));
    }
}

bool UI_ResourceMod::handleMsg(MsgData* msg)
{
    if (msg->getType() != MSG_CONSUME_CHANGED)
        return false;
    if (msg->getParam() == CONSUME_GOLD)
        setGlod();
    else if (msg->getParam() == CONSUME_VITALITY || msg->getParam() == MSG_VITALITY_RESTORED)
        setPlayerVit();
    return true;
}

void UI_ResourceMod::buyGold()
{
    // While canBsg holds, the tap leads to the daily gold gift instead of the ordinary purchase.
    if (gameData().canBsg())
        sendEvent(EVENT_OPEN_GIFT, CHARGE_DAILY_GOLD);
    else
        sendEvent(EVENT_BUY_RESOURCE, CONSUME_GOLD);
}

void UI_ResourceMod::setGlod()
{
    setTextAtlas("C_AtlasLabel_Gold", gameData().getGold());
}

void UI_ResourceMod::setPlayerVit()
{
    setTextAtlas("C_AtlasLabel_Food1", gameData().getVitality());
    // Without a config the second label keeps its text.
    if (const XmlInfo_GameConfig* config = gameData().getGameConfigInfo())
        setTextAtlas("C_AtlasLabel_Food2", config->getFood());
}

void UI_ResourceMod::setDiamond()
{
    setTextAtlas("C_AtlasLabel_Diamond", gameData().getLocalDiamondNum());
}

} // namespace ZQ_Game
