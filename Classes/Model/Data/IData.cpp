/*
 * Serves requests on one database table for each derived class, from rows kept in memory as text.
 * doDataRequest opens a transaction around handleDataRequest, which reads through rows, findRow or
 * cell and writes through insert, update or erase. Writes go to the database only; the next read
 * sees a changed revision and loads the table again. Messages, sounds and payments are queued on
 * the transaction, so they follow its outcome.
 */
#include "Classes/Model/Data/IData.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/GameData.h"
#include "platform/services/Analytics.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

SqliteHelper& database()
{
    return *SqliteHelper::getInstance();
}

// These requests answer whether they succeeded, so a failed commit must replace the answer already
// given with 0.
bool answersWithSuccess(eDataReqId id)
{
    return id == REQ_ITEM_USE || id == REQ_SOLDIER_LEVEL_UP || id == REQ_TASK_CLAIM;
}

} // namespace

IData::IData(std::string table, std::vector<std::string> columns)
    : m_table(std::move(table)), m_columns(std::move(columns))
{}

bool IData::doDataRequest(eGameType type, eDataReqId id, Ref* in, Ref** out)
{
    // Only a battle has no time to ask the file.
    if (type == GAME_TYPE_NONE)
        m_loadedRevision.reset();

    // This must be asked before the transaction below opens. A request made from within another
    // one leaves the saving to the outer one.
    const bool outermost = !database().inTransaction();
    SqliteHelper::Transaction transaction;
    const bool handled = handleDataRequest(id, in, out);
    if (!transaction.commit() && handled && answersWithSuccess(id))
        answer(out, Integer::create(0));
    // What it gave from the counters goes to the disk now, after the database's part: a kill in between
    // loses a gain, and never gives one without its price.
    if (outermost)
        gameData().saveCountersNow();
    return handled;
}

void IData::load()
{
    // A failed check also reports no table; only a result of 0, SQLite's success code, shows that
    // it is really missing.
    if (!database().tableIsExist(m_table) && database().getLastResult() == 0)
        createTable();
    m_rows = database().getDataInfo("select * from " + m_table);
    // After a failed read the revision stays empty, which equals no number, so the next read tries
    // again.
    m_loadedRevision =
        database().getLastResult() == 0 ? std::optional(database().getRevision()) : std::nullopt;
    // Padding short rows keeps every column index valid.
    for (std::vector<std::string>& row : m_rows)
        row.resize(m_columns.size());
}

void IData::createTable()
{
    std::string columns = m_columns.front() + " integer primary key";
    // A column given with a space brings its own type; a bare name becomes an integer.
    for (std::size_t i = 1; i < m_columns.size(); ++i)
        columns += ", " + m_columns[i] + (m_columns[i].find(' ') == std::string::npos ? " integer" : "");

    SqliteHelper::Transaction transaction;
    database().exeSql("create table if not EXISTS " + m_table + "(" + columns + ")");
    insertDefaultRow();
    transaction.commit();
}

void IData::insertDefaultRow()
{
    const SqlValues row = defaultRow();
    if (!row.empty() && database().getDataCount("select * from " + m_table + " limit 1") == 0)
        insert(row);
}

const SqlRows& IData::textRows()
{
    if (m_loadedRevision != database().getRevision())
        load();
    return m_rows;
}

std::vector<IData::Row> IData::rows()
{
    std::vector<Row> numbers;
    for (const std::vector<std::string>& row : textRows())
        numbers.push_back(Tools::String2Int(row));
    return numbers;
}

std::optional<IData::Row> IData::findRow(int key)
{
    // Keys are compared as text, so only the row that matches has to be converted.
    const std::string wanted = std::to_string(key);
    for (const std::vector<std::string>& row : textRows()) {
        if (row.front() == wanted)
            return Tools::String2Int(row);
    }
    return std::nullopt;
}

int IData::cell(int key, int column)
{
    const std::optional<Row> row = findRow(key);
    return row ? (*row)[column] : 0;
}

void IData::insert(const SqlValues& row)
{
    database().insertRow(m_table, row);
}

void IData::update(int key, const Changes& changes)
{
    std::string assignments;
    SqlValues values;
    for (const auto& [column, value] : changes) {
        // Values are bound, but column names go into the text, so they must come from code.
        // Changing starNum to 3 and maxbuilding to 7 for key 12 gives "set starNum = ?,
        // maxbuilding = ? where battleId = ?" with 3, 7 and 12; the key goes last.
        assignments += (values.empty() ? "" : ", ") + column + " = ?";
        values.push_back(value);
    }
    values.emplace_back(key);
    database().exeSql(fmt::format("update {} set {} where {} = ?", m_table, assignments, m_columns.front()),
                      values);
}

void IData::erase(int key)
{
    database().exeSql(fmt::format("delete from {} where {} = ?", m_table, m_columns.front()), {key});
}

void IData::afterCommit(std::function<void()> effect)
{
    database().afterCommit(std::move(effect));
}

void IData::announce(eMsgType type, int param, eSoundId sound)
{
    afterCommit([=] {
        postMessage(type, param);
        if (sound != SOUND_NONE)
            SoundHelper::getInstance()->playEff(sound);
    });
}

bool IData::canAfford(int gold)
{
    const bool enough = gameData().checkConsumeEnough(CONSUME_GOLD, gold);
    // The caller then returns without writing, the request still commits, and so the tip appears.
    if (!enough)
        announce(MSG_SHOW_TIP, TIP_NO_GOLD);
    return enough;
}

void IData::pay(int gold, const char* purchase, std::optional<int> reportedPrice)
{
    // The price reaches the disk before the goods do, and comes back if they cannot be stored.
    const auto take = [](int amount) {
        GameData& player = gameData();
        // A negative amount gives gold back: from 100, take(30) leaves 70 and take(-30) restores
        // 100.
        player.setConsumeNum(CONSUME_GOLD, std::max(0, saturatingAdd(player.getGold(), -amount)));
    };
    // The first function undoes its change in memory if saving fails. The second must also save,
    // as the lower amount is on the disk by then.
    database().beforeCommit(
        [=] {
            take(gold);
            if (gameData().saveCountersNow())
                return true;
            take(-gold);
            return false;
        },
        [=] {
            take(-gold);
            gameData().saveCountersNow();
        });
    afterCommit([=] {
        if (gold != 0)
            postMessage(MSG_CONSUME_CHANGED, CONSUME_GOLD);
        // Reported even when no gold was taken; reportedPrice then carries what was paid instead.
        platform::TDCCItem::onPurchase(purchase, 1, reportedPrice.value_or(gold));
    });
}

int IData::chargePrice(int chargeId)
{
    return Ht2pHp::getInstance()->getChargePrice(chargeId).value_or(0);
}

bool IData::answer(Ref** out, Ref* object)
{
    // With nothing to give, out keeps the caller's value, yet the result is true, because the
    // request was handled.
    if (out && object)
        *out = object;
    return true;
}

bool IData::answer(Ref** out, std::optional<int> number)
{
    return answer(out, number ? Integer::create(*number) : nullptr);
}

bool IData::answer(Ref** out, std::string text)
{
    return answer(out, String::create(std::move(text)));
}

} // namespace ZQ_Game
