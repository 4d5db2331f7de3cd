#pragma once

#include "Classes/Core/Singleton.h"

#include <string>
#include <string_view>

namespace ZQ_Game {

/// The game's end of the channel to its host. From its first use on, what the host sends is posted on
/// the bus as MSG_JNI. It also runs the payments that go through the host.
class KDJH : public Singleton<KDJH>
{
public:
    KDJH();
    ~KDJH();

    std::string jSendMsgToJava(std::string_view bytes);
    int jSendMsgToJava_Long(std::string_view bytes);
    void jHandleFromJavaMsg(std::string_view bytes);
};

} // namespace ZQ_Game
