#pragma once

#include "Classes/Core/Singleton.h"
#include "Classes/Core/Utils/KDJniHelper/Purchase.h"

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
    /// False only when the host could not be reached at all.
    bool jTellJava(std::string_view bytes);
    void jHandleFromJavaMsg(std::string_view bytes);

    /// Asks the host for a payment. False when another is running, or the host could not be reached.
    bool jSqb(eGameChargeType type, Purchase purchase, const std::string& callbackInfo = {},
              const std::string& notifyUrl = {});
    /// The host's result. One that comes while no payment runs is a repeat, and ignored.
    void SqbCallback(int result);
    bool getIsCharging() const { return m_charging; }
    void setIsCharging(bool charging) { m_charging = charging; }

private:
    bool m_charging = false;
    Purchase m_purchase;
    /// The running payment's name in the analytics.
    std::string m_orderText;
};

} // namespace ZQ_Game
