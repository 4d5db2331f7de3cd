#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cstddef>

namespace engine {
namespace {

// Beyond this many bytes, uploads that have not been drawn for IDLE_FRAMES are freed.
constexpr std::size_t UPLOAD_BUDGET = 96 << 20;
constexpr std::uint64_t IDLE_FRAMES = 900;

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
              offsetof(DrawList::Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawList::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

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
    ++m_frame;
    evict();

    SDL_Renderer* renderer = m_renderer.get();
    const SDL_Rect area = sdl::toRect(viewport);
    SDL_RenderSetViewport(renderer, &area);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    for (const DrawList::Batch& batch : list.getBatches()) {
        const SDL_Rect clip = sdl::toRect(batch.clip);
        SDL_Texture* texture = batch.texture ? upload(*batch.texture) : nullptr;
        if (SDL_RectEmpty(&clip) || (batch.texture && !texture))
            continue;
        // Blending what covers its background wholly changes no pixel, and costs a read of each.
        const SDL_BlendMode blend = batch.opaque ? SDL_BLENDMODE_NONE : premultipliedBlend();
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, blend);
        drawBatch(list, batch, texture, clip, blend);
    }
}

void Renderer::drawBatch(const DrawList& list, const DrawList::Batch& batch, SDL_Texture* texture,
                         const SDL_Rect& clip, SDL_BlendMode blend)
{
    SDL_Renderer* renderer = m_renderer.get();
    const auto* vertices =
        reinterpret_cast<const SDL_Vertex*>(list.getVertices().data()) + std::ptrdiff_t{batch.firstQuad} * 4;
    const int vertexCount = batch.quadCount * 4;
    const int* all = indicesFor(batch.quadCount);
    SDL_RenderSetClipRect(renderer, &clip);
    if (!list.hasHidden()) {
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
        const int* corners = all + std::ptrdiff_t{quad} * 6;
        if (!list.isDrawn(batch.firstQuad + quad))
            continue;
        const std::span<const Rect> parts = list.getUncovered(batch.firstQuad + quad);
        if (parts.empty()) {
            m_shownIndices.insert(m_shownIndices.end(), corners, corners + 6);
            continue;
        }
        flush();
        const auto drawIn = [&](const Rect& part) {
            const SDL_Rect partClip = sdl::toRect(part);
            SDL_RenderSetClipRect(renderer, &partClip);
            SDL_RenderGeometry(renderer, texture, vertices, vertexCount, corners, 6);
        };
        for (const Rect& part : parts)
            drawIn(part);
        const Rect opaque = list.getOpaquePart(batch.firstQuad + quad);
        if (!opaque.size.isEmpty() && texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            drawIn(opaque);
            SDL_SetTextureBlendMode(texture, blend);
        }
        SDL_RenderSetClipRect(renderer, &clip);
    }
    flush();
}

Image Renderer::readPixels(const Rect& viewport) const
{
    const SDL_Rect area = sdl::toRect(viewport);
    Image image(area.w, area.h);
    if (SDL_RenderReadPixels(m_renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             sdl::pitchOf(image)) != 0)
        return {};
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

SDL_Texture* Renderer::upload(Texture& texture)
{
    Upload& entry = m_uploads[&texture];
    entry.lastDrawn = m_frame;
    if (entry.source && entry.revision == texture.getRevision())
        return entry.handle.get();

    // A failure is remembered too, so that it is reported once.
    entry.source = &texture;
    entry.revision = texture.getRevision();
    const Image image = texture.takePixels();
    if (image.pixels.empty())
        return nullptr;
    if (!entry.handle)
        entry.handle.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    SDL_Texture* handle = entry.handle.get();
    if (!handle) {
        log::missing(texture.getName(), SDL_GetError());
        return nullptr;
    }
    entry.bytes = image.pixels.size() * sizeof(Color);
    SDL_UpdateTexture(handle, nullptr, image.pixels.data(), sdl::pitchOf(image));
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return handle;
}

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

const int* Renderer::indicesFor(int quadCount)
{
    for (int quad = static_cast<int>(m_indices.size() / 6); quad < quadCount; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(quad * 4 + corner);
    return m_indices.data();
}

} // namespace engine
