/*
 * Turns SDL events into calls on Input and Director. pollEvents() drains the queue through
 * handle(), which picks a handler by type and leaves the rest to handlePointer(). Mouse and finger
 * positions both become fractions of the window, so that toWorld() serves them alike.
 */
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// touchId() never gives a negative number, so the mouse cannot be mistaken for a finger.
constexpr int MOUSE_TOUCH = -1;

int touchId(const SDL_TouchFingerEvent& finger)
{
    // SDL's finger ids have 64 bits; the mask keeps the lowest 31, which fit an int without
    // touching its sign.
    return static_cast<int>(finger.fingerId & 0x7fffffff);
}

void paste()
{
    const sdl::Handle<char, SDL_free> text(SDL_GetClipboardText());
    const std::string_view all = text ? text.get() : "";
    // Only the first line is pasted: "ab\ncd" sends "ab". Without a line break the search gives
    // npos, and substr() takes everything.
    Input::instance().sendText(all.substr(0, all.find_first_of("\r\n")));
}

void handleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    // Back acts on release, so holding the key sends it once. The other keys act on press and
    // repeat while held.
    if (event.state == SDL_RELEASED) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
            Input::instance().sendKey(Key::Back);
    } else if (key == SDLK_BACKSPACE) {
        Input::instance().sendKey(Key::Backspace);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Input::instance().sendKey(Key::Return);
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        paste();
    }
}

void handleWindowChange(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: Director::instance().enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back either way. These events also occur without a minimise
    // before them, so enterForeground() may be called while already in the foreground.
    case SDL_WINDOWEVENT_MAXIMIZED: Director::instance().enterForeground(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::instance().cancelTouches(); break;
    default: break;
    }
}

} // namespace

void Window::pollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        handle(event);

    // Only while text is wanted, or an input method would take the keys.
    const bool wantsText = Input::instance().getTextFocus() != nullptr;
    if (wantsText && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wantsText && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void Window::waitForEvent(float seconds)
{
    // Rounded up, so that a wait of 0.0004 seconds becomes 1 millisecond rather than none. The
    // null leaves the event in the queue for pollEvents().
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::max(seconds, 0.f) * 1000)));
}

void Window::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Director::instance().end(); break;
    case SDL_WINDOWEVENT: handleWindowChange(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: Input::instance().sendText(event.text.text); break;
    case SDL_RENDER_TARGETS_RESET:
    // After these events the contents of render targets, or of all textures, are lost, so no kept
    // pixels may be reused.
    case SDL_RENDER_DEVICE_RESET: m_renderer->forgetKept(); break;
    default: handlePointer(event); break;
    }
}

void Window::handlePointer(const SDL_Event& event)
{
    const auto mouseAt = [this](float x, float y) {
        int width = 1;
        int height = 1;
        // Mouse positions are in window units, which differ from pixels on a high-density display,
        // so the renderer's size would be the wrong divisor.
        SDL_GetWindowSize(m_window, &width, &height);
        return toWorld({x / width, y / height});
    };
    Input& input = Input::instance();
    // Only a view into the event's union; it is meaningful in the finger cases alone.
    const SDL_TouchFingerEvent& finger = event.tfinger;

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.beginTouch(MOUSE_TOUCH, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.endTouch(MOUSE_TOUCH);
        break;
    // Sent whether or not a button is down, so moveTouch() also gets moves for a touch that never
    // began.
    case SDL_MOUSEMOTION: input.moveTouch(MOUSE_TOUCH, mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        input.sendWheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN: input.beginTouch(touchId(finger), toWorld({finger.x, finger.y})); break;
    case SDL_FINGERMOTION: input.moveTouch(touchId(finger), toWorld({finger.x, finger.y})); break;
    case SDL_FINGERUP: input.endTouch(touchId(finger)); break;
    default: break;
    }
}

Vec2 Window::toWorld(Vec2 fractionOfWindow) const
{
    const Rect picture = viewport();
    // Taking off the picture's corner removes the black bars. With 1200 rows and a picture 1080
    // high from row 60, the fraction 0.5 is row 600, then 540, which is again 0.5 of the picture.
    const Vec2 pixel = m_renderer->getSize().at(fractionOfWindow) - picture.origin;
    const Director& director = Director::instance();
    return director.frameToWorld(
        director.getFrameSize().at({pixel.x / picture.size.width, pixel.y / picture.size.height}));
}

} // namespace engine
