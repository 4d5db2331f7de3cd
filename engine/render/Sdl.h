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

/// A texture that samples as `scale` says, null where SDL cannot make it. The sampling is chosen as the
/// texture is made, so that no texture changes how it samples while frames are being drawn with it.
inline SDL_Texture* createTexture(SDL_Renderer* renderer, Uint32 format, SDL_TextureAccess access, int width,
                                  int height, SDL_ScaleMode scale)
{
    SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY,
                            scale == SDL_ScaleModeNearest ? "nearest" : "linear", SDL_HINT_OVERRIDE);
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, access, width, height);
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    SDL_ScaleMode made = SDL_ScaleModeLinear;
    if (texture && (SDL_GetTextureScaleMode(texture, &made) != 0 || made != scale)) {
        SDL_DestroyTexture(texture);
        SDL_SetError("the texture does not sample as asked");
        return nullptr;
    }
    return texture;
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
