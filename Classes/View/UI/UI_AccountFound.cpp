/*
 * Fills two sets of labels for comparison, those ending in 1 from the server data that Ht2pHp
 * holds and those ending in 2 from gameData(). The player then confirms with the sure button or
 * closes the screen.
 */
#include "Classes/View/UI/UI_AccountFound.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Model/GameData.h"
#include "protocol/Messages.h"

namespace ZQ_Game {

void UI_AccountFound::onInitFinish()
{
    addGeneralBackGround();
    showServerSave();
    showLocalSave();
    setWidgetVisible("Image_Diamond1", false);
    setWidgetVisible("Image_Diamond2", false);
    bindTouchEventListener("C_Button_Sure", [this] {
        // The confirmation has to come before closeSelf(), which calls dataCoverDecline() on this
        // path too.
        Ht2pHp::getInstance()->dataCoverConfirm();
        closeSelf();
    });
}

void UI_AccountFound::showServerSave()
{
    const proto::BindResponseProto& account = Ht2pHp::getInstance()->getTempBindData();
    const proto::UploadDataInfo& save = Ht2pHp::getInstance()->getTempDownloadData();
    // The field is optional in the message; when it is absent the label is left as it was.
    if (account.has_wx_userid())
        setTextAtlas("C_AtlasLabel_UserID1", account.wx_userid());
    setTextAtlas("C_AtlasLabel_PlayerLevel1", save.playerlv());
    setTextAtlas("C_AtlasLabel_Gold1", save.goldnum());
    if (account.has_diamond())
        setTextAtlas("C_AtlasLabel_Diamond1", account.diamond());
}

void UI_AccountFound::showLocalSave()
{
    const GameData& player = gameData();
    setTextAtlas("C_AtlasLabel_UserID2", player.getUserId());
    setTextAtlas("C_AtlasLabel_PlayerLevel2", player.getCurPlayerLv());
    setTextAtlas("C_AtlasLabel_Gold2", player.getGold());
    setTextAtlas("C_AtlasLabel_Diamond2", player.getLocalDiamondNum());
}

void UI_AccountFound::closeSelf()
{
    Ht2pHp::getInstance()->dataCoverDecline();
    BaseWidgetLayer::closeSelf();
}

} // namespace ZQ_Game
