/*
 * Turns the program's arguments into GameOptions by means of CLI11. The constructor registers the
 * common options; further flags and numbers, or the demand for a data directory, have to be added
 * before parse(), which fills the targets. These are held by reference and must live until then. A
 * refused value ends as a message on stderr and an exit code.
 */
#include "platform/desktop/CommandLine.h"

#include "BuildSettings.h"
#include "engine/base/ParseNumber.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace platform {
namespace {

constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 8192;
constexpr int BAD_USAGE = 2;

// CLI11 takes a refusal only as an exception; parse() catches it.

engine::Size readSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    const int width = engine::parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = engine::parseNumber<int>(text.substr(cross + 1)).value_or(0);
    // A side that is no number counts as 0 and fails the minimum. `cross` is checked as well
    // because npos + 1 is 0, so a plain "800" would otherwise pass as 800 by 800.
    if (cross == text.npos || std::min(width, height) < MIN_SIDE || std::max(width, height) > MAX_SIDE)
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", MIN_SIDE, MAX_SIDE));
    return engine::Size(width, height);
}

std::string readServer(const std::string& text)
{
    if (text != GameOptions::NO_SERVER && !text.starts_with("http://") && !text.starts_with("https://"))
        throw CLI::ValidationError("--server", "expected an http or https URL, or none");
    return text;
}

std::map<int, std::string> readAnswers(const std::vector<std::string>& texts)
{
    std::map<int, std::string> answers;
    for (const std::string_view text : texts) {
        // Only the first '=' splits: "8031=a=b" stores "a=b" under 8031. An empty value is
        // accepted, and of two answers with the same id the later one stands.
        const std::size_t equals = text.find('=');
        const std::optional<int> id = engine::parseNumber<int>(text.substr(0, equals));
        if (equals == text.npos || !id)
            throw CLI::ValidationError("--answer", "expected ID=VALUE, such as 8031=0");
        answers[*id] = text.substr(equals + 1);
    }
    return answers;
}

} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, GameOptions& options)
    : m_app(std::make_unique<CLI::App>(description, program))
{
    m_app->set_version_flag("--version", fmt::format("{} {}", program, settings::VERSION));
    // The help shows the value held at this moment as the default, so `options` needs its defaults
    // before construction.
    m_app->add_option("--data-dir", options.dataDirectory, "Where saves and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    m_app
        ->add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.frameSize = readSize(text); },
            "In pixels")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", options.frameSize.width, options.frameSize.height));
    m_app
        ->add_option_function<std::string>(
            "--server", [&options](const std::string& text) { options.server = readServer(text); },
            "A game server in place of the embedded one")
        ->type_name("URL|none");
    // Each --answer takes a single value, so that it does not swallow the words after it; it is
    // repeated for further answers.
    m_app
        ->add_option_function<std::vector<std::string>>(
            "--answer",
            [&options](const std::vector<std::string>& texts) { options.answers = readAnswers(texts); },
            "The host's answer to a message; 8038=1 offers a stand-in for WeChat")
        ->type_name("ID=VALUE")
        ->allow_extra_args(false);
}

CommandLine::~CommandLine() = default;

void CommandLine::requireDataDirectory()
{
    m_app->get_option("--data-dir")->required();
}

void CommandLine::addFlag(const std::string& name, bool& target, const std::string& help)
{
    m_app->add_flag(name, target, help);
}

void CommandLine::addNumber(const std::string& name, std::int64_t& target, std::int64_t maximum,
                            const std::string& help)
{
    // Both bounds are allowed. The empty description keeps the range out of the help.
    m_app->add_option(name, target, help)
        ->check(CLI::Range(std::int64_t{0}, maximum).description(""))
        ->capture_default_str();
}

// An empty result means that the program should go on; a number is the exit code to leave with.
std::optional<int> CommandLine::parse(int argc, char** argv)
{
    try {
        m_app->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions too. Success derives from ParseError, so it has to
        // be caught first; exit() prints the text and gives 0.
        return m_app->exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fail(fmt::format("{} (see --help)", error.what()));
        return BAD_USAGE;
    }
}

// Returns the failure code so that a caller can report and leave in one statement; parse() uses
// only the message.
int CommandLine::fail(std::string_view reason) const
{
    fmt::print(stderr, "{}: {}\n", m_app->get_name(), reason);
    return EXIT_FAILURE;
}

} // namespace platform
