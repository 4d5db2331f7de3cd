#include "engine/action/Easing.h"

#include "engine/base/Geometry.h"

namespace engine::easing {
namespace {

// An ease around this one may overshoot, and a negative number has no fractional power.
float power(float base, float rate)
{
    return std::pow(std::max(base, 0.f), rate);
}

} // namespace

Curve in(float rate)
{
    return [rate](float t) { return power(t, rate); };
}

Curve out(float rate)
{
    return [rate](float t) { return 1 - power(1 - t, rate); };
}

Curve inOut(float rate)
{
    return [rate](float t) { return t < 0.5f ? power(2 * t, rate) / 2 : 1 - power(2 - 2 * t, rate) / 2; };
}

float sineInOut(float t)
{
    return (1 - std::cos(PI * t)) / 2;
}

float backOut(float t)
{
    constexpr float PULL = 1.7f; // overshoots by a tenth
    const float left = 1 - t;
    return 1 - left * left * ((PULL + 1) * left - PULL);
}

float bounceOut(float t)
{
    // A fall that takes one unit of time, then three rebounds, each half as long as the one before.
    constexpr float UNITS = 2.75f;
    float sincePeak = t * UNITS;
    float halfSpan = 1;
    for (int rebound = 0; rebound < 3 && sincePeak > halfSpan; ++rebound) {
        sincePeak -= halfSpan * 1.5f;
        halfSpan /= 2;
    }
    return 1 - halfSpan * halfSpan + sincePeak * sincePeak;
}

} // namespace engine::easing
