#pragma once

#include <string>
#include <vector>

namespace bench {

/// Counts the program's file opens and database statements while it is on. The record's own file, with
/// its journal, is counted apart, since the deferred write of the record may happen in any frame.
namespace access {

struct Counts
{
    int opens = 0;
    int statements = 0;
    int recordOpens = 0;
    int recordStatements = 0;
    /// The first few files opened, and databases used, outside the record, for the report.
    std::vector<std::string> files;

    Counts& operator+=(const Counts& other);
};

void start();
Counts stop();

} // namespace access
} // namespace bench
