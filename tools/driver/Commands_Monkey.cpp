/*
 * Runs a batch of random inputs from one command and reports the first fault found. The numbers
 * are the input count, the seed and the inputs between walks home; only the count is required.
 */
#include "tools/driver/Commands.h"
#include "tools/driver/Monkey.h"

#include <fmt/core.h>

namespace driver::commands {
namespace {

/// A walk back to the main menu after this many inputs, unless the command says otherwise.
constexpr int DEFAULT_INPUTS_BETWEEN_WAYS_HOME = 200;

} // namespace

Reply monkey(Driver& driver, Arguments& arguments)
{
    const std::optional<int> inputs = arguments.takeNumber();
    const std::int64_t seed = arguments.takeNumber<std::int64_t>().value_or(1);
    const int between = arguments.takeNumber().value_or(DEFAULT_INPUTS_BETWEEN_WAYS_HOME);
    // For example, "500 7 0" means 500 inputs from seed 7 with no walks home, since 0 turns them
    // off. A negative seed is refused because the cast below would turn it into a huge unsigned
    // number.
    if (!inputs || *inputs < 0 || seed < 0 || between < 0 || !arguments.isEmpty())
        return std::nullopt;
    Monkey monkey(driver, static_cast<std::uint64_t>(seed));
    engine::Json failure = monkey.run(*inputs, between);
    if (!failure.isNull()) {
        engine::Json reply = refuse(fmt::format("after input {} of seed {}: {}", failure["input"].intOr(),
                                                seed, failure["fault"].stringOr()));
        return reply.set("recent", failure["recent"]);
    }
    return accept({{"inputs", *inputs}, {"waysHome", monkey.getWaysHome()}});
}

} // namespace driver::commands
