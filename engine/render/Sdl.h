#pragma once

#include "engine/render/Image.h"

#include <SDL.h>

#include <memory>
#include <string_view>

/// Owning handles and conversions for SDL's types. Only the renderer's own sources include this.
namespace engine::sdl {

template <auto Destroy>
struct Deleter
{
    template <class T>
    void operator()(T* handle) const
    {
        Destroy(handle);
    }
};

template <class T, auto Destroy>
using Handle = std::unique_ptr<T, Deleter<Destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

inline SDL_RWops* streamOf(std::string_view bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

inline int pitchOf(const Image& image)
{
    return image.width * static_cast<int>(sizeof(Color));
}

/// A surface over the image's own pixels.
inline Surface viewOf(const Image& image)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                      image.height, 32, pitchOf(image),
                                                      SDL_PIXELFORMAT_RGBA32));
}

inline Image toImage(SDL_Surface& surface)
{
    Image image(surface.w, surface.h);
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, viewOf(image).get(), nullptr);
    return image;
}

/// With its edges at the nearest whole pixels.
inline SDL_Rect toRect(const Rect& rect)
{
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int x = nearest(rect.minX());
    const int y = nearest(rect.minY());
    return {x, y, nearest(rect.maxX()) - x, nearest(rect.maxY()) - y};
}

} // namespace engine::sdl
