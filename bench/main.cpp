// tobrel-bench: measures the game against its speed targets and prints each figure beside its target.
// Every measurement runs the whole game in a process of its own, this program started again with the
// measurement's name, which prints its figures one to a line for the first process to collect.
#include "bench/Figures.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bench {
namespace {

constexpr char SEPARATOR = '\t';

const std::map<std::string, std::function<Figures(long long)>, std::less<>>& measurements()
{
    static const std::map<std::string, std::function<Figures(long long)>, std::less<>> all{
        {"field", [](long long) { return measureField(); }},
        {"drawn", [](long long) { return measureDrawnFrame(); }},
        {"window", [](long long) { return measureWindowFrames(); }},
        {"battle", [](long long) { return measureBattle(); }},
        {"access", [](long long) { return measureAccess(); }},
        {"start", [](long long start) { return measureStart(start); }},
        {"menu", [](long long) { return measureIdleMenu(); }},
    };
    return all;
}

long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Runs one measurement in a new process, and reads its figures back.
Figures measureApart(const std::string& name)
{
    const std::string start = std::to_string(steadyNanoseconds());
    FILE* output = popen(fmt::format("exec /proc/{}/exe {} {}", getpid(), name, start).c_str(), "r");
    Figures figures;
    std::array<char, 4096> line{};
    while (output && std::fgets(line.data(), line.size(), output)) {
        std::istringstream fields(line.data());
        Figure figure;
        std::string row;
        std::string met;
        std::getline(fields, row, SEPARATOR);
        std::getline(fields, figure.what, SEPARATOR);
        std::getline(fields, figure.measured, SEPARATOR);
        std::getline(fields, figure.target, SEPARATOR);
        std::getline(fields, met);
        figure.row = std::stoi(row);
        figure.met = met == "yes";
        figures.push_back(std::move(figure));
    }
    if (!output || pclose(output) != 0)
        figures.push_back({0, fmt::format("{}: the measurement failed", name), "-", "-", false});
    return figures;
}

int measureAll()
{
    Figures all;
    for (const auto& [name, measure] : measurements()) {
        fmt::print(stderr, "measuring {}...\n", name);
        Figures figures = measureApart(name);
        all.insert(all.end(), figures.begin(), figures.end());
    }
    std::stable_sort(all.begin(), all.end(), [](const Figure& a, const Figure& b) { return a.row < b.row; });
    fmt::print("{:<4} {:<22} {:<16} {:<4} {}\n", "row", "figure", "target", "met", "what");
    for (const Figure& figure : all)
        fmt::print("{:<4} {:<22} {:<16} {:<4} {}\n", figure.row, figure.measured, figure.target,
                   figure.met ? "yes" : "no", figure.what);
    const bool allMet = std::all_of(all.begin(), all.end(), [](const Figure& figure) { return figure.met; });
    return allMet ? 0 : 1;
}

int measureOne(const std::string& name, long long start)
{
    const auto found = measurements().find(name);
    if (found == measurements().end()) {
        std::vector<std::string_view> names;
        names.reserve(measurements().size());
        for (const auto& [known, measure] : measurements())
            names.push_back(known);
        fmt::print(stderr, "usage: tobrel-bench [{}]\n", fmt::join(names, "|"));
        return 2;
    }
    const Figures figures = found->second(start);
    // The game's own output goes to standard error; standard output carries the figures alone.
    for (const Figure& figure : figures)
        fmt::print("{1}{0}{2}{0}{3}{0}{4}{0}{5}\n", SEPARATOR, figure.row, figure.what, figure.measured,
                   figure.target, figure.met ? "yes" : "no");
    std::fflush(stdout);
    return 0;
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    if (argc == 1)
        return bench::measureAll();
    return bench::measureOne(argv[1], argc > 2 ? std::stoll(argv[2]) : bench::steadyNanoseconds());
}
