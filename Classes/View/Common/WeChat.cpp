/*
 * Filters messages from the host down to a usable WeChat login code, and gives nothing when the
 * type, the result or the code does not fit.
 */
#include "Classes/View/Common/WeChat.h"

#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"

namespace ZQ_Game {

std::optional<std::string> weChatCodeOf(const MsgData& msg)
{
    constexpr int AUTHORISED = 0;

    const auto* answer = dynamic_cast<JniMsg*>(msg.getObj());
    if (!answer || msg.getParam() != JNI_MSG_WX_LOGIN_RESULT)
        return std::nullopt;
    // A missing result reads as -1 and so counts as a failure.
    const int result = answer->getData()["Result"].intOr(-1);
    log::debug(LOG_TAG, "nResult ={}", result);
    std::string code(answer->getData()["Code"].stringOr());
    if (result != AUTHORISED || code.empty())
        return std::nullopt;
    return code;
}

} // namespace ZQ_Game
