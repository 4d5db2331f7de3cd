#include "engine/render/PictureCopies.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// A quad whose whole pixels cover at least this part of the output is copied.
constexpr int LARGE_PART = 8;
// Copies not drawn for this many frames are freed, and no more are made beyond the budget.
constexpr std::uint64_t IDLE_FRAMES = 60;
constexpr std::size_t COPY_BUDGET = 64 << 20;

constexpr int QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

bool sameCorners(const SDL_Vertex* corners, const PictureCopies::Corners& kept)
{
    return std::memcmp(corners, kept.data(), sizeof(kept)) == 0;
}

/// Whether the corners are those of an upright rectangle on whole pixels, which fills every pixel it touches.
bool fillsWholePixels(const SDL_Vertex* corners, const SDL_Rect& bounds)
{
    const auto onEdge = [](float value, int low, int high) {
        return value == static_cast<float>(low) || value == static_cast<float>(high);
    };
    for (int corner = 0; corner < 4; ++corner) {
        const SDL_FPoint at = corners[corner].position;
        if (!onEdge(at.x, bounds.x, bounds.x + bounds.w) || !onEdge(at.y, bounds.y, bounds.y + bounds.h))
            return false;
    }
    // Four corners on the box's edges, in order around the shape: neighbours share an edge.
    for (int corner = 0; corner < 4; ++corner) {
        const SDL_FPoint a = corners[corner].position;
        const SDL_FPoint b = corners[(corner + 1) % 4].position;
        if ((a.x == b.x) == (a.y == b.y))
            return false;
    }
    return true;
}

} // namespace

const PictureCopies::Copy* PictureCopies::find(std::uint64_t frame, Texture* source, SDL_Texture* texture,
                                               const SDL_Vertex* corners, bool opaque, SDL_BlendMode blend)
{
    if (frame != m_frame)
        evict(frame);
    SDL_Rect bounds;
    if (!source || !texture || !isLarge(corners, bounds))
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
    if (!entry.handle && (!seenBefore || !make(entry, texture, bounds, blend)))
        return nullptr;
    return &entry.copy;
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
    // The copy is as large as the output, with the same viewport, and the quad is drawn at its own place:
    // the driver then works out each pixel from the same numbers as when it draws the quad on the output.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    if (m_bytes + bytes > COPY_BUDGET)
        return false;
    sdl::Handle<SDL_Texture, SDL_DestroyTexture> copy(
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    // Setting a texture's scale mode binds it behind the driver's back, which would leave the next texture
    // drawn unbound; a new one samples the nearest texel unless a hint says otherwise.
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    if (!copy || SDL_GetTextureScaleMode(copy.get(), &scale) != 0 || scale != SDL_ScaleModeNearest)
        return false;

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

    bool drawn = SDL_SetRenderTarget(m_renderer, copy.get()) == 0;
    if (drawn) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        SDL_RenderSetViewport(m_renderer, &viewport);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        drawn = SDL_RenderGeometry(m_renderer, texture, entry.corners.data(), 4, QUAD_INDICES, 6) == 0;
        SDL_SetTextureBlendMode(texture, entry.opaque ? SDL_BLENDMODE_NONE : blend);
    }
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(m_renderer, red, green, blue, alpha);
    if (!drawn)
        return false;

    entry.copy.place = bounds;
    entry.copy.source = {bounds.x + viewport.x, bounds.y + viewport.y, bounds.w, bounds.h};
    entry.copy.blend =
        entry.opaque && fillsWholePixels(entry.corners.data(), bounds) ? SDL_BLENDMODE_NONE : blend;
    SDL_SetTextureBlendMode(copy.get(), entry.copy.blend);
    entry.copy.texture = copy.get();
    entry.handle = std::move(copy);
    entry.bytes = bytes;
    m_bytes += bytes;
    return true;
}

} // namespace engine
