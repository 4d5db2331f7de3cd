/*
 * Fills the profile screen from GameData and writes the player's changes back to it. The switch
 * buttons change only the model; their pictures are redrawn when MSG_MUSIC_CHANGED or
 * MSG_SOUND_CHANGED reaches handleMsg. A successful login or account binding runs initUiInfo and
 * updateUI again, so both must stay repeatable, while addNameBox and bindButtons run once from
 * onInitFinish.
 */
#include "Classes/View/UI/UI_PlayerInfo.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SensitiveWordHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "Classes/View/Common/WeChat.h"
#include "protocol/general.pb.h"

namespace ZQ_Game {
namespace {

constexpr int MAX_NAME_LENGTH = 7;
constexpr float NAME_FONT_SIZE = 25;
constexpr Color NAME_COLOR{0, 0, 0};

} // namespace

void UI_PlayerInfo::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    addNameBox();
    bindButtons();
    initUiInfo();
    updateUI();
    setWidgetVisible("C_Image_Bnq", gameData().getShowTavikAboutTag());
}

void UI_PlayerInfo::addNameBox()
{
    Widget* button = findWidget("C_Button_Modify");
    if (!button)
        return;
    // The edit box takes the button's size and becomes its child, so the button's area is where a
    // name is typed. The result arrives in editBoxReturn, because the screen is the box's
    // delegate.
    auto* box = ui::EditBox::create(button->getContentSize(), "Image_UI_Common_Tra.png");
    box->setFontSize(NAME_FONT_SIZE);
    box->setTextColor(NAME_COLOR);
    box->setMaxLength(MAX_NAME_LENGTH);
    box->setPlaceholder("New name");
    box->setDelegate(this);
    addNodeToWidget(button, box);
}

void UI_PlayerInfo::bindButtons()
{
    bindTouchEventListener("C_Button_On", [] { gameData().setMusicOpen(!gameData().getMusicOpen()); });
    bindTouchEventListener("C_Button_On1",
                           [] { gameData().setSoundEffectOpen(!gameData().getSoundEffectOpen()); });
    bindTouchEventListener("C_Button_BindQQ", [] { JniMsg::SendMsg(JNI_MSG_WX_LOGIN); });
    bindTouchEventListener("C_Button_Exit", [] { JniMsg::SendMsg(JNI_MSG_EXIT_DIALOG); });
    bindTouchEventListener("C_Button_About", [this] {
        showChildDialog("C_Panel_About", true);
        playActionByName("Animation0");
    });
    bindTouchEventListener("C_Panel_About/C_Button_Close",
                           [this] { showChildDialog("C_Panel_About", false); });
}

void UI_PlayerInfo::initUiInfo()
{
    const GameData& player = gameData();
    setText("C_Label_Name", player.getUserName());
    setImage("C_Image_Icon", heroAvatarPicture(player.getSelectHeroId()));
    setTextAtlas("C_AtlasLabel_Level", player.getCurPlayerLv());
    showExperience();
    setTextAtlas("C_AtlasLabel_PlayerID", player.getUserId());
    setMusicUi();
    setSoundUi();

    // Visibility is set both ways because this runs again after a login, when an id that was empty
    // at first may have arrived.
    const std::string& payUserId = Ht2pHp::getInstance()->getFreePayUserId();
    setWidgetVisible("C_Label_UserID", !payUserId.empty());
    setText("C_Label_UserID", payUserId);
    showServiceLine(*this);
}

void UI_PlayerInfo::showExperience()
{
    // A level without a row in the table leaves the experience labels and the bar as they were.
    const auto* level = XMLReader::row<XmlInfo_LevelUpInfo>(gameData().getCurPlayerLv());
    if (!level)
        return;
    const std::int64_t exp = gameData().getCurPlayerExp();
    const int needed = level->getPlayer();
    setTextAtlas("C_Slider_Exp/AtlasLabel_49", exp);
    setTextAtlas("C_Slider_Exp/AtlasLabel_58", needed);
    // The product is worked out in 64 bits, so a large exp does not overflow: 150 of 400 gives
    // 15000 / 400 = 37. Once exp reaches needed the bar is simply full, which also keeps a needed
    // of 0 away from the division.
    setSliderPercent("C_Slider_Exp", exp < needed ? static_cast<int>(exp * 100 / needed) : 100);
}

void UI_PlayerInfo::showSwitch(std::string_view button, bool on)
{
    constexpr std::string_view ON = "Information_Img_On.png";
    constexpr std::string_view OFF = "Information_Img_Off.png";
    // The second picture is that of the opposite state.
    setButtonImage(button, on ? ON : OFF, on ? OFF : ON);
}

void UI_PlayerInfo::setMusicUi()
{
    showSwitch("C_Button_On", gameData().getMusicOpen());
}

void UI_PlayerInfo::setSoundUi()
{
    showSwitch("C_Button_On1", gameData().getSoundEffectOpen());
}

// At most one of the two widgets shows, and neither does when WeChat login is not offered.
void UI_PlayerInfo::updateUI()
{
    const bool offered = gameData().getWeixinLoginSupport();
    const bool bound = gameData().getIsBindWeiXin();
    setWidgetVisible("C_Button_BindQQ", offered && !bound);
    setWidgetVisible("Image_BindQQWX", offered && bound);
}

void UI_PlayerInfo::editBoxReturn(ui::EditBox* box)
{
    const std::string name = box->getText();
    if (name.empty())
        return;
    // The box is emptied before the name is checked, so a refused name does not stay in it, and a
    // further return with nothing typed ends at the test above.
    box->setText("");
    if (SensitiveWordHelper::getInstance()->isSensitiveWord(name)) {
        showTip(TIP_SENSITIVE_NAME);
        return;
    }
    gameData().setUserName(name);
    setText("C_Label_Name", name);
    postMessage(MSG_PLAYER_CHANGED);
}

bool UI_PlayerInfo::handleMsg(MsgData* msg)
{
    switch (msg->getType()) {
    case MSG_JNI:
        // Only a message that carries a code starts the binding, but the message counts as handled
        // either way.
        if (const auto code = weChatCodeOf(*msg))
            Ht2pHp::getInstance()->doBindUser("", "", *code);
        return true;
    case MSG_MUSIC_CHANGED: setMusicUi(); return true;
    case MSG_SOUND_CHANGED: setSoundUi(); return true;
    case MSG_HTTP_SUCCESS:
        // The parameter tells which request succeeded. Only these two can change what this screen
        // shows.
        if (msg->getParam() == proto::LOGIN || msg->getParam() == proto::BIND_USER) {
            initUiInfo();
            updateUI();
        }
        return true;
    default: return false;
    }
}

} // namespace ZQ_Game
