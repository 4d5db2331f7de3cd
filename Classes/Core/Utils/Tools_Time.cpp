/*
 * Reads the clock and breaks times into day numbers, seconds of the day and calendar fields. The
 * day arithmetic divides the raw second count, so its days ignore the local time zone, while the
 * numeric getDateInfo uses local time.
 */
#include "Classes/Core/Utils/Tools.h"
#include "engine/base/Clock.h"

#include <ctime>

namespace ZQ_Game::Tools {
namespace {

std::int64_t orNow(std::int64_t seconds)
{
    return seconds > 0 ? seconds : getCurrentDate_long();
}

} // namespace

std::int64_t getCurrentDate_long()
{
    return engine::clock::nowSeconds();
}

double getCurrentDate_long_ms()
{
    return static_cast<double>(engine::clock::nowMilliseconds());
}

double getCurrentDate_long_us()
{
    return static_cast<double>(engine::clock::nowMicroseconds());
}

int getDayFrom1970(std::int64_t seconds)
{
    return static_cast<int>(orNow(seconds) / SECONDS_PER_DAY);
}

// Compares day numbers, not elapsed time, so two seconds across a day boundary are enough. Zero or
// less for either argument stands for the current time.
bool isBiggerOneDay(std::int64_t earlier, std::int64_t later)
{
    return getDayFrom1970(earlier) < getDayFrom1970(later);
}

std::int64_t getSecondFrom1970(std::int64_t seconds)
{
    return orNow(seconds) % SECONDS_PER_DAY;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

DateInfo getDateInfo(std::int64_t seconds)
{
    const std::time_t time = seconds;
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    // tm_year counts from 1900 and tm_mon from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::vector<std::string> getDateInfo(std::string_view text)
{
    // "2024-03-05 10:20:30" gives six texts, "2024" to "30", with leading zeros kept; without a
    // time part the result is empty.
    const std::vector<std::string> halves = splitStringByChar(text, ' ');
    if (halves.size() < 2)
        return {};
    std::vector<std::string> fields = splitStringByChar(halves[0], '-');
    for (std::string& field : splitStringByChar(halves[1], ':'))
        fields.push_back(std::move(field));
    return fields;
}

} // namespace ZQ_Game::Tools
