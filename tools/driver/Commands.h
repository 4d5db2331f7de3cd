#pragma once

#include "tools/driver/Driver.h"

namespace driver {

/// Looks the line's first word up and runs that command.
engine::Json runCommand(Driver& driver, std::string_view line);

/// The reply of a command that was carried out, with what it has to report.
engine::Json accept(std::initializer_list<engine::Json::Member> members = {});
engine::Json refuse(std::string_view reason);

/// Each checks all its arguments before it changes anything, and gives nothing when they do not fit its
/// usage.
namespace commands {

using Reply = std::optional<engine::Json>;

// Acting as a player
Reply step(Driver& driver, Arguments& arguments);
Reply wait(Driver& driver, Arguments& arguments);
Reply tap(Driver& driver, Arguments& arguments);
Reply press(Driver& driver, Arguments& arguments);
Reply move(Driver& driver, Arguments& arguments);
Reply release(Driver& driver, Arguments& arguments);
Reply type(Driver& driver, Arguments& arguments);
Reply back(Driver& driver, Arguments& arguments);
Reply autoplay(Driver& driver, Arguments& arguments);

// Acting as the world
Reply background(Driver& driver, Arguments& arguments);
Reply foreground(Driver& driver, Arguments& arguments);
Reply clock(Driver& driver, Arguments& arguments);
Reply java(Driver& driver, Arguments& arguments);
Reply hold(Driver& driver, Arguments& arguments);

// Looking
Reply state(Driver& driver, Arguments& arguments);
Reply widgets(Driver& driver, Arguments& arguments);
Reply journal(Driver& driver, Arguments& arguments);
Reply screenshot(Driver& driver, Arguments& arguments);

// Setting a scene
Reply set(Driver& driver, Arguments& arguments);
Reply event(Driver& driver, Arguments& arguments);
Reply message(Driver& driver, Arguments& arguments);
Reply request(Driver& driver, Arguments& arguments);
Reply fetch(Driver& driver, Arguments& arguments);
Reply open(Driver& driver, Arguments& arguments);

// Abuse
Reply monkey(Driver& driver, Arguments& arguments);

} // namespace commands
} // namespace driver
