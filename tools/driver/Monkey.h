#pragma once

#include "engine/io/Json.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace driver {

class Driver;

/// A careless player and an unreliable world at once: taps anywhere, drags, the back key, leaving and coming
/// back, clock jumps, payment results that come late, twice or not at all, and a server that stops answering.
/// Every input is a driver command, so a run can be written out and played again.
///
/// After each input no counter of the player may be negative, and every so often the monkey walks back to the
/// main menu by the means a player has, to show that no state is a dead end.
class Monkey
{
public:
    Monkey(Driver& driver, std::uint64_t seed) : m_driver(driver), m_random(seed) {}

    /// Gives null when all went well, or else what went wrong, with the inputs that led there.
    engine::Json run(int inputs, int inputsBetweenWaysHome);

    int getWaysHome() const { return m_waysHome; }

private:
    std::string nextInput();
    std::string tapSomething();
    std::string dragSomewhere();
    std::string payAnswer();
    std::string worldEvent();

    /// An empty text when the player's counters are sound.
    std::string checkCounters();
    /// Taps, waits and presses back until the main menu is up. False when it does not come.
    bool walkHome();
    bool isHome();
    bool takeOneStepHome();

    void execute(const std::string& line);
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

    Driver& m_driver;
    std::mt19937_64 m_random;
    /// The latest inputs, oldest first, for the report. The walks home are left out: they follow from the
    /// state.
    std::vector<std::string> m_recent;
    bool m_isHolding = false;
    int m_waysHome = 0;
};

} // namespace driver
