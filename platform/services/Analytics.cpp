/*
 * Turns each analytics call into one record: its qualified name and a JSON array of its arguments
 * in parameter order. The calls all go through record(), which writes the debug log and then runs
 * the observer on the same thread. The observer is the only state they share.
 */
#include "platform/services/Analytics.h"

#include "engine/base/Log.h"
#include "engine/io/Json.h"

namespace platform {
namespace {

using engine::Json;

std::function<void(std::string_view, const Json&)> currentObserver;

// For example, setLevel(7) hands the observer the name TDCCAccount::setLevel and an array holding
// just 7. The array is a local, so an observer that needs it later must copy it.
void record(std::string_view call, std::initializer_list<Json> arguments)
{
    const Json list = Json::array(arguments);
    engine::log::debug("analytics", "{} {}", call, list.dump());
    if (currentObserver)
        currentObserver(call, list);
}

} // namespace

void TDCCMission::onBegin(std::string_view mission)
{
    record("TDCCMission::onBegin", {mission});
}

void TDCCMission::onCompleted(std::string_view mission)
{
    record("TDCCMission::onCompleted", {mission});
}

void TDCCMission::onFailed(std::string_view mission, std::string_view reason)
{
    record("TDCCMission::onFailed", {mission, reason});
}

TDCCAccount* TDCCAccount::setAccount(std::string_view userId)
{
    // One object without fields serves all users. Which user a later setLevel() concerns therefore
    // follows only from the order of the records.
    static TDCCAccount account;
    record("TDCCAccount::setAccount", {userId});
    return &account;
}

void TDCCAccount::setAccountName(std::string_view name)
{
    record("TDCCAccount::setAccountName", {name});
}

void TDCCAccount::setAccountType(int type)
{
    record("TDCCAccount::setAccountType", {type});
}

void TDCCAccount::setGender(int gender)
{
    record("TDCCAccount::setGender", {gender});
}

void TDCCAccount::setLevel(int level)
{
    record("TDCCAccount::setLevel", {level});
}

void TDCCVirtualCurrency::onChargeRequest(std::string_view orderId, std::string_view product, double amount,
                                          std::string_view currency, double virtualAmount,
                                          std::string_view paymentType)
{
    record("TDCCVirtualCurrency::onChargeRequest",
           {orderId, product, amount, currency, virtualAmount, paymentType});
}

// The amount and currency are only in the onChargeRequest() record with the same order id.
void TDCCVirtualCurrency::onChargeSuccess(std::string_view orderId)
{
    record("TDCCVirtualCurrency::onChargeSuccess", {orderId});
}

void TDCCVirtualCurrency::onReward(double amount, std::string_view reason)
{
    record("TDCCVirtualCurrency::onReward", {amount, reason});
}

void TDCCItem::onPurchase(std::string_view item, int count, double price)
{
    record("TDCCItem::onPurchase", {item, count, price});
}

void TDCCTalkingDataGA::onEvent(std::string_view event, const std::map<std::string, std::string>& parameters)
{
    // Without parameters this stays an empty object, so the record has two elements either way.
    Json members = Json::object();
    for (const auto& [name, value] : parameters)
        members.set(name, value);
    record("TDCCTalkingDataGA::onEvent", {event, members});
}

// An empty function ends the observing; the log goes on.
void setAnalyticsObserver(std::function<void(std::string_view, const Json&)> observer)
{
    currentObserver = std::move(observer);
}

} // namespace platform
