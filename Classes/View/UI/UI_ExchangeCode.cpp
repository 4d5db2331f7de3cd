/*
 * Checks a typed code, sends it off and keeps the button locked while a countdown runs. submit()
 * starts the lock in m_lockSeconds, a timer works it off and unlocks the button, and a success
 * message replaces the time left with a shorter wait.
 */
#include "Classes/View/UI/UI_ExchangeCode.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/ui/TextField.h"

namespace ZQ_Game {
namespace {

constexpr int CODE_LENGTH = 10;
constexpr float TICK_SECONDS = 0.1f;
constexpr float LOCK_AFTER_SENDING = 10.5f;
constexpr float LOCK_AFTER_SUCCESS = 3.3f;

constexpr std::string_view SUBMIT_BUTTON = "C_Button_Sure";
constexpr std::string_view COUNTDOWN = "AtlasLabel_10";

} // namespace

void UI_ExchangeCode::onInitFinish()
{
    setIsHandleMsg(true);
    bindCloseEvent("C_Button_Close");
    setWidgetVisible(COUNTDOWN, false);
    m_field = findWidget<ui::TextField>("C_TextField_Skin");
    // Without the field neither the button nor the timer is bound, so submit() can use it
    // unchecked; handleMsg() has to test it, because messages are already on.
    if (!log::check(m_field != nullptr))
        return;
    m_field->setMaxLength(CODE_LENGTH);
    bindTouchEventListener(SUBMIT_BUTTON, [this] { submit(); });
    schedule("timeUpdate", TICK_SECONDS, [this](float dt) { timeUpdate(dt); });
}

void UI_ExchangeCode::submit()
{
    const std::string code = m_field->getText();
    if (std::ssize(code) != CODE_LENGTH || !Tools::isDigit_all(code)) {
        showTip(TIP_EXCHANGE_CODE_INVALID);
        return;
    }
    setWidgetTouchEnabled(SUBMIT_BUTTON, false);
    m_lockSeconds = LOCK_AFTER_SENDING;
    Ht2pHp::getInstance()->doExchangeCode(code);
}

void UI_ExchangeCode::timeUpdate(float dt)
{
    if (m_lockSeconds <= 0)
        return;
    m_lockSeconds -= dt;
    setWidgetVisible(COUNTDOWN, m_lockSeconds > 0);
    // The cast drops the fraction: 10.4 shows as 10, and the last second shows as 0.
    if (m_lockSeconds > 0)
        setTextAtlas(COUNTDOWN, static_cast<int>(m_lockSeconds));
    else
        setWidgetTouchEnabled(SUBMIT_BUTTON, true);
}

bool UI_ExchangeCode::handleMsg(MsgData* msg)
{
    if (msg->getType() != MSG_SHOW_TIP)
        return false;
    if (msg->getParam() == TIP_EXCHANGE_CODE_OK && m_field) {
        m_field->setText("");
        // Replaces the rest of the longer lock, so the countdown jumps to 3.
        m_lockSeconds = LOCK_AFTER_SUCCESS;
    }
    return true;
}

} // namespace ZQ_Game
