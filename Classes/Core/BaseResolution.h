#pragma once

namespace ZQ_Game {

/// The area, in points, that every screen is laid out on and that every window shows.
inline constexpr int BASE_WIDTH = 960;
inline constexpr int BASE_HEIGHT = 540;

} // namespace ZQ_Game
