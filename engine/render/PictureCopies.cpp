#include "engine/render/PictureCopies.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

// A quad whose whole pixels cover at least this part of the output is copied.
constexpr int LARGE_PART = 8;
// Copies not drawn for this many frames are freed, and no more are made beyond the budget.
constexpr std::uint64_t IDLE_FRAMES = 60;
constexpr std::size_t COPY_BUDGET = 64 << 20;

// The fewest pixels of a copy's opaque rows that are drawn apart from the rest.
constexpr int LEAST_CORE = 1 << 16;

constexpr int QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

bool sameCorners(const SDL_Vertex* corners, const PictureCopies::Corners& kept)
{
    const auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
               a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
               a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
    };
    return std::equal(kept.begin(), kept.end(), corners, same);
}

/// The smallest box that holds every pixel that is not wholly transparent, which blending would leave out;
/// empty for none.
SDL_Rect shownPart(const Image& pixels)
{
    constexpr Color CLEAR(0, 0, 0, 0);
    int left = pixels.width;
    int right = 0;
    int top = pixels.height;
    int bottom = 0;
    for (int y = 0; y < pixels.height; ++y) {
        const Color* row = pixels.pixels.data() + static_cast<std::ptrdiff_t>(y) * pixels.width;
        const Color* first =
            std::find_if(row, row + pixels.width, [&](Color pixel) { return pixel != CLEAR; });
        if (first == row + pixels.width)
            continue;
        const auto last =
            std::find_if(std::make_reverse_iterator(row + pixels.width), std::make_reverse_iterator(first),
                         [&](Color pixel) { return pixel != CLEAR; });
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(last.base() - row));
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

/// Whether every pixel of the part is opaque, so that drawing it without blending changes nothing.
bool isOpaque(const Image& pixels, const SDL_Rect& part)
{
    for (int y = part.y; y < part.y + part.h; ++y) {
        const Color* row = pixels.pixels.data() + static_cast<std::ptrdiff_t>(y) * pixels.width + part.x;
        if (!std::all_of(row, row + part.w, [](Color pixel) { return pixel.a == 255; }))
            return false;
    }
    return true;
}

/// The longest run of rows of the part whose pixels are all opaque, as rows of the part; empty for none.
SDL_Rect opaqueRows(const Image& pixels, const SDL_Rect& part)
{
    SDL_Rect longest{};
    int start = 0;
    for (int y = 0; y <= part.h; ++y) {
        if (y < part.h && isOpaque(pixels, {part.x, part.y + y, part.w, 1}))
            continue;
        if (y - start > longest.h)
            longest = {0, start, part.w, y - start};
        start = y + 1;
    }
    return longest;
}

/// Whether a level edge runs through the centres of a row of pixels, where the driver's rule for which side
/// draws them turns over with the rows' order, which a target's is the reverse of the output's. Positions
/// count to the subpixel that the driver rounds them to.
bool hasLevelEdgeOnCentres(const SDL_Vertex* corners)
{
    constexpr float SUBPIXELS = 256;
    for (int corner = 0; corner < 4; ++corner) {
        const float from = std::round(corners[corner].position.y * SUBPIXELS);
        const float to = std::round(corners[(corner + 1) % 4].position.y * SUBPIXELS);
        if (from == to && std::fmod(std::abs(from), SUBPIXELS) == SUBPIXELS / 2)
            return true;
    }
    return false;
}

} // namespace

const PictureCopies::Copy* PictureCopies::find(std::uint64_t frame, Texture* source, SDL_Texture* texture,
                                               const SDL_Vertex* corners, bool opaque, SDL_BlendMode blend)
{
    if (frame != m_frame)
        evict(frame);
    SDL_Rect bounds;
    if (!source || !texture || !isLarge(corners, bounds) || hasLevelEdgeOnCentres(corners))
        return nullptr;

    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.source == source && entry.revision == source->getRevision() && entry.opaque == opaque &&
               sameCorners(corners, entry.corners);
    });
    if (found == m_entries.end()) {
        Entry& entry = m_entries.emplace_back();
        entry.source = source;
        entry.revision = source->getRevision();
        entry.opaque = opaque;
        std::copy_n(corners, 4, entry.corners.begin());
        entry.lastDrawn = frame;
        return nullptr;
    }
    Entry& entry = *found;
    const bool seenBefore = entry.lastDrawn < frame;
    entry.lastDrawn = frame;
    if (!entry.handle && (!seenBefore || entry.refused || !make(entry, texture, bounds, blend)))
        return nullptr;
    return &entry.copy;
}

void PictureCopies::draw(const Copy& copy, const SDL_Rect& clip, bool opaque) const
{
    const auto drawIn = [&](const SDL_Rect& part, SDL_BlendMode blend) {
        SDL_Rect within;
        if (SDL_IntersectRect(&part, &clip, &within) == SDL_FALSE)
            return;
        SDL_SetTextureBlendMode(copy.texture, blend);
        SDL_RenderSetClipRect(m_renderer, &within);
        SDL_RenderCopy(m_renderer, copy.texture, nullptr, &copy.place);
    };
    const SDL_Rect& place = copy.place;
    const SDL_Rect& core = copy.core;
    if (opaque || SDL_RectEmpty(&core)) {
        drawIn(place, opaque ? SDL_BLENDMODE_NONE : copy.blend);
        return;
    }
    drawIn({place.x, place.y, place.w, core.y - place.y}, copy.blend);
    drawIn(core, SDL_BLENDMODE_NONE);
    const int below = core.y + core.h;
    drawIn({place.x, below, place.w, place.y + place.h - below}, copy.blend);
}

