#include "Classes/Core/Utils/Tools.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace ZQ_Game::Tools {

int getRandom(int low, int high)
{
    const float unit = static_cast<float>(lrand48()) * 0x1p-31F;
    const float span = static_cast<float>(std::int64_t{high} - low) + 0.99F;
    const auto drawn = static_cast<std::int64_t>(unit * span + static_cast<float>(low));
    // Single precision rounds past the ends of a wide range.
    return static_cast<int>(std::clamp<std::int64_t>(drawn, std::min(low, high), std::max(low, high)));
}

float getRandomUnit()
{
    // The 24 bits that a float holds exactly.
    return static_cast<float>(lrand48() >> 7) * 0x1p-24F;
}

bool getProbability(int perMille)
{
    return perMille >= 1000 || getRandom(0, 1000) < perMille;
}

int getRandomExcept(int low, int high, int except)
{
    return low == high && low == except ? low : getRandomExceptByList(low, high, {except});
}

int getRandomExceptByList(int low, int high, const std::vector<int>& except)
{
    const std::set<int> excluded(except.begin(), except.end());
    const auto covered = std::count_if(excluded.begin(), excluded.end(),
                                       [&](int value) { return low <= value && value <= high; });
    const bool anyFree = covered <= std::int64_t{high} - low;
    int value = getRandom(low, high);
    while (anyFree && excluded.contains(value))
        value = getRandom(low, high);
    return value;
}

void random_shuffle_ex(std::vector<int>& values)
{
    std::vector<int> shuffled;
    while (!values.empty()) {
        shuffled.push_back(values[getRandom(1, static_cast<int>(values.size())) - 1]);
        values.erase(std::find(values.begin(), values.end(), shuffled.back()));
    }
    values = std::move(shuffled);
}

} // namespace ZQ_Game::Tools
