/*
 * Compares the engine's drawing of a full field with the same draw list sent straight to SDL. The
 * game is stepped until the field has settled, one list is built, and both ways then draw it in
 * turn on the same renderer. Each drawing is timed until the driver has finished it. The result is
 * the ratio of the two medians, held against a limit.
 */
#include "bench/Drawing.h"
#include "bench/Field.h"
#include "bench/Figures.h"
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "engine/render/Sdl.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>

#include <cstddef>
#include <unordered_map>

namespace bench {
namespace {

constexpr int SETTLING_FRAMES = 20;
constexpr int WARM_UP_DRAWS = 5;
constexpr int MEASURED_DRAWS = 60;
constexpr double MOST_RATIO = 1.3;

using TextureHandle = engine::sdl::Handle<SDL_Texture, SDL_DestroyTexture>;

/// The same list drawn by calling SDL alone: its own copies of the textures, uploaded beforehand, and one
/// call to SDL_RenderGeometry for each batch with its clip, as a program without the engine would.
class DirectDrawing
{
public:
    DirectDrawing(SDL_Renderer* renderer, const engine::DrawList& list) : m_renderer(renderer), m_list(list)
    {
        // The colours are already multiplied by their alpha, so the source is added as it is and
        // the target dimmed by one minus alpha. White at half alpha is stored as 0.5 and gives 0.5
        // over black; multiplying by alpha again would give 0.25.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        int most = 0;
        for (const engine::DrawList::Batch& batch : list.getBatches()) {
            most = std::max(most, batch.quadCount);
            // A texture used by several batches is uploaded once.
            if (batch.texture && !m_textures.contains(batch.texture.get()))
                m_textures[batch.texture.get()] = upload(*batch.texture, premultiplied);
        }
        // One index list, long enough for the largest batch, serves them all. Each quad makes two
        // triangles: quad 1 uses the vertices 4, 5, 6 and 4, 6, 7.
        for (int quad = 0; quad < most; ++quad)
            for (const int corner : {0, 1, 2, 0, 2, 3})
                m_indices.push_back(quad * 4 + corner);
    }

    void draw() const
    {
        // Viewport and clip are state of the renderer, which the engine uses too, so both are
        // reset before clearing.
        SDL_RenderSetViewport(m_renderer, nullptr);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        // The cast needs the engine's vertex to have exactly the layout of SDL_Vertex.
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(m_list.getVertices().data());
        for (const engine::DrawList::Batch& batch : m_list.getBatches()) {
            const SDL_Rect clip = engine::sdl::toRect(batch.clip);
            // A batch clipped to nothing would show nothing, so its calls are spared.
            if (SDL_RectEmpty(&clip))
                continue;
            SDL_RenderSetClipRect(m_renderer, &clip);
            SDL_Texture* texture = batch.texture ? m_textures.at(batch.texture.get()).get() : nullptr;
            // The indices start at 0 for each batch, so the vertex pointer is moved instead. A
            // batch of 3 quads from quad 10 starts at vertex 40 and passes 12 vertices and 18
            // indices.
            SDL_RenderGeometry(m_renderer, texture, vertices + std::ptrdiff_t{batch.firstQuad} * 4,
                               batch.quadCount * 4, m_indices.data(), batch.quadCount * 6);
        }
    }

private:
    TextureHandle upload(engine::Texture& texture, SDL_BlendMode blend) const
    {
        const engine::Image image = texture.takePixels();
        TextureHandle handle(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               image.width, image.height));
        if (!handle)
            fail(fmt::format("cannot make a texture: {}", SDL_GetError()));
        SDL_UpdateTexture(handle.get(), nullptr, image.pixels.data(), engine::sdl::pitchOf(image));
        SDL_SetTextureBlendMode(handle.get(), blend);
        SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
        return handle;
    }

    SDL_Renderer* m_renderer;
    // Held by reference: the list must outlive this object and keep its batches, since draw looks
    // up textures that were uploaded in the constructor.
    const engine::DrawList& m_list;
    std::unordered_map<const engine::Texture*, TextureHandle> m_textures;
    std::vector<int> m_indices;
};

} // namespace

Figures measureDrawnFrame()
{
    Game game;
    game.toMenus();
    game.enterBattle(FIELD_STAGE);
    // The field is filled anew before every step, the last included.
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        fillField({1});
        game.step();
    }
    engine::Director& director = engine::Director::instance();
    // The first drawing opens the window off screen.
    director.draw();
    engine::Window* window = director.getWindow();
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window->getHandle()) : nullptr;
    if (!renderer)
        fail("no window to draw in");

    // The row compares the drawing of one list, over and over: kept tiles would leave all of it out.
    window->setKeepingTiles(false);
    engine::DrawList list;
    buildFrame(list);
    const DirectDrawing direct(renderer, list);
    Samples engineTimes;
    Samples directTimes;
    // The two ways take turns, so a slow spell of the machine touches both. The first 5 rounds are
    // thrown away and 60 are kept.
    for (int draw = 0; draw < WARM_UP_DRAWS + MEASURED_DRAWS; ++draw) {
        const Stopwatch throughEngine;
        window->render(list);
        // Part of the measured time, because SDL and the driver may queue the work. Without it the
        // watch could stop before anything was drawn.
        finish(renderer);
        // Read before the direct drawing begins, so that the engine's time does not include it.
        const double engineSeconds = throughEngine.seconds();
        const Stopwatch throughSdl;
        direct.draw();
        finish(renderer);
        if (draw >= WARM_UP_DRAWS) {
            directTimes.add(throughSdl.seconds());
            engineTimes.add(engineSeconds);
        }
    }
    // Medians keep a few interrupted draws from shifting the result. An engine time of 2.4 ms
    // against 2.0 ms gives 1.2 and passes, while 2.8 ms gives 1.4 and does not.
    const double ratio = engineTimes.median() / directTimes.median();
    return {
        {3,
         fmt::format("drawn frame, full field ({} quads in {} batches): engine {} against SDL directly {}",
                     list.getVertices().size() / 4, list.getBatches().size(),
                     milliseconds(engineTimes.median()), milliseconds(directTimes.median())),
         fmt::format("{:.2f}x", ratio), fmt::format("{:.1f}x", MOST_RATIO), ratio <= MOST_RATIO}};
}

} // namespace bench
