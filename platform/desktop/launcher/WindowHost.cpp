/*
 * Turns messages that need the user into questions and sends the choices back to the game.
 * onMessage() runs inside the game's own call, so it only queues a question and returns. The frame
 * loop takes the questions out later, oldest first, and calls onAnswer, which delivers a JSON
 * reply.
 */
#include "platform/desktop/launcher/WindowHost.h"

#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"

namespace platform {
namespace {

using namespace engine;

// Success is 0 here, the reverse of a payment, where PAID is 1 and PAYMENT_CANCELLED is 0.
constexpr int WX_AUTHORISED = 0;
constexpr int WX_REFUSED = -1;
/// A sandbox server takes this for the one WeChat account of this desktop.
constexpr std::string_view WX_STAND_IN_CODE = "sandbox-desktop";

// Takes the message by value because it adds the id by which the game recognises the reply.
void reply(eJniMsgId id, Json message)
{
    host::deliver(message.set(ZQ_Game::JniMsg::ID_MEMBER, static_cast<int>(id)).dump());
}

} // namespace

std::optional<Question> WindowHost::takeQuestion()
{
    if (m_questions.empty())
        return std::nullopt;
    // The question leaves the queue before it is put, so whatever its answer sets off can queue
    // further questions behind those that wait.
    Question question = std::move(m_questions.front());
    m_questions.pop_front();
    return question;
}

void WindowHost::onMessage(eJniMsgId id, const Json& message)
{
    switch (id) {
    case JNI_MSG_EXIT_DIALOG: askToExit(); break;
    case JNI_MSG_PAY: askToPay(message); break;
    case JNI_MSG_WX_LOGIN: askToAuthorise(); break;
    case JNI_MSG_SCREEN_SHARE:
        log::info("host", "the picture to share is {}", message["FilePath"].stringOr());
        break;
    default: break;
    }
}

void WindowHost::askToExit()
{
    m_questions.push_back({"Leave Tobrel?", "Your progress is saved.", "Leave", "Stay", [](bool agreed) {
                               reply(JNI_MSG_EXIT_RESULT, Json::object({{"Result", agreed}}));
                           }});
}

void WindowHost::askToPay(const Json& payment)
{
    const std::string product = payment["ProductName"].stringOr();
    // The price counts hundredths: 600 is shown as ¥6.00.
    const std::string text =
        fmt::format("Listed at ¥{:.2f}, but this is a pretend payment.\nNo money is charged.",
                    payment["Price"].intOr() / 100.0);
    // The handler keeps its own copy of the payment, because the message is a local of askText()
    // and is gone by the time the user answers.
    m_questions.push_back(
        {product.empty() ? "Purchase" : product, text, "Get it free", "Cancel", [payment](bool agreed) {
             // The server is told before the game, which may ask after the order as soon as it has
             // the reply.
             if (agreed)
                 notifyPaid(payment);
             reply(JNI_MSG_PAY, Json::object({{"Result", agreed ? PAID : PAYMENT_CANCELLED}}));
         }});
}

void WindowHost::askToAuthorise()
{
    m_questions.push_back({"WeChat stand-in", "Use a pretend WeChat account?\nNothing is sent to WeChat.",
                           "Authorise", "Cancel", [](bool agreed) {
                               reply(JNI_MSG_WX_LOGIN_RESULT,
                                     Json::object({{"Result", agreed ? WX_AUTHORISED : WX_REFUSED},
                                                   {"Code", agreed ? WX_STAND_IN_CODE : ""}}));
                           }});
}

} // namespace platform
