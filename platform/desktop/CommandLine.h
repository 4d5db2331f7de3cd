#pragma once

#include "platform/desktop/GameOptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace platform {

/// Reads a program's arguments: those of GameOptions, --help and --version, and any that the program adds.
/// The targets hold the defaults.
class CommandLine
{
public:
    CommandLine(const std::string& program, const std::string& description, GameOptions& options);
    ~CommandLine();

    void requireDataDirectory();
    void addFlag(const std::string& name, bool& target, const std::string& help);
    void addNumber(const std::string& name, std::int64_t& target, std::int64_t maximum,
                   const std::string& help);

    /// Nothing when the program should run. Otherwise its exit status; the help or the error has been
    /// printed.
    std::optional<int> parse(int argc, char** argv);
    /// Prints the one line with which the program gives up, and gives its exit status.
    int fail(std::string_view reason) const;

private:
    std::unique_ptr<CLI::App> m_app;
};

} // namespace platform
