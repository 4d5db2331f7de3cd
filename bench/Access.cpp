// The functions here take the place of the C library's and SQLite's for the whole program, so that every
// open and statement passes through them: those of the game, its libraries and its threads.
#include "bench/Access.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

// The names alone are enough, since the pointers are only passed on and never looked into.
struct sqlite3;
struct sqlite3_stmt;

namespace bench::access {
namespace {

constexpr const char* RECORD_FILE = "BaseData.db";
constexpr std::size_t LISTED_FILES = 8;

// Atomic because it is read before the lock is taken, which keeps calls cheap while counting is
// off. The counts themselves are changed only under the guard.
std::atomic<bool> counting = false;
std::mutex guard;
Counts counts;

// RTLD_NEXT searches the libraries after this one, and so finds the function that was replaced. An
// ordinary lookup could find the replacement again and call itself without end.
template <class Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void noteOpen(const char* path)
{
    if (!counting || !path)
        return;
    const std::scoped_lock lock(guard);
    // A search within the path, so that BaseData.db-journal counts as the record too.
    if (std::strstr(path, RECORD_FILE)) {
        ++counts.recordOpens;
        return;
    }
    ++counts.opens;
    // Only the names stop at eight; the count goes on.
    if (counts.files.size() < LISTED_FILES)
        counts.files.emplace_back(path);
}

void noteStatement(const char* database)
{
    const std::scoped_lock lock(guard);
    if (std::strstr(database, RECORD_FILE)) {
        ++counts.recordStatements;
        return;
    }
    ++counts.statements;
    // An empty name stands for a database without a file.
    const std::string name = std::string("statement on ") + (*database ? database : "a database in memory");
    if (counts.files.size() < LISTED_FILES &&
        std::find(counts.files.begin(), counts.files.end(), name) == counts.files.end())
        counts.files.push_back(name);
}

mode_t modeOf(int flags, va_list arguments)
{
    // The mode is passed only when the flags can create a file, and reading an argument that was
    // not passed is undefined. O_TMPFILE consists of several bits, one shared with O_DIRECTORY, so
    // all of them must be set to match.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

} // namespace

Counts& Counts::operator+=(const Counts& other)
{
    opens += other.opens;
    statements += other.statements;
    recordOpens += other.recordOpens;
    recordStatements += other.recordStatements;
    // Names already listed are skipped, so a file used in every frame fills one place, not all
    // eight.
    for (const std::string& file : other.files)
        if (files.size() < LISTED_FILES && std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    return *this;
}

void start()
{
    const std::scoped_lock lock(guard);
    counts = {};
    counting = true;
}

Counts stop()
{
    counting = false;
    const std::scoped_lock lock(guard);
    return counts;
}

} // namespace bench::access

using bench::access::next;
using bench::access::noteOpen;

extern "C" {

const char* sqlite3_db_filename(sqlite3* database, const char* name);
sqlite3* sqlite3_db_handle(sqlite3_stmt* statement);

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = bench::access::modeOf(flags, arguments);
    va_end(arguments);
    noteOpen(path);
    // Looked up on the first call and kept. A mode of 0 goes along when the caller gave none, and
    // the real function ignores it then.
    static auto* real = next<int(const char*, int, ...)>("open");
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = bench::access::modeOf(flags, arguments);
    va_end(arguments);
    noteOpen(path);
    static auto* real = next<int(const char*, int, ...)>("open64");
    return real(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = bench::access::modeOf(flags, arguments);
    va_end(arguments);
    noteOpen(path);
    static auto* real = next<int(int, const char*, int, ...)>("openat");
    return real(directory, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode)
{
    noteOpen(path);
    static auto* real = next<FILE*(const char*, const char*)>("fopen");
    return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    noteOpen(path);
    static auto* real = next<FILE*(const char*, const char*)>("fopen64");
    return real(path, mode);
}

int sqlite3_step(sqlite3_stmt* statement)
{
    // Each step counts, not each query: reading three rows to the end takes four steps and adds
    // four. The file is that of the connection's main database, even if the statement reads an
    // attached one.
    if (bench::access::counting) {
        const char* file = sqlite3_db_filename(sqlite3_db_handle(statement), "main");
        bench::access::noteStatement(file ? file : "");
    }
    static auto* real = next<int(sqlite3_stmt*)>("sqlite3_step");
    return real(statement);
}

} // extern "C"
