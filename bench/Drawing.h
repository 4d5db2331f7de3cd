#pragma once

#include "engine/render/Sdl.h"

#include <cstdint>

namespace bench {

/// Waits until the graphics driver has drawn all that it was given, by reading back a pixel.
inline void finish(SDL_Renderer* renderer)
{
    const SDL_Rect pixel{0, 0, 1, 1};
    std::uint32_t colour = 0;
    SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_RGBA32, &colour, sizeof(colour));
}

} // namespace bench
