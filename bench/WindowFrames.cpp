#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/GameEventType.h"
#include "Classes/Core/LayerTag.h"
#include "Classes/Model/PlatformModel.h"
#include "bench/Drawing.h"
#include "bench/Figures.h"
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sdl.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>

#include <ctime>
#include <string>
#include <vector>

namespace bench {
namespace {

using namespace ZQ_Game;

constexpr engine::Size WINDOW_SIZE{1280, 720};
constexpr int SETTLING_FRAMES = 60;
constexpr int WARM_UP_DRAWS = 5;
constexpr int MEASURED_DRAWS = 30;
/// The game runs at 60 frames a second and a window shows 30 of them: each drawn frame follows two.
constexpr int FRAMES_A_DRAWING = 2;
/// The ordinary battle of the other rows, played the same way and looked at after each move.
constexpr int BATTLE_STAGE = 5;
constexpr int LONGEST_BATTLE_SECONDS = 300;
constexpr double MOST_LAYERS = 2;
constexpr double MOST_LAYERS_UNDER_DIALOG = 2.5;

struct Dialog
{
    eGameEventType event;
    eLayerTag tag;
    const char* name;
};

/// The screens that open over the camp as dialogs, of which the heaviest is measured.
const std::vector<Dialog> DIALOGS{
    {EVENT_OPEN_HERO, TAG_UI_HERO_INFO, "hero"},
    {EVENT_OPEN_EQUIPMENT, TAG_UI_EQUIPMENT, "equipment"},
    {EVENT_OPEN_SOLDIER, TAG_UI_SOLDIER, "soldier"},
    {EVENT_OPEN_STORE, TAG_UI_STORE, "shop"},
    {EVENT_OPEN_SUMMON, TAG_UI_SUMMON, "summon"},
    {EVENT_OPEN_TASK, TAG_UI_TASK, "tasks"},
    {EVENT_OPEN_BACKPACK, TAG_UI_BACKPACK, "backpack"},
    {EVENT_OPEN_BOUNTY, TAG_UI_BOUNTY, "bounty"},
    {EVENT_OPEN_BATTLE_MAP, TAG_UI_BATTLE, "map"},
    {EVENT_OPEN_PLAYER_INFO, TAG_UI_PLAYER_INFO, "player"},
};

/// Processor time of the whole process, the graphics driver's threads included.
double processSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The area of a quad within the clip, in pixels.
double clippedArea(std::span<const engine::DrawList::Vertex> quad, const engine::Rect& clip)
{
    std::vector<engine::Vec2> polygon;
    for (const auto& vertex : quad)
        polygon.push_back(vertex.position);
    // Cut by each side of the clip in turn.
    const auto cut = [&](auto inside, auto crossing) {
        std::vector<engine::Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const engine::Vec2 a = polygon[i];
            const engine::Vec2 b = polygon[(i + 1) % polygon.size()];
            if (inside(a))
                kept.push_back(a);
            if (inside(a) != inside(b))
                kept.push_back(crossing(a, b));
        }
        polygon = std::move(kept);
    };
    const auto atX = [](float x) {
        return [x](engine::Vec2 a, engine::Vec2 b) {
            return engine::Vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
        };
    };
    const auto atY = [](float y) {
        return [y](engine::Vec2 a, engine::Vec2 b) {
            return engine::Vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y);
        };
    };
    cut([&](engine::Vec2 p) { return p.x >= clip.minX(); }, atX(clip.minX()));
    cut([&](engine::Vec2 p) { return p.x <= clip.maxX(); }, atX(clip.maxX()));
    cut([&](engine::Vec2 p) { return p.y >= clip.minY(); }, atY(clip.minY()));
    cut([&](engine::Vec2 p) { return p.y <= clip.maxY(); }, atY(clip.maxY()));
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const engine::Vec2 a = polygon[i];
        const engine::Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

/// The pixels that the list draws within `within`.
double pixelsOf(const engine::DrawList& list, const engine::Rect& within)
{
    const auto vertices = list.getVertices();
    double pixels = 0;
    for (const engine::DrawList::Batch& batch : list.getBatches()) {
        const engine::Rect clip = batch.clip.intersection(within);
        if (clip.size.isEmpty())
            continue;
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const auto corners = vertices.subspan(static_cast<std::size_t>(quad) * 4, 4);
            const auto parts = list.getUncovered(quad);
            if (!list.isDrawn(quad))
                continue;
            if (parts.empty())
                pixels += clippedArea(corners, clip);
            for (const engine::Rect& part : parts)
                pixels += clippedArea(corners, part.intersection(clip));
            const engine::Rect opaque = list.getOpaquePart(quad);
            if (!opaque.size.isEmpty())
                pixels += clippedArea(corners, opaque.intersection(clip));
        }
    }
    return pixels;
}

