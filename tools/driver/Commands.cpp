/*
 * Turns a line of text into a call of one driver command and its result into a JSON reply. The
 * first word is looked up in a table, whose entry says which function to run, what arguments it
 * takes and whether it still works once the game has ended. Checks common to the commands happen
 * before the call, and failures come back as refusals with a reason.
 */
#include "tools/driver/Commands.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

namespace driver {
namespace {

using engine::Json;

struct Command
{
    std::string_view name;
    /// Empty for a command that takes no arguments.
    std::string_view usage;
    // Gives nothing when the arguments do not fit, which the caller turns into a refusal that
    // shows the usage.
    commands::Reply (*run)(Driver&, Arguments&);
    bool worksAfterTheEnd = false;
};

// A new command needs an entry here to be reachable. The usage text also decides behaviour: if it
// is empty, any argument is refused before the function runs.
constexpr Command COMMANDS[] = {
    {"step", "N", commands::step, true},
    {"wait", "LAYER|PATH [FRAMES]", commands::wait},
    {"tap", "PATH | X Y", commands::tap},
    {"press", "PATH | X Y", commands::press},
    {"move", "X Y", commands::move},
    {"release", "", commands::release},
    {"type", "TEXT", commands::type},
    {"back", "", commands::back},
    {"autoplay", "STAGE|endless [thrifty]", commands::autoplay},
    {"background", "", commands::background},
    {"foreground", "", commands::foreground},
    {"clock", "SECONDS", commands::clock},
    {"java", "JSON", commands::java},
    {"hold", "on|off", commands::hold},
    {"state", "", commands::state, true},
    {"widgets", "", commands::widgets, true},
    {"journal", "", commands::journal, true},
    {"screenshot", "FILE", commands::screenshot},
    {"set", "userId|level|exp|gold|vitality|stage|guide|hero|kills N", commands::set},
    {"event", "ID [PARAM]", commands::event},
    {"message", "ID [PARAM]", commands::message},
    {"request", "ID [JSON]", commands::request},
    {"fetch", "mail|activities", commands::fetch},
    {"open", "CLASS [PARAM]", commands::open},
    {"monkey", "INPUTS [SEED [INPUTS_BETWEEN_WAYS_HOME]]", commands::monkey},
};

Json run(const Command& command, Driver& driver, Arguments& arguments)
{
    // This comes first, so a function without the flag is never called on a game that has ended.
    if (driver.hasEnded() && !command.worksAfterTheEnd)
        return refuse("the game has ended");
    if (command.usage.empty() && !arguments.isEmpty())
        return refuse(fmt::format("{} takes no arguments", command.name));
    commands::Reply reply = command.run(driver, arguments);
    return reply ? std::move(*reply) : refuse(fmt::format("usage: {} {}", command.name, command.usage));
}

} // namespace

Json runCommand(Driver& driver, std::string_view line)
{
    // Refusals can quote words of the line, so invalid bytes are stopped before they reach a
    // reply.
    if (!utf8::is_valid(line.begin(), line.end()))
        return refuse("the command is not UTF-8");
    // This only views the line, and it drops blanks at the end, so "back " still counts as having
    // no arguments.
    Arguments arguments(line);
    const std::string_view name = arguments.takeWord();
    for (const Command& command : COMMANDS) {
        if (command.name == name)
            return run(command, driver, arguments);
    }
    return refuse(fmt::format("unknown command: {}", name));
}

Json accept(std::initializer_list<Json::Member> members)
{
    Json reply = Json::object({{"ok", true}});
    for (const auto& [name, value] : members)
        reply.set(name, value);
    return reply;
}

Json refuse(std::string_view reason)
{
    return Json::object({{"ok", false}, {"error", reason}});
}

} // namespace driver
