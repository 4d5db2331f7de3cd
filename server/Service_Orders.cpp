/*
 * Takes orders, records their payment and spends diamonds. onOrder stores an order and hands out a
 * random callback info; notifyPaid marks the order paid when that info comes back, and the client
 * polls onOrderQuery for the outcome. notifyPaid does not pass through run, so it takes m_mutex
 * and opens its transaction itself. The helpers at the end read the totals that replies carry,
 * here and in openSession.
 */
#include "engine/base/ParseNumber.h"
#include "server/Secrets.h"
#include "server/Service.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace server {
namespace {

constexpr std::size_t CALLBACK_INFO_LENGTH = 32;
/// An order that is not paid within a day has failed for good.
constexpr std::int64_t ORDER_LIFETIME_SECONDS = 86400;

// An absent number becomes 0, and one above the range of int becomes the largest int: 3000000000
// gives 2147483647 instead of wrapping.
int saturate(std::optional<std::int64_t> number)
{
    return static_cast<int>(std::min<std::int64_t>(number.value_or(0), std::numeric_limits<int>::max()));
}

int priceOf(const Catalogue& catalogue, int chargeId)
{
    for (const proto::ChargePoint& point : catalogue.chargePoints) {
        if (point.id() == chargeId)
            return point.price();
    }
    return 0;
}

/// The secret's file may end in a line break or spaces.
std::string_view trimmed(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    // A text of nothing but blanks gives an empty view, which isSigned refuses as a secret.
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

} // namespace

proto::Status Service::onChargePoints(Call& call, const proto::ChargePointRequestProto&,
                                      proto::ChargePointResponseProto& answer)
{
    for (const proto::ChargePoint& point : call.catalogue.chargePoints)
        *answer.add_points() = point;
    return proto::SUCCESS;
}

proto::Status Service::onOrder(Call& call, const proto::ChargeAsyRequestProto& question,
                               proto::ChargeAsyResponseProto& answer)
{
    if (question.chargeid() <= 0)
        return proto::ERROR_PARAM;
    const std::optional<std::string> callbackInfo = randomText(CALLBACK_INFO_LENGTH);
    if (!callbackInfo)
        return proto::ERROR_SERVER_BUSY;

    // The price is copied into the order, so a later change to the catalogue alters neither the
    // amount that notifyPaid expects nor the sum in totalMoneyOf. Of the callback info only the
    // hash is stored, and notifyPaid hashes what it receives to find the order.
    answer.set_orderid(m_database.insert(
        "insert into orders(account, charge_id, price, callback_hash, placed_at) values(?, ?, ?, ?, ?)",
        {call.account, question.chargeid(), priceOf(call.catalogue, question.chargeid()),
         hashOf(*callbackInfo), call.now}));
    answer.set_callbackinfo(*callbackInfo);
    // No slash is put in between, so baseUrl has to end in one.
    answer.set_callbackurl(std::string(call.baseUrl).append(NOTIFY_PATH));
    return proto::SUCCESS;
}

std::string Service::Notification::signedText() const
{
    // The texts are signed as they arrived, before any parsing, so 600 and 0600 give different
    // signatures. The line breaks keep order 12 with amount 3 apart from order 1 with amount 23.
    return fmt::format("{}\n{}\n{}", callbackInfo, order, amount);
}

bool Service::isSigned(const Notification& notification) const
{
    const std::string file = readFile(m_options.dataDirectory / PAYMENT_SECRET_FILE).value_or("");
    // secret points into file, which therefore has to stay alive until the signature is compared.
    const std::string_view secret = trimmed(file);
    return !secret.empty() && !notification.signature.empty() &&
           equalSecrets(signatureOf(secret, notification.signedText()), notification.signature);
}

Service::NotifyResult Service::notifyPaid(const Notification& notification)
{
    const std::lock_guard lock(m_mutex);
    // Only an empty signature takes the sandbox's short path. A notification that carries one is
    // checked in full there too.
    const bool unsignedInSandbox = m_options.sandbox && notification.signature.empty();
    if (!unsignedInSandbox && !isSigned(notification))
        return NotifyResult::Unsigned;

    const auto order = engine::parseNumber<std::int64_t>(notification.order);
    const auto amount = engine::parseNumber<std::int64_t>(notification.amount);
    // An unsigned notification may lack both numbers. For a signed one this test is what allows
    // order and amount to be dereferenced below.
    if (!unsignedInSandbox && (!order || !amount))
        return NotifyResult::Unknown;
    const std::int64_t oldest = m_options.clock() - ORDER_LIFETIME_SECONDS;
    m_database.begin();
    // A paid order matches again at any age, so a repeated notification is answered with Paid once
    // more. An unpaid one placed at second 1000 no longer matches from 87400 on. The price is in
    // units of 100 fen: a price of 6 needs an amount of 600.
    const int changed =
        unsignedInSandbox
            ? m_database.execute(
                  "update orders set paid = 1 where callback_hash = ? and (paid or placed_at > ?)",
                  {hashOf(notification.callbackInfo), oldest})
            : m_database.execute("update orders set paid = 1 where callback_hash = ? and id = ? and "
                                 "price * 100 = ? and (paid or placed_at > ?)",
                                 {hashOf(notification.callbackInfo), *order, *amount, oldest});
    // commit stands first so that the transaction ends even when no order matched.
    return m_database.commit() && changed == 1 ? NotifyResult::Paid : NotifyResult::Unknown;
}

proto::Status Service::onOrderQuery(Call& call, const proto::OrderSynRequestProto& question,
                                    proto::OrderSynResponseProto& answer)
{
    // Another account's order, an unknown id and an unpaid order past its lifetime all find no
    // row, and so count as failed. ORDER_IN_PROCESS is left for orders that can still be paid.
    const auto paid = m_database.findNumber(
        "select paid from orders where id = ? and account = ? and (paid or placed_at > ?)",
        {question.orderid(), call.account, call.now - ORDER_LIFETIME_SECONDS});
    if (!paid)
        return proto::ORDER_FAILED;
    if (*paid == 0)
        return proto::ORDER_IN_PROCESS;
    answer.set_totalmoney(totalMoneyOf(call.account));
    return proto::SUCCESS;
}

proto::Status Service::onBuy(Call& call, const proto::BuyRequestProto& question,
                             proto::BuyResponseProto& answer)
{
    // Subtracting a negative amount would add diamonds.
    if (question.diamond() < 0)
        return proto::ERROR_PARAM;
    // A free draw costs nothing, whatever amount the request names. In both branches the where
    // clause is the test, so a count of 0 means that nothing was written: with 50 diamonds, a
    // price of 60 changes no row, and a price of 50 leaves 0.
    if (question.isfreedraw()) {
        if (m_database.execute("update accounts set free_draw_day = ?1 where id = ?2 and free_draw_day < ?1",
                               {call.today(), call.account}) == 0)
            return proto::FREE_DRAW_REPEATED;
    } else if (m_database.execute(
                   "update accounts set diamonds = diamonds - ?1 where id = ?2 and diamonds >= ?1",
                   {question.diamond(), call.account}) == 0) {
        return proto::DIAMON_NOT_ENOUGH;
    }
    answer.set_buyid(question.buyid());
    answer.set_diamond(diamondsOf(call.account));
    return proto::SUCCESS;
}

int Service::totalMoneyOf(AccountId account)
{
    return saturate(
        m_database.findNumber("select sum(price) from orders where account = ? and paid", {account}));
}

int Service::diamondsOf(AccountId account)
{
    return saturate(m_database.findNumber("select diamonds from accounts where id = ?", {account}));
}

} // namespace server
