#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Json;
}

// The analytics calls of the game. They go to the debug log and to the observer, and never leave the machine.
namespace platform {

/// Stages, tasks and guide steps.
struct TDCCMission
{
    static void onBegin(std::string_view mission);
    static void onCompleted(std::string_view mission);
    static void onFailed(std::string_view mission, std::string_view reason);
};

/// The player whom later calls concern.
struct TDCCAccount
{
    /// Never null.
    static TDCCAccount* setAccount(std::string_view userId);

    void setAccountName(std::string_view name);
    void setAccountType(int type);
    void setGender(int gender);
    void setLevel(int level);
};

/// Currency that the player buys or earns.
struct TDCCVirtualCurrency
{
    static void onChargeRequest(std::string_view orderId, std::string_view product, double amount,
                                std::string_view currency, double virtualAmount,
                                std::string_view paymentType);
    static void onChargeSuccess(std::string_view orderId);
    static void onReward(double amount, std::string_view reason);
};

/// Currency that the player spends.
struct TDCCItem
{
    static void onPurchase(std::string_view item, int count, double price);
};

/// Anything else.
struct TDCCTalkingDataGA
{
    static void onEvent(std::string_view event, const std::map<std::string, std::string>& parameters = {});
};

/// Lets a tool follow the calls: it gets the qualified name and an array of the arguments.
void setAnalyticsObserver(std::function<void(std::string_view call, const engine::Json& arguments)> observer);

} // namespace platform
