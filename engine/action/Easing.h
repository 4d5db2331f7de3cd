#pragma once

#include <functional>

/// Curves that reshape an action's progress. Each takes 0 to 0 and 1 to 1.
namespace engine::easing {

using Curve = std::function<float(float)>;

/// Powers of the progress; a rate of 2 is quadratic.
Curve in(float rate = 2);
Curve out(float rate = 2);
Curve inOut(float rate = 2);

float sineInOut(float t);
/// Overshoots, then settles.
float backOut(float t);
/// Reaches the end and rebounds from it three times.
float bounceOut(float t);

} // namespace engine::easing
