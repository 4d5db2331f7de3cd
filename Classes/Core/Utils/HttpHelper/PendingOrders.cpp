/*
 * Keeps the unfinished orders in memory and mirrors them as one text in the stored settings. The
 * constructor reads the text back, and each change made through keep or forget writes the whole
 * list anew.
 */
#include "Classes/Core/Utils/HttpHelper/PendingOrders.h"

#include "engine/io/Preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace ZQ_Game {
namespace {

/// Holds "order id:charge id" for each order, separated by spaces.
constexpr std::string_view SETTING = "PendingOrders";

} // namespace

PendingOrders::PendingOrders()
{
    std::istringstream text(engine::preferences::getString(SETTING));
    Purchase order;
    char colon = 0;
    // Stops at the first pair that cannot be read: "12:2001 13:" yields order 12 alone, and an
    // empty text yields none.
    while (text >> order.orderId >> colon >> order.chargeId)
        m_entries.push_back({order, Stage::Open});
}

void PendingOrders::keep(Purchase order, Stage stage)
{
    const auto known = std::find_if(m_entries.begin(), m_entries.end(), [&order](const Entry& entry) {
        return entry.order.orderId == order.orderId;
    });
    // The order id is the key, so a second call for the same order replaces its purchase and stage
    // instead of adding an entry.
    if (known == m_entries.end())
        m_entries.push_back({std::move(order), stage});
    else
        *known = {std::move(order), stage};
    store();
}

void PendingOrders::forget(std::int64_t orderId)
{
    if (std::erase_if(m_entries, [orderId](const Entry& entry) { return entry.order.orderId == orderId; }) >
        0)
        store();
}

std::vector<std::int64_t> PendingOrders::getOpenIds() const
{
    std::vector<std::int64_t> ids;
    for (const Entry& entry : m_entries) {
        if (entry.stage == Stage::Open)
            ids.push_back(entry.order.orderId);
    }
    return ids;
}

std::optional<Purchase> PendingOrders::findOpen(std::int64_t orderId) const
{
    for (const Entry& entry : m_entries) {
        if (entry.stage == Stage::Open && entry.order.orderId == orderId)
            return entry.order;
    }
    return std::nullopt;
}

void PendingOrders::store() const
{
    std::string text;
    // The stage is not written, so a restart cannot tell Paying or Confirmed from Open.
    for (const Entry& entry : m_entries)
        text += fmt::format("{}{}:{}", text.empty() ? "" : " ", entry.order.orderId, entry.order.chargeId);
    engine::preferences::setString(SETTING, text);
}

} // namespace ZQ_Game
