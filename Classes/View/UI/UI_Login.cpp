/*
 * Runs the login screen, where both ways in end in doEnterGame(). A guest enters as soon as the
 * registration is sent, while a WeChat login goes out through JNI, comes back as a code, registers
 * with it and enters on the server's reply. Leaving plays an animation, posts MSG_MAIN_READY and
 * then closes the screen.
 */
#include "Classes/View/UI/UI_Login.h"

#include "Classes/Core/BaseResolution.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/View/Common/WeChat.h"
#include "platform/services/Analytics.h"
#include "protocol/Messages.h"

namespace ZQ_Game {
namespace {

constexpr std::string_view IDLE_ANIMATION = "Animation0";
constexpr std::string_view LEAVE_ANIMATION = "Animation1";
constexpr float CLOSE_DELAY = 0.2f;

} // namespace

void UI_Login::onInitFinish()
{
    setIsHandleMsg(true);
    playActionByName(IDLE_ANIMATION);
    setScale(Tools::getFullShowScaleRate(BASE_WIDTH, BASE_HEIGHT));
    bindTouchEventListener("C_Button_Start", [this] { startAsGuest(); });
    bindTouchEventListener("C_Button_WX", [this] { startWeChatLogin(); });
    platform::TDCCTalkingDataGA::onEvent("进入登录界面");
    setWidgetVisible("C_Button_Super", false);
}

void UI_Login::startAsGuest()
{
    if (m_entering)
        return;
    Ht2pHp::getInstance()->doRegister(proto::THIRD_TYPE_GUEST, "");
    doEnterGame();
}

void UI_Login::startWeChatLogin()
{
    if (m_entering)
        return;
    // From here on a successful register reply may enter the game; until then handleMsg() ignores
    // it.
    m_ignoresRegisterReply = false;
    JniMsg::SendMsg(JNI_MSG_WX_LOGIN);
}

void UI_Login::doEnterGame()
{
    // The flag is never reset, so a second touch or a late reply cannot start the leaving
    // animation again.
    if (std::exchange(m_entering, true))
        return;
    stopActionByName(IDLE_ANIMATION);
    playActionByName(LEAVE_ANIMATION, [this] {
        postMessage(MSG_MAIN_READY);
        delayExeFunc(CLOSE_DELAY, [this] { closeSelf(); });
    });
}

bool UI_Login::handleMsg(MsgData* msg)
{
    switch (msg->getType()) {
    case MSG_JNI:
        if (const auto code = weChatCodeOf(*msg)) {
            showTip(TIP_WAIT);
            Ht2pHp::getInstance()->doRegister(proto::THIRD_TYPE_WECHAT, *code);
        }
        return true;
    case MSG_HTTP_SUCCESS:
        if (!m_ignoresRegisterReply && msg->getParam() == proto::REGISTER)
            doEnterGame();
        return true;
    // m_entering is still false while a WeChat login waits, so after a failure both buttons work
    // again.
    case MSG_HTTP_FAILED: return true;
    default: return false;
    }
}

void UI_Login::handleKeyBack()
{
    JniMsg::SendMsg(JNI_MSG_EXIT_DIALOG);
}

} // namespace ZQ_Game
