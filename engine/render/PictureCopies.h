#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Sdl.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;

/// Large pictures that are drawn the same way frame after frame, each kept as a copy at the output's own
/// pixels. Drawing a scaled picture samples four texels a pixel and weighs them; drawing its copy reads one,
/// so a picture that fills a good part of the screen costs a plain copy of pixels instead.
///
/// A copy is the quad drawn alone, without blending, over transparent pixels, and read back within the whole
/// pixels it touches, so that each pixel holds exactly what the quad's drawing gives there before it is
/// blended. Drawn 1:1 and blended as the quad would be, it leaves the same picture; where its pixels are
/// opaque it is drawn without blending, which changes nothing either. A quad is copied once it has been
/// drawn unchanged in an earlier frame: the same texture, revision, corners, texture coordinates, colour and
/// blending.
class PictureCopies
{
public:
    using Corners = std::array<SDL_Vertex, 4>;

    explicit PictureCopies(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// Where a copy of the quad is drawn, and how.
    struct Copy
    {
        SDL_Texture* texture = nullptr;
        /// Relative to the viewport.
        SDL_Rect place{};
        /// None where every pixel of the copy is opaque.
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        /// Rows across the whole copy whose pixels are all opaque, drawn without blending; empty for none.
        SDL_Rect core{};
    };

    /// The copy to draw in place of the quad, made now if the quad was drawn so in an earlier frame; null
    /// for a quad that is drawn as it is. `opaque` is whether the quad is drawn without blending, and
    /// `blend` the blending of the others. The renderer's viewport and clip are as before on return, and the
    /// copy lasts until the next call.
    const Copy* find(std::uint64_t frame, Texture* source, SDL_Texture* texture, const SDL_Vertex* corners,
                     bool opaque, SDL_BlendMode blend);

    /// Draws the copy within `clip`; `opaque` draws all of it without blending, as the quad's opaque part.
    void draw(const Copy& copy, const SDL_Rect& clip, bool opaque) const;

    /// Frees every copy, for when the driver has lost what render targets held.
    void forget()
    {
        m_entries.clear();
        m_bytes = 0;
        m_scratch.reset();
    }
    /// How many copies there are, for tests.
    std::size_t getCopyCount() const;

private:
    using TextureHandle = sdl::Handle<SDL_Texture, SDL_DestroyTexture>;

    struct Entry
    {
        WeakRef<Texture> source;
        int revision = 0;
        bool opaque = false;
        Corners corners{};
        std::uint64_t lastDrawn = 0;
        TextureHandle handle;
        /// The quad was drawn for a copy that could not be made, which is not tried again.
        bool refused = false;
        Copy copy;
        std::size_t bytes = 0;
    };

    /// Frees what has not been drawn for a while, and notes the viewport, once a frame.
    void evict(std::uint64_t frame);
    /// Whether the quad covers enough of the output to be worth a copy; `bounds` is then the whole pixels
    /// it touches within the output.
    bool isLarge(const SDL_Vertex* corners, SDL_Rect& bounds) const;
    /// Draws the quad into a new copy; false when the driver cannot.
    bool make(Entry& entry, SDL_Texture* texture, const SDL_Rect& bounds, SDL_BlendMode blend);
    /// Draws the quad alone over transparent pixels and reads back those within `bounds`.
    bool drawAlone(const Entry& entry, SDL_Texture* texture, const SDL_Rect& bounds, SDL_BlendMode blend,
                   Image& pixels);

    SDL_Renderer* m_renderer;
    std::vector<Entry> m_entries;
    std::uint64_t m_frame = 0;
    /// The viewport of the frame.
    SDL_Rect m_output{};
    std::size_t m_bytes = 0;
    /// Where copies are drawn, kept while they are being made.
    TextureHandle m_scratch;
    Size m_scratchSize;
    std::uint64_t m_lastMade = 0;
};

} // namespace engine
