#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

inline constexpr std::string_view LOG_TAG = "server";

/// The server's SQLite file. A request runs between begin() and commit(), and commit() reports any failure
/// in between, so handlers need not check each statement. One thread at a time.
class Database
{
public:
    /// Binary data, as opposed to text.
    struct Blob
    {
        std::string_view bytes;
    };
    using Value = std::variant<std::int64_t, std::string_view, Blob>;
    using Values = std::initializer_list<Value>;

    /// A column of a result in both readings; NULL is 0 and empty.
    struct Cell
    {
        std::int64_t number = 0;
        std::string text;
    };
    using Row = std::vector<Cell>;

    /// Opens or creates the file and its tables.
    bool open(const std::filesystem::path& path);

    void begin();
    /// False, with everything since begin() undone, when any of it failed.
    bool commit();

    std::vector<Row> query(const char* sql, Values values = {});
    std::optional<Row> findRow(const char* sql, Values values = {});
    /// The first column of the first row.
    std::optional<std::int64_t> findNumber(const char* sql, Values values = {});
    /// Gives the number of rows changed.
    int execute(const char* sql, Values values = {});
    /// Gives the new row's id.
    std::int64_t insert(const char* sql, Values values = {});

private:
    struct Closer
    {
        void operator()(sqlite3* connection) const;
    };

    void fail();

    std::unique_ptr<sqlite3, Closer> m_connection;
    bool m_failed = false;
};

} // namespace server
