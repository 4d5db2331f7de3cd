/*
 * Reads a goal and an optional style word, plays until the goal is reached or the player is stuck,
 * and only then replies. The reply carries the record of the game in both cases, while a malformed
 * command is turned away before any play.
 */
#include "tools/driver/Commands.h"
#include "tools/driver/autoplay/ScriptedPlayer.h"

#include <fmt/core.h>

namespace driver::commands {
namespace {

constexpr std::string_view THRIFTY = "thrifty";

constexpr std::string_view ENDLESS = "endless";

std::optional<int> takeGoal(Arguments& arguments)
{
    using Player = autoplay::ScriptedPlayer;
    // Reads ahead on a copy, so that a word other than this one is still there for takeNumber.
    if (Arguments ahead = arguments; ahead.takeWord() == ENDLESS) {
        arguments = ahead;
        return Player::ENDLESS;
    }
    const std::optional<int> stage = arguments.takeNumber();
    if (!stage)
        return std::nullopt;
    const auto within = [&](int first, int last) { return *stage >= first && *stage <= last; };
    // Numbers between the ranges, such as 61 or 2000, are refused, and so is a typed 0, though
    // ENDLESS has that value.
    if (within(1, Player::LAST_STAGE) || within(Player::FIRST_BOSS, Player::LAST_BOSS) ||
        within(Player::FIRST_BOUNTY, Player::LAST_BOUNTY))
        return stage;
    return std::nullopt;
}

} // namespace

Reply autoplay(Driver& driver, Arguments& arguments)
{
    autoplay::ScriptedPlayer::Options options;
    const std::optional<int> stage = takeGoal(arguments);
    const std::string_view style = arguments.takeWord();
    if (!stage || (!style.empty() && style != THRIFTY) || !arguments.isEmpty())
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
