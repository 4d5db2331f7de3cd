#pragma once

#include "Classes/Core/Singleton.h"
#include "platform/jni/JavaClassBasic.h"
#include "platform/services/HostChannel.h"

#include <optional>

/// The channel to a Java host: two static methods of its GameJniHelper class take the game's messages,
/// and that class's native javaToNative() brings the host's. Loading the library installs it.
class cCallJavaGameJniHelper final : public JavaClassBasic,
                                     public platform::HostChannel,
                                     public Singleton<cCallJavaGameJniHelper>
{
public:
    const char* jClassName() const override { return "com/platform/jni/GameJniHelper"; }

    std::string jSendMsgToJava(std::string_view bytes) const;
    /// The low 32 bits of Java's answer.
    std::int32_t jSendMsgToJava_Long(std::string_view bytes) const;

    void jRegRecvJavaMsgFunc(platform::host::Receiver receiver)
    {
        platform::host::setReceiver(std::move(receiver));
    }
    void jHandleFromJavaMsg(std::string_view bytes) { platform::host::deliver(bytes); }

private:
    std::string askText(std::string_view message) override { return jSendMsgToJava(message); }
    std::int32_t askNumber(std::string_view message) override { return jSendMsgToJava_Long(message); }
    bool tell(std::string_view message) override { return callLongMethod(message).has_value(); }

    /// Nothing when the method cannot be called at all.
    std::optional<std::int32_t> callLongMethod(std::string_view bytes) const;
};
