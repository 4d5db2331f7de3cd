#pragma once

#include "Classes/Core/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace ZQ_Game {

using SqlValue = std::variant<int, std::string>;
using SqlValues = std::vector<SqlValue>;
/// Each row's columns as text; NULL reads as the empty text.
using SqlRows = std::vector<std::vector<std::string>>;

/// The one connection to the player's encrypted database, "gameuserinfo.db". It opens on first use, sets an
/// unreadable file aside, and moves a read-only one to the private directory. Statement texts hold only our
/// own table and column names; every value is bound to a `?`. Main thread only.
class SqliteHelper : public Singleton<SqliteHelper>
{
public:
    /// Makes everything written during its life one change. When any statement or query fails, or the guard
    /// dies uncommitted, nothing of it stays. Guards nest, and the outermost decides.
    ///
    ///     SqliteHelper::Transaction transaction;
    ///     database.exeSql("delete from ItemData where itemId = ?", {id});
    ///     database.afterCommit([] { postMessage(MSG_ITEM_CHANGED); });
    ///     return transaction.commit();
    class Transaction
    {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        /// For an inner guard, true means that nothing has failed so far.
        bool commit();

    private:
        bool m_ended = false;
    };

    struct Closer
    {
        void operator()(sqlite3* handle) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    SqliteHelper();

    bool exeSql(const std::string& sql, const SqlValues& values = {});
    /// Empty on failure too; getLastResult() tells the two apart.
    SqlRows getDataInfo(const std::string& sql, const SqlValues& values = {});
    int getDataCount(const std::string& sql) { return static_cast<int>(getDataInfo(sql).size()); }
    /// Inserts one row, given in column order.
    bool insertRow(const std::string& table, const SqlValues& values);
    bool tableIsExist(const std::string& name);
    void deleteTable(const std::string& name);

    /// Runs `effect` once the running transaction has committed, never if it fails; at once outside of one.
    void afterCommit(std::function<void()> effect);
    /// Runs `step` just before the running transaction commits, when nothing has failed; a step that gives
    /// false makes it fail. `undo` runs if the transaction fails after its step. Outside of one, only the
    /// step runs, at once. For a change outside the database that must reach the disk first.
    bool beforeCommit(std::function<bool()> step, std::function<void()> undo);
    bool inTransaction() const { return m_transactionDepth > 0; }

    /// Opens the connection unless it is open.
    bool checkDatabase();
    void deleteDatabase();
    const std::string& getDatabasePath() const { return m_path; }
    /// Takes effect at the next opening.
    void setDatabasePath(std::string path) { m_path = std::move(path); }
    /// SQLite's code for the last operation; 0 is success.
    int getLastResult() const { return m_lastResult; }
    /// Whether this run found the file unreadable and started new tables.
    bool wasSetAside() const { return m_setAside; }
    /// Changes whenever rows that were read before may no longer be true.
    std::uint64_t getRevision() const { return m_revision; }

    // For a connection of the caller's own. Those that give an int give SQLite's code.
    static int createDatabase(const std::string& path, Connection& connection, bool withKey);
    static int exeDatabaseSql(sqlite3* handle, const std::string& sql, const SqlValues& values = {},
                              SqlRows* rows = nullptr);
    static bool tableIsExist(sqlite3* handle, const std::string& name);

private:
    bool run(const std::string& sql, const SqlValues& values, SqlRows* rows);
    int attempt(const std::string& sql, const SqlValues& values, SqlRows* rows);
    bool endTransaction();
    int open();
    void close();
    bool handleSqliteError(int code);
    bool moveToPrivatePath();

    std::string m_path;
    Connection m_connection;
    int m_lastResult = 0;
    bool m_setAside = false;
    std::uint64_t m_revision = 0;

    int m_transactionDepth = 0;
    bool m_transactionBegun = false; ///< SQLite is told only at the first write
    bool m_transactionFailed = false;
    std::vector<std::function<void()>> m_effects;
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> m_steps;
};

} // namespace ZQ_Game
