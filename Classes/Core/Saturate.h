#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace ZQ_Game {

/// The nearest value that T can hold. T is no wider than 32 bits, or signed.
template <std::integral T = int>
constexpr T saturate(std::int64_t value)
{
    using Limits = std::numeric_limits<T>;
    return static_cast<T>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int saturatingAdd(int a, int b)
{
    return saturate(std::int64_t{a} + b);
}

/// Truncated.
constexpr int percentOf(int whole, int percent)
{
    return saturate(std::int64_t{whole} * percent / 100);
}

/// A figure that starts at `base` and has grown by `increment` a number of times.
constexpr int grownBy(int base, int increment, std::int64_t times)
{
    return saturate(base + increment * times);
}

} // namespace ZQ_Game
