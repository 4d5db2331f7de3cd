#pragma once

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sdl.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

/// Hands draw lists to the graphics driver, one call to a batch. It uploads a texture when it is first
/// drawn, and frees the copy when the texture dies, or lies idle while memory is short.
class Renderer
{
public:
    /// Null when the window cannot be drawn in; SDL_GetError() says why.
    static std::unique_ptr<Renderer> create(SDL_Window* window);
    explicit Renderer(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// The window's size in pixels.
    Size getSize() const;

    /// Clears the window and draws the list in `viewport`.
    void render(const DrawList& list, const Rect& viewport);
    Image readPixels(const Rect& viewport) const;
    void present() { SDL_RenderPresent(m_renderer.get()); }

private:
    struct Upload
    {
        WeakRef<Texture> source;
        sdl::Handle<SDL_Texture, SDL_DestroyTexture> handle;
        int revision = 0;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
    };

    SDL_Texture* upload(Texture& texture);
    void evict();
    const int* indicesFor(int quadCount);
    /// Draws the batch's quads but those that the list leaves out, in parts where it says so.
    void drawBatch(const DrawList& list, const DrawList::Batch& batch, SDL_Texture* texture,
                   const SDL_Rect& clip, SDL_BlendMode blend);

    sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    std::unordered_map<const Texture*, Upload> m_uploads;
    std::vector<int> m_indices;
    std::vector<int> m_shownIndices;
    std::uint64_t m_frame = 0;
};

} // namespace engine
