#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log, on standard error. Any thread may write to it.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// Lines below this level are dropped. Info at first; TOBREL_LOG=debug in the environment lowers it.
void setThreshold(Level level);
void write(Level level, std::string_view tag, std::string_view text);

template <class... Args>
void debug(std::string_view tag, fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Debug, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(std::string_view tag, fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Info, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Warning, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Error, tag, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the caller's place when `condition` is false, and goes on. Gives the condition back:
/// `if (!log::check(row != nullptr)) return;`
bool check(bool condition, const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
           int line = __builtin_LINE());

/// Reports a file, sprite frame, animation or widget that was asked for and is absent or unusable.
void missing(std::string_view name, std::string_view reason = "not found");

enum class Fault { Assertion, Missing };

/// Lets a tool follow check() and missing(): it gets the assertion's text or the missing name.
void setFaultObserver(std::function<void(Fault, std::string_view)> observer);

} // namespace engine::log
