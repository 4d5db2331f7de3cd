#pragma once

#include "Classes/Model/GameData.h"
#include "engine/scene/Node.h"

namespace ZQ_Game {

/// The clock, the target counter and the pause button take this much of the top of the screen, and what
/// stands over a unit is drawn below them.
inline constexpr float TOP_PLATES = 64;

/// How far below its place `node` must draw what reaches `top` above its origin, in its own points, for
/// that to stay clear of the top plates.
inline float belowTopPlates(const Node& node, float top)
{
    const Affine world = node.getWorldTransform();
    const float ceiling = gameData().getScreenOrigin().y + gameData().getScreenSize().height - TOP_PLATES;
    const float over = world.apply(Vec2(0, top)).y - ceiling;
    const float pointsPerOwn = world.yAxis.length();
    return over > 0 && pointsPerOwn > 0 ? over / pointsPerOwn : 0;
}

} // namespace ZQ_Game
