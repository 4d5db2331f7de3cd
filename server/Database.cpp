#include "server/Database.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

namespace server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

// Days are UTC day numbers. An account has one password for each device that has joined it.
constexpr const char* SCHEMA = R"(
    pragma journal_mode = wal;
    begin;
    create table if not exists accounts(
        id integer primary key autoincrement,
        wechat text unique,
        phone text unique,
        diamonds integer not null default 0,
        check_in_day integer not null default -1,
        free_draw_day integer not null default -1,
        buildings integer,
        save blob);
    create table if not exists passwords(
        id integer primary key,
        account integer not null,
        hash text not null unique);
    create table if not exists orders(
        id integer primary key autoincrement,
        account integer not null,
        charge_id integer not null,
        price integer not null,
        callback_hash text not null unique,
        placed_at integer not null,
        paid integer not null default 0);
    create index if not exists orders_by_account on orders(account);
    create table if not exists received_mail(account integer, mail integer, primary key(account, mail));
    create table if not exists used_codes(account integer, code text, primary key(account, code));
    commit;
)";

/// The value outlives the statement, so SQLite need not copy it.
int bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), nullptr);
    if (const auto* blob = std::get_if<Database::Blob>(&value))
        return sqlite3_bind_blob(statement, index, blob->bytes.data(), static_cast<int>(blob->bytes.size()),
                                 nullptr);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Row readRow(sqlite3_stmt* statement)
{
    Database::Row row(sqlite3_column_count(statement));
    int column = 0;
    for (Database::Cell& cell : row) {
        cell.number = sqlite3_column_int64(statement, column);
        if (const void* bytes = sqlite3_column_blob(statement, column))
            cell.text.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

bool Database::open(const std::filesystem::path& path)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    m_connection.reset(connection);
    if (result == SQLITE_OK) {
        using std::filesystem::perms;
        std::error_code ignored;
        permissions(path, perms::owner_read | perms::owner_write, ignored);
        sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
        if (sqlite3_exec(connection, SCHEMA, nullptr, nullptr, nullptr) == SQLITE_OK)
            return true;
    }
    engine::log::error(LOG_TAG, "cannot open {}: {}", path.string(), sqlite3_errmsg(connection));
    return false;
}

void Database::begin()
{
    m_failed = false;
    query("begin");
}

bool Database::commit()
{
    query("commit");
    if (m_failed)
        sqlite3_exec(m_connection.get(), "rollback", nullptr, nullptr, nullptr);
    return !m_failed;
}

std::vector<Database::Row> Database::query(const char* sql, Values values)
{
    std::vector<Row> rows;
    if (m_failed)
        return rows;

    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr);
    int index = 0;
    for (const Value& value : values) {
        if (result == SQLITE_OK)
            result = bind(statement, ++index, value);
    }
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            rows.push_back(readRow(statement));
    }
    if (result != SQLITE_DONE)
        fail();
    sqlite3_finalize(statement);
    return rows;
}

std::optional<Database::Row> Database::findRow(const char* sql, Values values)
{
    std::vector<Row> rows = query(sql, values);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::optional<std::int64_t> Database::findNumber(const char* sql, Values values)
{
    const std::optional<Row> row = findRow(sql, values);
    if (!row)
        return std::nullopt;
    return row->front().number;
}

int Database::execute(const char* sql, Values values)
{
    query(sql, values);
    return m_failed ? 0 : sqlite3_changes(m_connection.get());
}

std::int64_t Database::insert(const char* sql, Values values)
{
    query(sql, values);
    return sqlite3_last_insert_rowid(m_connection.get());
}

void Database::fail()
{
    m_failed = true;
    engine::log::error(LOG_TAG, "database: {}", sqlite3_errmsg(m_connection.get()));
}

} // namespace server