std::size_t PictureCopies::getCopyCount() const
{
    return static_cast<std::size_t>(std::count_if(
        m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.handle != nullptr; }));
}

void PictureCopies::evict(std::uint64_t frame)
{
    m_frame = frame;
    SDL_RenderGetViewport(m_renderer, &m_output);
    std::erase_if(m_entries, [&](const Entry& entry) {
        const bool stale = !entry.source || frame - entry.lastDrawn > IDLE_FRAMES;
        if (stale)
            m_bytes -= entry.bytes;
        return stale;
    });
    if (frame - m_lastMade > IDLE_FRAMES)
        m_scratch.reset();
}

bool PictureCopies::isLarge(const SDL_Vertex* corners, SDL_Rect& bounds) const
{
    float left = corners[0].position.x;
    float right = left;
    float top = corners[0].position.y;
    float bottom = top;
    for (int corner = 1; corner < 4; ++corner) {
        left = std::min(left, corners[corner].position.x);
        right = std::max(right, corners[corner].position.x);
        top = std::min(top, corners[corner].position.y);
        bottom = std::max(bottom, corners[corner].position.y);
    }
    const SDL_Rect& output = m_output;
    // Whole pixels, as far as the output reaches; a float beyond int's range is clamped first.
    const auto edge = [](float value, int high) {
        return static_cast<int>(std::clamp(value, 0.f, static_cast<float>(high)));
    };
    const int x = edge(std::floor(left), output.w);
    const int y = edge(std::floor(top), output.h);
    bounds = {x, y, edge(std::ceil(right), output.w) - x, edge(std::ceil(bottom), output.h) - y};
    return std::int64_t{bounds.w} * bounds.h * LARGE_PART >= std::int64_t{output.w} * output.h &&
           bounds.w > 0 && bounds.h > 0;
}

bool PictureCopies::make(Entry& entry, SDL_Texture* texture, const SDL_Rect& bounds, SDL_BlendMode blend)
{
    if (m_bytes + static_cast<std::size_t>(bounds.w) * bounds.h * sizeof(Color) > COPY_BUDGET)
        return false;
    Image pixels(bounds.w, bounds.h);
    entry.refused = true;
    if (!drawAlone(entry, texture, bounds, blend, pixels))
        return false;
    // What the drawing leaves wholly transparent is left out of the copy.
    const SDL_Rect shown = shownPart(pixels);
    if (SDL_RectEmpty(&shown))
        return false;
    TextureHandle copy(sdl::createTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          shown.w, shown.h, SDL_ScaleModeNearest));
    if (!copy ||
        SDL_UpdateTexture(copy.get(), nullptr, &pixels.at(shown.x, shown.y), sdl::pitchOf(pixels)) != 0)
        return false;

    entry.copy.texture = copy.get();
    entry.copy.place = {bounds.x + shown.x, bounds.y + shown.y, shown.w, shown.h};
    entry.copy.blend = isOpaque(pixels, shown) ? SDL_BLENDMODE_NONE : blend;
    // Each part drawn by itself costs a call; a small core does not pay for the two beside it.
    const SDL_Rect core = opaqueRows(pixels, shown);
    if (entry.copy.blend != SDL_BLENDMODE_NONE && core.w * core.h >= LEAST_CORE)
        entry.copy.core = {entry.copy.place.x, entry.copy.place.y + core.y, core.w, core.h};
    SDL_SetTextureBlendMode(copy.get(), entry.copy.blend);
    entry.handle = std::move(copy);
    entry.refused = false;
    entry.bytes = static_cast<std::size_t>(shown.w) * shown.h * sizeof(Color);
    m_bytes += entry.bytes;
    return true;
}

bool PictureCopies::drawAlone(const Entry& entry, SDL_Texture* texture, const SDL_Rect& bounds,
                              SDL_BlendMode blend, Image& pixels)
{
    // The scratch target is as large as the output and gets the same viewport, and the quad is drawn at its
    // own place: the driver then works out each pixel from the same numbers as when it draws the quad on
    // the output, which a target of the copy's own size, or a quad moved, would not give to the last bit.
    Size output;
    {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(m_renderer, &width, &height);
        output = Size(width, height);
    }
    if (!m_scratch || output != m_scratchSize) {
        m_scratch.reset(sdl::createTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           static_cast<int>(output.width), static_cast<int>(output.height),
                                           SDL_ScaleModeNearest));
        m_scratchSize = output;
        if (!m_scratch)
            return false;
    }
    m_lastMade = m_frame;

    // Switching targets resets the viewport and the clip.
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_Rect clip;
    SDL_RenderGetClipRect(m_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer) == SDL_TRUE;
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
    Uint8 alpha = 0;
    SDL_GetRenderDrawColor(m_renderer, &red, &green, &blue, &alpha);

    bool drawn = SDL_SetRenderTarget(m_renderer, m_scratch.get()) == 0;
    if (drawn) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        SDL_RenderSetViewport(m_renderer, &viewport);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        drawn = SDL_RenderGeometry(m_renderer, texture, entry.corners.data(), 4, QUAD_INDICES, 6) == 0;
        SDL_SetTextureBlendMode(texture, entry.opaque ? SDL_BLENDMODE_NONE : blend);
        // Read as the target holds it, with no viewport.
        SDL_RenderSetViewport(m_renderer, nullptr);
        const SDL_Rect within{bounds.x + viewport.x, bounds.y + viewport.y, bounds.w, bounds.h};
        drawn = drawn && SDL_RenderReadPixels(m_renderer, &within, SDL_PIXELFORMAT_RGBA32,
                                              pixels.pixels.data(), sdl::pitchOf(pixels)) == 0;
    }
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(m_renderer, red, green, blue, alpha);
    return drawn;
}

} // namespace engine
