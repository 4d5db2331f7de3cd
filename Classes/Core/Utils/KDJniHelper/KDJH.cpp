/*
 * Passes the game's bytes to the host channel and turns what the host sends into messages on the
 * bus; bytes that make no JniMsg are dropped.
 */
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"

#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "platform/services/HostChannel.h"

namespace ZQ_Game {

KDJH::KDJH()
{
    platform::host::setReceiver([this](std::string_view bytes) { jHandleFromJavaMsg(bytes); });
}

KDJH::~KDJH()
{
    // The receiver captures this object, so it has to be gone before the object is.
    platform::host::setReceiver(nullptr);
}

std::string KDJH::jSendMsgToJava(std::string_view bytes)
{
    return platform::host::askText(bytes);
}

int KDJH::jSendMsgToJava_Long(std::string_view bytes)
{
    return platform::host::askNumber(bytes);
}

bool KDJH::jTellJava(std::string_view bytes)
{
    return platform::host::tell(bytes);
}

void KDJH::jHandleFromJavaMsg(std::string_view bytes)
{
    if (JniMsg* message = JniMsg::createByBuffer(bytes))
        message->post();
}

} // namespace ZQ_Game
