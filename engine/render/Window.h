#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

class DrawList;
class Renderer;

/// Where frames are shown, on the desktop or off screen, and where the user's input comes from.
///
/// The picture keeps the shape that the window opened with; a window of another shape gets black bars.
class Window
{
public:
    struct Options
    {
        std::string title;
        Size size{1280, 720};
        bool fullscreen = false;
    };

    /// A resizable window on the user's display. Null, with the reason in `error`, when there is none.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    /// A surface that needs no display.
    static std::unique_ptr<Window> openOffscreen(Size size, std::string& error);
    ~Window();

    /// The size that it opened with.
    Size getFrameSize() const { return m_frameSize; }
    /// The pixels that the picture covers now.
    Size getOutputSize() const { return viewport().size; }
    /// For a host that puts its dialogs over the window.
    SDL_Window* getHandle() const { return m_window; }
    void setIcon(const Image& icon);

    /// Passes on what the user has done: the mouse and fingers as touches, Escape as the back key, typing
    /// as text, minimising as going to the background, closing as Director::end(). Call it between frames.
    void pollEvents();
    /// Sleeps until there is an event, for at most that long.
    void waitForEvent(float seconds);

    void render(const DrawList& list);
    /// Whether render() keeps the pixels of tiles that stay the same from frame to frame; on by default.
    void setKeepingTiles(bool on);
    /// How render() drew the last frame, as Renderer::Frame says.
    const std::vector<Rect>& getLastDrawn() const;
    const std::vector<Rect>& getLastCopied() const;
    /// What render() drew; call it before present().
    Image readPixels() const;
    /// How many large pictures render() keeps copies of, for tests.
    std::size_t getPictureCopyCount() const;
    void present();

private:
    Window(SDL_Window* window, std::unique_ptr<Renderer> renderer, Size frameSize);

    static std::unique_ptr<Window> create(const Options& options, unsigned flags, std::string& error);
    Rect viewport() const;
    Vec2 toWorld(Vec2 fractionOfWindow) const;
    void handlePointer(const SDL_Event& event);
    void handle(const SDL_Event& event);

    SDL_Window* m_window;
    std::unique_ptr<Renderer> m_renderer;
    Size m_frameSize;
};

} // namespace engine
