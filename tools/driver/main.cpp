/*
 * Starts one game from the command line's options, then carries out the commands from standard
 * input in order and prints the reply to each. A start that fails ends the program through
 * commandLine.fail.
 */
#include "platform/desktop/CommandLine.h"
#include "tools/driver/Driver.h"

#include <cstdlib>
#include <iostream>
#include <limits>

int main(int argc, char** argv)
{
    driver::Options options;
    platform::CommandLine commandLine(
        "tobrel-driver",
        "Plays Tobrel without a window, from commands on standard input. See docs/driver.md.", options);
    commandLine.requireDataDirectory();
    commandLine.addNumber("--seed", options.seed, std::numeric_limits<std::uint32_t>::max(),
                          "For the random generator");
    commandLine.addNumber("--time", options.time, driver::LATEST_TIME,
                          "The wall clock at the start, in Unix seconds");
    if (const std::optional<int> status = commandLine.parse(argc, argv))
        return *status;

    std::string error;
    const std::unique_ptr<driver::Driver> game = driver::Driver::start(options, error);
    if (!game)
        return commandLine.fail(error);

    // Ends when the input does or when the output can no longer be written. Each reply is flushed
    // at once, so a program that waits for it before sending its next command does not hang.
    for (std::string line; std::cout && std::getline(std::cin, line);) {
        if (!driver::Arguments(line).isEmpty())
            std::cout << game->execute(line).dump() << '\n' << std::flush;
    }
    return EXIT_SUCCESS;
}
