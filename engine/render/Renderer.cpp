/*
 * Draws a DrawList through an SDL renderer. After clearing the output, render() either has
 * drawKeepingTiles() draw just the tiles it does not hold and copy the others from a kept texture,
 * or has drawList() draw everything. Both ways end in drawBatch(), which gathers whole quads into
 * shared calls and draws by themselves those that come in parts or have a copy in PictureCopies.
 * Textures are uploaded when a batch first needs them and again when their revision changes. One
 * frame counter dates both uploads and copies.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureCopies.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace engine {
namespace {

// Beyond this many bytes, uploads that have not been drawn for IDLE_FRAMES are freed.
constexpr std::size_t UPLOAD_BUDGET = 96 << 20;
constexpr std::uint64_t IDLE_FRAMES = 900;

// drawBatch() hands the list's vertices to SDL through a reinterpret_cast, so a change to the
// layout of DrawList::Vertex has to stop the build here.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
              offsetof(DrawList::Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawList::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

/// Below this share of the tiles that need no drawing, the frame is drawn whole.
constexpr double LEAST_SHARE_KEPT = 0.1;
/// Each rectangle drawn costs a call a batch: beyond so many, the frame is drawn whole.
constexpr std::size_t MOST_RECTANGLES_DRAWN = 24;
/// Eight bits a channel, as the window has on the displays we know, so that its pixels are kept as they are.
constexpr Uint32 KEPT_FORMAT = SDL_PIXELFORMAT_ARGB8888;

/// Whether pixels of the box can fall within the rectangle, which touching it along an edge does not allow.
bool overlaps(const Rect& box, const Rect& rectangle)
{
    return box.minX() < rectangle.maxX() && rectangle.minX() < box.maxX() && box.minY() < rectangle.maxY() &&
           rectangle.minY() < box.maxY();
}

// The source's colours already hold their alpha, so they are added as they are and only the
// background is weighed. Half-opaque white, 0.5 in all four channels, gives 0.5 over black;
// weighing it by its alpha again would give 0.25.
SDL_BlendMode premultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

std::unique_ptr<Renderer> Renderer::create(SDL_Window* window)
{
    SDL_Renderer* handle = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!handle)
        return nullptr;
    auto renderer = std::make_unique<Renderer>(handle);
    // Setting the mode also tests it: a driver that cannot do this custom blending makes create()
    // return null, as a failed SDL_CreateRenderer does.
    return SDL_SetRenderDrawBlendMode(handle, premultipliedBlend()) == 0 ? std::move(renderer) : nullptr;
}

Size Renderer::getSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    return {width, height};
}

void Renderer::render(const DrawList& list, const Rect& viewport)
{
    // Raised once a frame and before anything is drawn: PictureCopies does its own clearing out
    // when it sees a new number, and makes a copy only for a quad seen under an earlier one.
    ++m_frame;
    evict();

    SDL_Renderer* renderer = m_renderer.get();
    const SDL_Rect area = sdl::toRect(viewport);
    SDL_RenderSetViewport(renderer, &area);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // SDL clears the whole target whatever the viewport, so the output around the viewport turns
    // black too.
    SDL_RenderClear(renderer);

    m_lastFrame = {};
    // A false from drawKeepingTiles() comes before it has drawn anything, so the whole list can
    // still be drawn onto the cleared output.
    if (list.hasSavings() && m_keepsTiles && m_canKeep && drawKeepingTiles(list, area))
        return;
    drawList(list, nullptr);
    m_lastFrame.drawn.push_back({{}, Size(area.w, area.h)});
}

void Renderer::drawList(const DrawList& list, const Rect* within)
{
    SDL_Renderer* renderer = m_renderer.get();
    for (const DrawList::Batch& batch : list.getBatches()) {
        const SDL_Rect clip = sdl::toRect(within ? batch.clip.intersection(*within) : batch.clip);
        // Comes before the test of the clip, so a texture whose batch lies outside `within` still
        // counts as drawn in this frame.
        SDL_Texture* texture = batch.texture ? upload(*batch.texture) : nullptr;
        if (SDL_RectEmpty(&clip) || (batch.texture && !texture))
            continue;
        // Blending what covers its background wholly changes no pixel, and costs a read of each.
        const SDL_BlendMode blend = batch.opaque ? SDL_BLENDMODE_NONE : premultipliedBlend();
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, blend);
        drawBatch(list, batch, texture, clip, blend, within);
    }
}

void Renderer::drawBatch(const DrawList& list, const DrawList::Batch& batch, SDL_Texture* texture,
                         const SDL_Rect& clip, SDL_BlendMode blend, const Rect* within)
{
    SDL_Renderer* renderer = m_renderer.get();
    const auto quads = list.getVertices();
    const auto* vertices =
        reinterpret_cast<const SDL_Vertex*>(quads.data()) + std::ptrdiff_t{batch.firstQuad} * 4;
    const int vertexCount = batch.quadCount * 4;
    const int* all = indicesFor(batch.quadCount);
    SDL_RenderSetClipRect(renderer, &clip);
    if (!list.hasHidden() && !within && !list.hasSavings()) {
        SDL_RenderGeometry(renderer, texture, vertices, vertexCount, all, batch.quadCount * 6);
        return;
    }
    // The quads in order: runs of those drawn whole in one call, and each drawn in parts by itself.
    m_shownIndices.clear();
    const auto flush = [&] {
        if (!m_shownIndices.empty())
            SDL_RenderGeometry(renderer, texture, vertices, vertexCount, m_shownIndices.data(),
                               static_cast<int>(m_shownIndices.size()));
        m_shownIndices.clear();
    };
    for (int quad = 0; quad < batch.quadCount; ++quad) {
        const int index = batch.firstQuad + quad;
        // Indices count from the batch's first vertex, where `vertices` already points. With
        // firstQuad 10, the batch's quad 2 is quad 12 of the list, but its corners here are
        // vertices 8 to 11.
        const int* corners = all + std::ptrdiff_t{quad} * 6;
        if (!list.isDrawn(index))
            continue;
        if (within &&
            !overlaps(DrawList::boxOf(quads.subspan(static_cast<std::size_t>(index) * 4, 4)), *within))
            continue;
        const PictureCopies::Copy* copy =
            list.hasSavings()
                ? m_copies.find(m_frame, batch.texture, texture, vertices + std::ptrdiff_t{quad} * 4,
                                batch.opaque, premultipliedBlend())
                : nullptr;
        const std::span<const Rect> parts = list.getUncovered(index);
        if (parts.empty() && !copy) {
            m_shownIndices.insert(m_shownIndices.end(), corners, corners + 6);
            continue;
        }
        // The gathered quads come earlier in the list and lie beneath this one, so they must be
        // drawn first.
        flush();
        const auto drawIn = [&](const Rect& part, bool opaque = false) {
            const SDL_Rect partClip = sdl::toRect(within ? part.intersection(*within) : part);
            if (SDL_RectEmpty(&partClip))
                return;
            if (copy) {
                m_copies.draw(*copy, partClip, opaque);
                return;
            }
            // The whole quad is sent for each part and the clip cuts it, so corners and texture
            // coordinates need no working out for the part.
            SDL_RenderSetClipRect(renderer, &partClip);
            SDL_RenderGeometry(renderer, texture, vertices, vertexCount, corners, 6);
        };
        // Only a quad with a copy gets here without parts; it is drawn whole, within the batch's
        // clip.
        if (parts.empty())
            drawIn(batch.clip);
        for (const Rect& part : parts)
            drawIn(part);
        const Rect opaque = list.getOpaquePart(index);
        if (!opaque.size.isEmpty() && texture) {
            // The mode stays with the texture, so it is put back for the quads that follow. When
            // there is a copy, its own mode is set from `opaque` instead.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            drawIn(opaque, true);
            SDL_SetTextureBlendMode(texture, blend);
        }
        // drawIn() has narrowed the clip, and the next run of whole quads needs the batch's again.
        SDL_RenderSetClipRect(renderer, &clip);
    }
    flush();
}

// A tile whose key changes in frame 1 and then stays is drawn in frame 1, drawn and read back in
// frame 2, and copied from frame 3 on, as long as those frames are drawn this way. Returns false,
// with nothing drawn, when the frame should be drawn whole.
bool Renderer::drawKeepingTiles(const DrawList& list, const SDL_Rect& area)
{
    const Size output(area.w, area.h);
    m_tiles.measure(list, output);
    const auto count = static_cast<std::size_t>(m_tiles.count());
    // With another size or number of tiles, no kept pixel or key belongs to its tile any more. The
    // texture is made again further down, once it is needed.
    if (output != m_keptSize || m_isKept.size() != count) {
        m_kept.reset();
        m_keptSize = output;
        m_keptKeys.assign(count, 0);
        m_isKept.assign(count, false);
    }
    // Kept: the tile's pixels are those kept. Settling: unchanged since the last frame, drawn and then kept.
    // The rest are drawn.
    std::vector<bool> kept(count);
    std::vector<bool> settling(count);
    std::vector<bool> drawn(count);
    std::size_t reused = 0;
    for (std::size_t tile = 0; tile < count; ++tile) {
        const int index = static_cast<int>(tile);
        // The flag decides whether the kept key counts at all: keys start at 0, and forgetKept()
        // leaves old ones in place.
        kept[tile] = m_isKept[tile] && m_keptKeys[tile] == m_tiles.getKey(index);
        settling[tile] = !kept[tile] && m_tiles.isUnchanged(index);
        drawn[tile] = !kept[tile];
        reused += kept[tile] || settling[tile] ? 1 : 0;
    }
    // Settling tiles count as reused although they are drawn now, or a picture that has just come
    // to rest would never get kept. Of 200 tiles, at least 20 must be kept or settling.
    if (static_cast<double>(reused) < static_cast<double>(count) * LEAST_SHARE_KEPT)
        return false;
    const std::vector<Rect> fresh = m_tiles.rectanglesOf(drawn);
    if (fresh.size() > MOST_RECTANGLES_DRAWN)
        return false;
    // Null at first, after a change of size and after forgetKept(). No tile is marked as kept
    // then, so nothing is copied out of the new texture before it is filled.
    if (!m_kept) {
        m_kept.reset(sdl::createTexture(m_renderer.get(), KEPT_FORMAT, SDL_TEXTUREACCESS_STATIC, area.w,
                                        area.h, SDL_ScaleModeNearest));
        if (!m_kept) {
            log::warning("render", "drawing every tile of every frame: {}", SDL_GetError());
            m_canKeep = false;
            return false;
        }
        SDL_SetTextureBlendMode(m_kept.get(), SDL_BLENDMODE_NONE);
    }
    for (const Rect& rectangle : fresh)
        drawList(list, &rectangle);
    const std::vector<Rect> copied = m_tiles.rectanglesOf(kept);
    copyKept(copied, output);
    m_lastFrame.drawn = fresh;
    m_lastFrame.copied = copied;
    // What the window now shows in the settling tiles is what they show for as long as their keys stay.
    for (const Rect& rectangle : m_tiles.rectanglesOf(settling)) {
        const SDL_Rect within = sdl::toRect(rectangle);
        // Serves as plain storage of four bytes a pixel: the channels are in KEPT_FORMAT's order,
        // not Color's, and go to the texture unread.
        Image pixels(within.w, within.h);
        // Tiles count from the viewport's corner, the read from the output's. With the viewport at
        // (100, 50), a tile at (64, 0) is read at (164, 50) and kept at (64, 0).
        const SDL_Rect read{within.x + area.x, within.y + area.y, within.w, within.h};
        if (SDL_RenderReadPixels(m_renderer.get(), &read, KEPT_FORMAT, pixels.pixels.data(),
                                 sdl::pitchOf(pixels)) != 0 ||
            SDL_UpdateTexture(m_kept.get(), &within, pixels.pixels.data(), sdl::pitchOf(pixels)) != 0)
            return true;
    }
    for (std::size_t tile = 0; tile < count; ++tile) {
        if (settling[tile]) {
            m_isKept[tile] = true;
            m_keptKeys[tile] = m_tiles.getKey(static_cast<int>(tile));
        }
    }
    return true;
}

void Renderer::copyKept(const std::vector<Rect>& rectangles, Size output)
{
    if (rectangles.empty())
        return;
    std::vector<SDL_Vertex> vertices;
    for (const Rect& rectangle : rectangles) {
        const auto corner = [&](float x, float y) {
            // The kept texture is as large as the viewport and holds each tile at its own place,
            // so the copy is 1:1: x 200 of a width of 800 reads at 0.25. White leaves the colours
            // as they are.
            vertices.push_back({{x, y}, {255, 255, 255, 255}, {x / output.width, y / output.height}});
        };
        corner(rectangle.minX(), rectangle.minY());
        corner(rectangle.maxX(), rectangle.minY());
        corner(rectangle.maxX(), rectangle.maxY());
        corner(rectangle.minX(), rectangle.maxY());
    }
    SDL_Renderer* renderer = m_renderer.get();
    // drawList() leaves the clip of its last batch set, which would cut the copies.
    SDL_RenderSetClipRect(renderer, nullptr);
    const int quads = static_cast<int>(rectangles.size());
    SDL_RenderGeometry(renderer, m_kept.get(), vertices.data(), quads * 4, indicesFor(quads), quads * 6);
}

// Drops what came from drawing earlier frames; uploads stay. m_isKept keeps its length, so it
// still matches the keys.
void Renderer::forgetKept()
{
    m_copies.forget();
    m_kept.reset();
    m_isKept.assign(m_isKept.size(), false);
}

Image Renderer::readPixels(const Rect& viewport) const
{
    const SDL_Rect area = sdl::toRect(viewport);
    Image image(area.w, area.h);
    if (SDL_RenderReadPixels(m_renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             sdl::pitchOf(image)) != 0)
        return {};
    // What blending leaves in the output's alpha says nothing about the picture, which is opaque
    // on screen. A failed read has already returned an empty image.
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

SDL_Texture* Renderer::upload(Texture& texture)
{
    Upload& entry = m_uploads[&texture];
    entry.lastDrawn = m_frame;
    // A texture met for the first time gets a new entry whose source is unset, so its revision is
    // not compared.
    if (entry.source && entry.revision == texture.getRevision())
        return entry.handle.get();

    // A failure is remembered too, so that it is reported once.
    entry.source = &texture;
    entry.revision = texture.getRevision();
    const Image image = texture.takePixels();
    if (image.pixels.empty())
        return nullptr;
    if (!entry.handle)
        entry.handle.reset(sdl::createTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, image.width, image.height,
                                              SDL_ScaleModeLinear));
    SDL_Texture* handle = entry.handle.get();
    if (!handle) {
        log::missing(texture.getName(), SDL_GetError());
        return nullptr;
    }
    entry.bytes = image.pixels.size() * sizeof(Color);
    SDL_UpdateTexture(handle, nullptr, image.pixels.data(), sdl::pitchOf(image));
    return handle;
}

// The total is not lowered as entries go: once it is over the budget, every upload idle for long
// enough is freed, not just enough of them to fit. One last drawn in frame 100 can go from frame
// 1001. An entry without a source goes whatever the total.
void Renderer::evict()
{
    std::size_t bytes = 0;
    for (const auto& entry : m_uploads)
        bytes += entry.second.bytes;
    std::erase_if(m_uploads, [&](const auto& entry) {
        const Upload& upload = entry.second;
        return !upload.source || (bytes > UPLOAD_BUDGET && m_frame - upload.lastDrawn > IDLE_FRAMES);
    });
}

// The list grows to the largest batch asked for and is shared by all; quad 2 adds 8, 9, 10, 8, 10,
// 11. The pointer holds until a call for more quads, which may move the vector.
const int* Renderer::indicesFor(int quadCount)
{
    for (int quad = static_cast<int>(m_indices.size() / 6); quad < quadCount; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(quad * 4 + corner);
    return m_indices.data();
}

} // namespace engine
