/*
 * Serves letters, activities, check-ins, scores and exchange codes, and adds the daily flags that
 * run puts into successful replies. What is on offer comes from the catalogue in call, and what an
 * account has already used comes from the database. Rewards that can be had once are guarded by
 * the write itself: an ignored insert, or an update that matches only an earlier day, changes no
 * row the second time, and the handler decides by that count.
 */
#include "server/Service.h"

namespace server {
namespace {

constexpr int RANKING_LENGTH = 100;

bool isFor(const Catalogue::Letter& letter, std::int64_t account)
{
    // A recipient of 0 addresses the letter to every account.
    return letter.recipient == 0 || letter.recipient == account;
}

/// A URL that starts with a slash names something on this server.
std::string resolve(const std::string& url, std::string_view baseUrl)
{
    // The base URL brings its own final slash, so the copy skips the first character: /a.png is
    // appended as a.png. Other URLs come back unchanged.
    return url.starts_with('/') ? std::string(baseUrl).append(url, 1) : url;
}

} // namespace

// Listing marks nothing as received, so a letter keeps appearing until onReceiveMail has recorded
// it.
proto::Status Service::onMailbox(Call& call, const proto::MailboxRequestProto&,
                                 proto::MailboxResponseProto& answer)
{
    for (const Catalogue::Letter& letter : call.catalogue.letters) {
        if (isFor(letter, call.account) &&
            !m_database.findRow("select 1 from received_mail where account = ? and mail = ?",
                                {call.account, letter.mail.id()}))
            *answer.add_mails() = letter.mail;
    }
    return proto::SUCCESS;
}

proto::Status Service::onReceiveMail(Call& call, const proto::MailGetRequestProto& question,
                                     proto::MailGetResponseProto& answer)
{
    for (const Catalogue::Letter& letter : call.catalogue.letters) {
        // A letter addressed to someone else is passed over just like a wrong id, and both end in
        // ERROR_PARAM.
        if (letter.mail.id() != question.mailid() || !isFor(letter, call.account))
            continue;
        // The receipt is recorded before the diamonds are added, so a repeated request stops here
        // and pays nothing. This relies on a unique key in received_mail, without which no insert
        // would be ignored.
        if (m_database.execute("insert or ignore into received_mail values(?, ?)",
                               {call.account, letter.mail.id()}) == 0)
            break;
        m_database.execute("update accounts set diamonds = diamonds + ? where id = ?",
                           {letter.diamonds, call.account});
        answer.set_diamond(diamondsOf(call.account));
        return proto::SUCCESS;
    }
    return proto::ERROR_PARAM;
}

proto::Status Service::onActivities(Call& call, const proto::ActivityRequestProto&,
                                    proto::ActivityResponseProto& answer)
{
    for (const proto::Activity& offered : call.catalogue.activities) {
        // The URLs are changed in the reply's copy, because the catalogue is const and the base
        // URL belongs to the request.
        proto::Activity& activity = *answer.add_activities() = offered;
        activity.set_iconurl(resolve(offered.iconurl(), call.baseUrl));
        activity.set_picurl(resolve(offered.picurl(), call.baseUrl));
    }
    return proto::SUCCESS;
}

proto::Status Service::onCheckIn(Call& call, const proto::CheckInRequestProto&, proto::CheckInResponseProto&)
{
    // The column holds the day of the last check-in. On day 20000 the first request changes the
    // row, and a second finds 20000 < 20000 false and changes none.
    const int changed =
        m_database.execute("update accounts set check_in_day = ?1 where id = ?2 and check_in_day < ?1",
                           {call.today(), call.account});
    return changed == 1 ? proto::SUCCESS : proto::CHECK_IN_REPEATED;
}

proto::Status Service::onScore(Call& call, const proto::RankingSynRequestProto& question,
                               proto::RankingSynResponseProto&)
{
    if (question.buildings() < 0)
        return proto::ERROR_PARAM;
    // Keeps the best score: after 40, a report of 30 leaves 40. ifnull is needed because SQLite's
    // max with several arguments gives null as soon as one of them is null.
    m_database.execute("update accounts set buildings = max(ifnull(buildings, 0), ?) where id = ?",
                       {question.buildings(), call.account});
    return proto::SUCCESS;
}

proto::Status Service::onRankings(Call&, const proto::RankingListRequestProto&,
                                  proto::RankingListResponseProto& answer)
{
    for (const Database::Row& row : m_database.query(
             "select id, buildings from accounts where buildings > 0 order by buildings desc, id limit ?",
             {RANKING_LENGTH})) {
        proto::Ranking* ranking = answer.add_rankings();
        ranking->set_userid(row[0].number);
        // The entry has just been added, so the size is its position, counted from 1. Accounts
        // with equal scores still get different positions, the lower id first.
        ranking->set_position(answer.rankings_size());
        ranking->set_buildings(static_cast<int>(row[1].number));
    }
    return proto::SUCCESS;
}

proto::Status Service::onExchangeCode(Call& call, const proto::ExchangeCodeRequestProto& question,
                                      proto::ExchangeCodeResponseProto&)
{
    // The catalogue is asked first, so an unknown code never leaves a row in used_codes.
    const bool accepted = call.catalogue.exchangeCodes.contains(question.code()) &&
                          m_database.execute("insert or ignore into used_codes values(?, ?)",
                                             {call.account, question.code()}) == 1;
    return accepted ? proto::SUCCESS : proto::INVALID_EXCHANGE_CODE;
}

// Runs after the handler in the same transaction, so a check-in or free draw just made already
// shows here as used. A flag is true while its reward can still be had today, and both stay unset
// when the account has no row.
void Service::addDailyFlags(const Call& call, proto::HeaderResponseProto& header)
{
    if (const auto days = m_database.findRow("select check_in_day, free_draw_day from accounts where id = ?",
                                             {call.account})) {
        header.set_checkin((*days)[0].number < call.today());
        header.set_freedraw((*days)[1].number < call.today());
    }
}

} // namespace server