/// The pixels that a window draws for the list as a multiple of the output's: the list's within what the
/// window drew afresh, and what it copied from the pixels kept from before.
double overdrawOf(const engine::DrawList& list, engine::Size output, const engine::Window& window)
{
    double pixels = 0;
    for (const engine::Rect& drawn : window.getLastDrawn())
        pixels += pixelsOf(list, drawn.intersection({{}, output}));
    for (const engine::Rect& copied : window.getLastCopied())
        pixels += copied.size.width * copied.size.height;
    return pixels / (static_cast<double>(output.width) * output.height);
}

/// The pixels that the list draws as a multiple of the output's, were it drawn whole.
double overdrawOf(const engine::DrawList& list, engine::Size output)
{
    return pixelsOf(list, {{}, output}) / (static_cast<double>(output.width) * output.height);
}

/// What one scene costs to draw.
struct Cost
{
    double overdraw = 0;
    double seconds = 0;
};

class WindowFrames
{
public:
    WindowFrames() : m_game(WINDOW_SIZE)
    {
        std::string error;
        auto window = engine::Window::open({"tobrel-bench", WINDOW_SIZE, false}, error);
        if (!window)
            fail(error);
        m_renderer = SDL_GetRenderer(window->getHandle());
        engine::Director::instance().setWindow(std::move(window));
        m_layer = makeLayer();
        m_game.toMenus();
    }

    Game& game() { return m_game; }

    /// The running scene from here, a frame drawn after every two that the game runs: the median overdraw
    /// and processor time of a drawn frame.
    Cost cost()
    {
        engine::Director& director = engine::Director::instance();
        // A picture is known to be opaque once it has been decoded, which its first drawing does.
        director.draw();
        Samples overdraws;
        const double seconds = timed([&] { director.draw(); },
                                     [&] {
                                         engine::DrawList list;
                                         director.buildDrawList(list, WINDOW_SIZE);
                                         overdraws.add(overdrawOf(list, WINDOW_SIZE, *director.getWindow()));
                                         m_game.step(FRAMES_A_DRAWING);
                                     });
        return {overdraws.median(), seconds};
    }

    /// One full-screen layer of half-transparent pixels, blended by SDL.
    double layerSeconds()
    {
        return timed(
            [&] {
                SDL_RenderSetViewport(m_renderer, nullptr);
                SDL_RenderSetClipRect(m_renderer, nullptr);
                SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
                SDL_RenderClear(m_renderer);
                SDL_RenderCopy(m_renderer, m_layer.get(), nullptr, nullptr);
                SDL_RenderPresent(m_renderer);
            },
            [] {});
    }

private:
    using TextureHandle = engine::sdl::Handle<SDL_Texture, SDL_DestroyTexture>;

