/*
 * Opens a visible window or a hidden surface through SDL and draws into it with a Renderer. Both
 * ways of opening start the video subsystem and then share create(), whose Window takes over the
 * duty of shutting it down. Drawing and reading back use the same viewport(), worked out anew on
 * each call, so a resize needs no handling here.
 */
#include "engine/render/Window.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <dlfcn.h>
#include <link.h>

namespace engine {
namespace {

bool startVideo(std::string& error)
{
    // The program has signal handlers of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Fingers already arrive as events of their own; mouse events made from them would report each
    // touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    error = std::string("no display: ") + SDL_GetError();
    return false;
}

/// Without a display SDL falls back on drivers that show nothing.
bool hasDisplay()
{
    // Call this only once startVideo() has succeeded: before that SDL returns null, from which no
    // string_view may be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// SDL unloads the graphics driver with its last window, and the driver then leaks its global state.
void keepLibrariesLoaded()
{
    std::vector<std::string> names;
    // The names are gathered first, so that no library is opened during the loader's walk.
    // Returning 0 lets the walk go on.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD only finds libraries that are already loaded, and RTLD_NODELETE marks them to
    // stay. dlclose() gives back the extra reference, but the mark remains.
    for (const std::string& name : names)
        if (void* library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(library);
}

} // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& error)
{
    // Wayland's library complains on standard error when it is tried without these.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (!startVideo(error))
        return nullptr;
    if (!hasDisplay()) {
        error = "no display to open a window on";
        // No Window exists yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                           (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    std::unique_ptr<Window> window = create(options, flags, error);
    if (window) {
        SDL_SetWindowMinimumSize(window->m_window, 320, 180);
        TextureCache::instance().setPrefetching(true);
    }
    return window;
}

std::unique_ptr<Window> Window::openOffscreen(Size size, std::string& error)
{
    // The override priority wins over a driver named in the environment. The hint is reset
    // straight after the start, even a failed one, so that a later open() is free to choose
    // another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = startVideo(error);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started ? create({"", size, false}, SDL_WINDOW_HIDDEN, error) : nullptr;
}

std::unique_ptr<Window> Window::create(const Options& options, unsigned flags, std::string& error)
{
    SDL_Rect area = sdl::toRect({{}, options.size});
    if (options.fullscreen)
        SDL_GetDisplayBounds(0, &area);
    SDL_Window* handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, area.w, area.h, flags | SDL_WINDOW_OPENGL);
    // Wrapped before the check, so that on failure the destructor cleans up whatever was made,
    // including the video subsystem.
    std::unique_ptr<Window> window(
        new Window(handle, handle ? Renderer::create(handle) : nullptr, {area.w, area.h}));
    if (window->m_renderer)
        return window;
    error = std::string("cannot draw: ") + SDL_GetError();
    return nullptr;
}

Window::Window(SDL_Window* window, std::unique_ptr<Renderer> renderer, Size frameSize)
    : m_window(window), m_renderer(std::move(renderer)), m_frameSize(frameSize)
{}

Window::~Window()
{
    // The order matters: libraries are pinned while the driver is still loaded, and the renderer
    // goes before the window that it draws into.
    keepLibrariesLoaded();
    m_renderer.reset();
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const Image& icon)
{
    SDL_SetWindowIcon(m_window, sdl::viewOf(icon).get());
}

Rect Window::viewport() const
{
    const Size whole = m_renderer->getSize();
    // The smaller ratio keeps the whole picture visible. A 1280 by 720 frame on 1920 by 1200
    // pixels gets min(1.5, 1.67) = 1.5, so it covers 1920 by 1080 with bars 60 high above and
    // below.
    const float scale = std::min(whole.width / m_frameSize.width, whole.height / m_frameSize.height);
    const Size size(std::round(m_frameSize.width * scale), std::round(m_frameSize.height * scale));
    const Vec2 corner = whole.center() - size.center();
    return {{std::floor(corner.x), std::floor(corner.y)}, size};
}

void Window::render(const DrawList& list)
{
    m_renderer->render(list, viewport());
}

void Window::setKeepingTiles(bool on)
{
    m_renderer->setKeepingTiles(on);
}

const std::vector<Rect>& Window::getLastDrawn() const
{
    return m_renderer->getLastFrame().drawn;
}

const std::vector<Rect>& Window::getLastCopied() const
{
    return m_renderer->getLastFrame().copied;
}

Image Window::readPixels() const
{
    return m_renderer->readPixels(viewport());
}

std::size_t Window::getPictureCopyCount() const
{
    return m_renderer->getPictureCopyCount();
}

void Window::present()
{
    m_renderer->present();
}

} // namespace engine
