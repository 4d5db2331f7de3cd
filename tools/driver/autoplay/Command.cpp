#include "tools/driver/Commands.h"
#include "tools/driver/autoplay/ScriptedPlayer.h"

#include <fmt/core.h>

namespace driver::commands {
namespace {

constexpr std::string_view THRIFTY = "thrifty";

bool isStage(int stage)
{
    constexpr int LAST_STAGE = 60;
    constexpr int FIRST_BOSS = 1001;
    constexpr int LAST_BOSS = 1004;
    return (stage >= 1 && stage <= LAST_STAGE) || (stage >= FIRST_BOSS && stage <= LAST_BOSS);
}

} // namespace

Reply autoplay(Driver& driver, Arguments& arguments)
{
    autoplay::ScriptedPlayer::Options options;
    const std::optional<int> stage = arguments.takeNumber();
    const std::string_view style = arguments.takeWord();
    if (!stage || !isStage(*stage) || (!style.empty() && style != THRIFTY) || !arguments.isEmpty())
        return std::nullopt;
    options.stage = *stage;
    options.upgrades = style.empty();

    autoplay::ScriptedPlayer player(driver, options);
    const std::optional<std::string> stuck = player.play();
    const autoplay::Record& record = player.record();
    engine::Json reply = stuck ? refuse(*stuck) : accept();
    reply.set("frames", record.frames);
    reply.set("battles", record.battles);
    reply.set("losses", record.losses);
    reply.set("waited", record.waitedSeconds);
    return reply;
}

} // namespace driver::commands
