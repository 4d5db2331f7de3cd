#pragma once

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameTiles.h"
#include "engine/render/PictureCopies.h"
#include "engine/render/Sdl.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

/// Hands draw lists to the graphics driver, one call to a batch. It uploads a texture when it is first
/// drawn, and frees the copy when the texture dies, or lies idle while memory is short.
///
/// With the list's savings on, it also keeps the pixels of the tiles of the output that stay the same from
/// frame to frame, and copies them rather than drawing them again, for screens that mostly stand still.
class Renderer
{
public:
    /// How the last frame was drawn: the rectangles drawn from the list, and those copied from the pixels
    /// kept, in output pixels. A frame drawn whole is one rectangle drawn and none copied.
    struct Frame
    {
        std::vector<Rect> drawn;
        std::vector<Rect> copied;
    };

    /// Null when the window cannot be drawn in; SDL_GetError() says why.
    static std::unique_ptr<Renderer> create(SDL_Window* window);
    explicit Renderer(SDL_Renderer* renderer) : m_renderer(renderer), m_copies(renderer) {}

    /// The window's size in pixels.
    Size getSize() const;

    /// Clears the window and draws the list in `viewport`.
    void render(const DrawList& list, const Rect& viewport);
    Image readPixels(const Rect& viewport) const;
    void present() { SDL_RenderPresent(m_renderer.get()); }
    std::size_t getPictureCopyCount() const { return m_copies.getCopyCount(); }
    const Frame& getLastFrame() const { return m_lastFrame; }
    /// For when the driver has lost what render targets held.
    void forgetKept();
    /// On by default: off draws every frame whole.
    void setKeepingTiles(bool on) { m_keepsTiles = on; }

private:
    using TextureHandle = sdl::Handle<SDL_Texture, SDL_DestroyTexture>;

    struct Upload
    {
        WeakRef<Texture> source;
        TextureHandle handle;
        int revision = 0;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
    };

    SDL_Texture* upload(Texture& texture);
    void evict();
    const int* indicesFor(int quadCount);
    /// Draws the list, or only what falls within `within`, a rectangle of whole pixels.
    void drawList(const DrawList& list, const Rect* within);
    /// Draws the batch's quads but those that the list leaves out, in parts where it says so.
    void drawBatch(const DrawList& list, const DrawList::Batch& batch, SDL_Texture* texture,
                   const SDL_Rect& clip, SDL_BlendMode blend, const Rect* within);
    /// Draws the tiles whose pixels are not kept, copies those that are, and keeps those that have settled.
    /// False, having drawn nothing, when too few tiles stay the same for that to pay.
    bool drawKeepingTiles(const DrawList& list, const SDL_Rect& area);
    void copyKept(const std::vector<Rect>& rectangles, Size output);

    sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    std::unordered_map<const Texture*, Upload> m_uploads;
    PictureCopies m_copies;
    std::vector<int> m_indices;
    std::vector<int> m_shownIndices;
    std::uint64_t m_frame = 0;

    FrameTiles m_tiles;
    /// The output's pixels as last drawn in the tiles whose keys are kept beside them.
    TextureHandle m_kept;
    Size m_keptSize;
    std::vector<std::uint64_t> m_keptKeys;
    std::vector<bool> m_isKept;
    bool m_keepsTiles = true;
    bool m_canKeep = true;
    Frame m_lastFrame;
};

} // namespace engine