    TextureHandle makeLayer()
    {
        const auto width = static_cast<int>(WINDOW_SIZE.width);
        const auto height = static_cast<int>(WINDOW_SIZE.height);
        TextureHandle layer(
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
        if (!layer)
            fail(fmt::format("cannot make a texture: {}", SDL_GetError()));
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0x80000000U | static_cast<std::uint32_t>(i * 2654435761U >> 8 & 0x7f7f7fU);
        SDL_UpdateTexture(layer.get(), nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
        return layer;
    }

    /// The median time of a drawing, each followed by `between`, which is not timed.
    template <class Draw, class Between>
    double timed(const Draw& draw, const Between& between)
    {
        Samples samples;
        for (int round = 0; round < WARM_UP_DRAWS + MEASURED_DRAWS; ++round) {
            const double before = processSeconds();
            draw();
            finish(m_renderer);
            if (round >= WARM_UP_DRAWS)
                samples.add(processSeconds() - before);
            between();
        }
        return samples.median();
    }

    Game m_game;
    SDL_Renderer* m_renderer = nullptr;
    TextureHandle m_layer;
};

/// The heaviest of the dialogs, each opened over the camp and closed again.
std::pair<std::string, Cost> heaviestDialog(WindowFrames& frames)
{
    std::pair<std::string, Cost> heaviest;
    for (const Dialog& dialog : DIALOGS) {
        frames.game().run(fmt::format("event {}", static_cast<int>(dialog.event)));
        frames.game().step(SETTLING_FRAMES);
        const Cost cost = frames.cost();
        if (cost.overdraw > heaviest.second.overdraw)
            heaviest = {dialog.name, cost};
        for (const eLayerTag tag : {dialog.tag, TAG_UI_GIFT})
            BaseControl::running()->removeChildByTag(tag);
        frames.game().step();
    }
    return heaviest;
}

/// The ordinary battle played by touches, at the frame that draws the most.
Cost busiestBattle(WindowFrames& frames)
{
    Game& game = frames.game();
    game.enterBattle(BATTLE_STAGE);
    engine::Director& director = engine::Director::instance();
    const std::int64_t last =
        game.driver().getFrame() + std::int64_t{LONGEST_BATTLE_SECONDS} * director.getFramesPerSecond();
    Cost busiest;
    while (battle().isRunning() && game.driver().getFrame() < last) {
        game.playMove();
        engine::DrawList list;
        director.buildDrawList(list, WINDOW_SIZE);
        if (overdrawOf(list, WINDOW_SIZE) > busiest.overdraw)
            busiest = frames.cost();
    }
    return busiest;
}

Figure row(const std::string& what, const Cost& cost, double layer, double most)
{
    const double layers = cost.seconds / layer;
    return {4,
            fmt::format("{}: overdraw {:.2f}x the screen, {} of processor time a drawn frame", what,
                        cost.overdraw, milliseconds(cost.seconds)),
            fmt::format("{:.2f} layers", layers), fmt::format("{:.1f} layers", most), layers <= most};
}

} // namespace

Figures measureWindowFrames()
{
    WindowFrames frames;
    frames.game().step(SETTLING_FRAMES);
    const Cost camp = frames.cost();
    frames.game().run(fmt::format("event {}", static_cast<int>(EVENT_OPEN_CHECKINS)));
    frames.game().step(SETTLING_FRAMES);
    const Cost signIn = frames.cost();
    BaseControl::running()->removeChildByTag(TAG_UI_CHECKINS);
    frames.game().step();
    const auto [dialog, dialogCost] = heaviestDialog(frames);
    const Cost battleCost = busiestBattle(frames);
    const double layer = frames.layerSeconds();
    const std::string window = fmt::format("in a {}x{} window", WINDOW_SIZE.width, WINDOW_SIZE.height);
    return {{4,
             fmt::format("one full-screen blended layer drawn by SDL {}, the unit of the rows below", window),
             milliseconds(layer), "-", true},
            row("the camp", camp, layer, MOST_LAYERS),
            row("the camp under the sign-in", signIn, layer, MOST_LAYERS_UNDER_DIALOG),
            row(fmt::format("the heaviest dialog, the {} screen", dialog), dialogCost, layer,
                MOST_LAYERS_UNDER_DIALOG),
            row("an ordinary battle at its busiest", battleCost, layer, MOST_LAYERS)};
}

} // namespace bench
