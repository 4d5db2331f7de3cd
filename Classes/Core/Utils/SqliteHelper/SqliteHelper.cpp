#include "Classes/Core/Utils/SqliteHelper/SqliteHelper.h"

#include "BuildSettings.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Model/GameData.h"
#include "engine/io/Files.h"
#include "protocol/cipher/StackKey.h"

#define SQLITE_HAS_CODEC // or the header hides sqlite3_key
#include <sqlite3.h>

#include <utility>

namespace ZQ_Game {
namespace {

constexpr const char* FILE_NAME = "gameuserinfo.db";
constexpr const char* JOURNAL_SUFFIX = "-journal";
constexpr const char* TABLE_TEST = "select count(type) from sqlite_master where type = 'table' and name = ?";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int bindValue(sqlite3_stmt* statement, int position, const SqlValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), nullptr);
    return sqlite3_bind_int(statement, position, std::get<int>(value));
}

std::vector<std::string> readRow(sqlite3_stmt* statement)
{
    std::vector<std::string> row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        if (const unsigned char* text = sqlite3_column_text(statement, column))
            row[column].assign(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

bool countsATable(const SqlRows& rows)
{
    return !rows.empty() && rows.front().front() != "0";
}

std::string privatePath()
{
    return files::writablePath() + FILE_NAME;
}

/// A source that is absent is nothing to copy.
bool copyIfPresent(const std::string& from, const std::string& to)
{
    if (!files::exists(from))
        return true;
    const std::optional<std::string> bytes = files::read(from);
    return bytes && files::write(to, *bytes);
}

} // namespace

void SqliteHelper::Closer::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

SqliteHelper::SqliteHelper()
    : m_path(gameData().getIsSaveSqliteToPrivatePath() ? privatePath()
                                                       : JniMsg::askStorageDirectory() + FILE_NAME)
{}

int SqliteHelper::createDatabase(const std::string& path, Connection& connection, bool withKey)
{
    sqlite3* handle = nullptr;
    int result = sqlite3_open(path.c_str(), &handle);
    connection.reset(handle);
    if (result == SQLITE_OK && withKey) {
        const StackKey<settings::DATABASE_KEY> key;
        result = sqlite3_key(handle, key.data(), static_cast<int>(key.SIZE));
    }
    if (result != SQLITE_OK)
        connection.reset();
    return result;
}

int SqliteHelper::exeDatabaseSql(sqlite3* handle, const std::string& sql, const SqlValues& values,
                                 SqlRows* rows)
{
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(handle, sql.c_str(), -1, &prepared, nullptr);
    const Statement statement(prepared, sqlite3_finalize);
    for (int i = 0; result == SQLITE_OK && i < std::ssize(values); ++i)
        result = bindValue(prepared, i + 1, values[i]);
    if (result != SQLITE_OK)
        return result;

    SqlRows found;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        found.push_back(readRow(prepared));
    if (result != SQLITE_DONE)
        return result;
    if (rows)
        *rows = std::move(found);
    return SQLITE_OK;
}

bool SqliteHelper::tableIsExist(sqlite3* handle, const std::string& name)
{
    SqlRows rows;
    exeDatabaseSql(handle, TABLE_TEST, {name}, &rows);
    return countsATable(rows);
}

bool SqliteHelper::exeSql(const std::string& sql, const SqlValues& values)
{
    ++m_revision;
    return log::check(run(sql, values, nullptr));
}

SqlRows SqliteHelper::getDataInfo(const std::string& sql, const SqlValues& values)
{
    SqlRows rows;
    log::check(run(sql, values, &rows));
    return rows;
}

bool SqliteHelper::insertRow(const std::string& table, const SqlValues& values)
{
    std::string marks;
    for (std::size_t i = 0; i < values.size(); ++i)
        marks += i == 0 ? "?" : ", ?";
    return exeSql("insert into " + table + " values(" + marks + ")", values);
}

bool SqliteHelper::tableIsExist(const std::string& name)
{
    return countsATable(getDataInfo(TABLE_TEST, {name}));
}

void SqliteHelper::deleteTable(const std::string& name)
{
    if (tableIsExist(name))
        exeSql("drop table " + name);
}

/// A query is told from a write by its `rows`.
bool SqliteHelper::run(const std::string& sql, const SqlValues& values, SqlRows* rows)
{
    if (m_transactionFailed)
        return false;
    if (checkDatabase()) {
        // Moving the file would lose a transaction's earlier writes, so only its first can be repeated.
        const bool repeatable = !m_transactionBegun;
        m_lastResult = attempt(sql, values, rows);
        if (handleSqliteError(m_lastResult) && repeatable)
            m_lastResult = attempt(sql, values, rows);
    }
    if (m_lastResult == SQLITE_OK)
        return true;
    log::warning(LOG_TAG, "{}: {}", sqlite3_errstr(m_lastResult), sql);
    m_transactionFailed = m_transactionDepth > 0;
    return false;
}

int SqliteHelper::attempt(const std::string& sql, const SqlValues& values, SqlRows* rows)
{
    if (!rows && m_transactionDepth > 0 && !m_transactionBegun) {
        if (const int result = exeDatabaseSql(m_connection.get(), "begin"); result != SQLITE_OK)
            return result;
        m_transactionBegun = true;
    }
    return exeDatabaseSql(m_connection.get(), sql, values, rows);
}

bool SqliteHelper::checkDatabase()
{
    if (m_connection)
        return true;
    m_lastResult = open();
    // A read-only file moves at once: what was read from it may be older than the private copy.
    const bool readOnly = m_connection && sqlite3_db_readonly(m_connection.get(), "main") == 1;
    if (handleSqliteError(readOnly ? SQLITE_READONLY : m_lastResult))
        m_lastResult = SQLITE_OK;
    return m_connection != nullptr;
}

int SqliteHelper::open()
{
    // Opening reads nothing; only a query shows whether the file makes sense.
    const auto openAndRead = [this] {
        close();
        int result = createDatabase(m_path, m_connection, true);
        if (result == SQLITE_OK)
            result = exeDatabaseSql(m_connection.get(), "select count(*) from sqlite_master");
        if (result != SQLITE_OK)
            close();
        return result;
    };
    const int result = openAndRead();
    const bool damaged = result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
    if (!damaged || !BaseDataSave::setAsideDamaged(m_path))
        return result;
    m_setAside = true;
    return openAndRead();
}

void SqliteHelper::close()
{
    m_connection.reset();
    m_transactionBegun = false;
    ++m_revision;
}

void SqliteHelper::deleteDatabase()
{
    close();
    files::remove(m_path);
}

/// True when the error was overcome, and a new connection is open.
bool SqliteHelper::handleSqliteError(int code)
{
    return code == SQLITE_READONLY && moveToPrivatePath() && open() == SQLITE_OK;
}

bool SqliteHelper::moveToPrivatePath()
{
    const std::string target = privatePath();
    // The journal goes first: a file that was left in the middle of a write is sound only with it.
    if (!files::exists(target) &&
        !(copyIfPresent(m_path + JOURNAL_SUFFIX, target + JOURNAL_SUFFIX) && copyIfPresent(m_path, target)))
        return false;
    m_path = target;
    gameData().setIsSaveSqliteToPrivatePath(true);
    gameData().realFlushData();
    return true;
}

void SqliteHelper::afterCommit(std::function<void()> effect)
{
    if (m_transactionDepth > 0)
        m_effects.push_back(std::move(effect));
    else
        effect();
}

bool SqliteHelper::beforeCommit(std::function<bool()> step, std::function<void()> undo)
{
    if (m_transactionDepth == 0)
        return step();
    m_steps.emplace_back(std::move(step), std::move(undo));
    return true;
}

bool SqliteHelper::endTransaction()
{
    if (--m_transactionDepth > 0)
        return !m_transactionFailed;

    bool committed = !std::exchange(m_transactionFailed, false);
    std::vector<std::function<void()>> undos;
    for (auto& [step, undo] : std::exchange(m_steps, {})) {
        if (!committed || !step())
            committed = false;
        else
            undos.push_back(std::move(undo));
    }
    if (std::exchange(m_transactionBegun, false)) {
        if (committed) {
            m_lastResult = exeDatabaseSql(m_connection.get(), "commit");
            committed = log::check(m_lastResult == SQLITE_OK);
        }
        // Closing rolls back in any state, which the statement does not.
        if (!committed && exeDatabaseSql(m_connection.get(), "rollback") != SQLITE_OK)
            close();
    }
    if (!committed) {
        ++m_revision;
        for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo)
            (*undo)();
    }

    // An effect may start a transaction of its own.
    for (const std::function<void()>& effect : std::exchange(m_effects, {})) {
        if (committed)
            effect();
    }
    return committed;
}

SqliteHelper::Transaction::Transaction()
{
    ++getInstance()->m_transactionDepth;
}

SqliteHelper::Transaction::~Transaction()
{
    if (m_ended)
        return;
    getInstance()->m_transactionFailed = true;
    getInstance()->endTransaction();
}

bool SqliteHelper::Transaction::commit()
{
    return log::check(!std::exchange(m_ended, true)) && getInstance()->endTransaction();
}

} // namespace ZQ_Game
