/*
 * Turns a script's commands into touches, keys and frames. Touches go through the Driver, which
 * keeps track of the finger held down, while text and keys go straight to the engine's input. A
 * handler returns an empty reply for malformed arguments and a refusal when the command is well
 * formed but cannot be done now.
 */
#include "engine/input/Input.h"
#include "tools/driver/Commands.h"
#include "tools/driver/Stage.h"

#include <fmt/core.h>

namespace driver::commands {
namespace {

using namespace engine;

constexpr int DEFAULT_WAIT_FRAMES = 1000;

// The point must be all that is left of the arguments. Infinity and NaN are refused, as they name
// no place on the frame.
std::optional<Vec2> takePoint(Arguments& arguments)
{
    const std::optional<float> x = arguments.takeNumber<float>();
    const std::optional<float> y = arguments.takeNumber<float>();
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y) || !arguments.isEmpty())
        return std::nullopt;
    return Vec2(*x, *y);
}

/// Puts a finger down where the arguments say: on a widget or at a point.
Reply touch(Driver& driver, Arguments& arguments, void (Driver::*action)(Vec2))
{
    // Reading consumes words, so the point is tried on a copy. "10 20" succeeds there; a widget
    // path fails, and is then read from the untouched original.
    Arguments asPoint = arguments;
    std::optional<Vec2> point = takePoint(asPoint);
    if (!point) {
        const std::string_view path = arguments.takeWord();
        if (path.empty() || !arguments.isEmpty())
            return std::nullopt;
        const std::optional<ShownWidget> widget = findWidget(path);
        if (!widget)
            return refuse(fmt::format("no visible widget matches {}", path));
        if (!widget->isInView)
            return refuse(fmt::format("{} is out of view", widget->path));
        point = widget->centre();
    }
    // Checked for both forms, since the centre of a widget could also lie off the frame.
    if (!frameRect().contains(*point))
        return refuse("the point is outside the frame");
    (driver.*action)(*point);
    return accept();
}

} // namespace

Reply step(Driver& driver, Arguments& arguments)
{
    // A missing count becomes -1 and is rejected with the negative ones, while "step 0" is valid
    // and runs no frame.
    const int frames = arguments.takeNumber().value_or(-1);
    if (frames < 0 || !arguments.isEmpty())
        return std::nullopt;
    driver.step(frames);
    return accept();
}

Reply wait(Driver& driver, Arguments& arguments)
{
    const std::string_view name = arguments.takeWord();
    const int frames = arguments.takeNumber().value_or(DEFAULT_WAIT_FRAMES);
    if (name.empty() || frames < 0 || !arguments.isEmpty())
        return std::nullopt;
    // The name may be a layer or a widget. It is tested before the first frame, so 0 frames asks
    // whether it is there already. A game that ends while waiting gives the same refusal.
    if (!driver.stepUntil([name] { return hasLayer(name) || findWidget(name); }, frames))
        return refuse(fmt::format("{} did not appear within {} frames", name, frames));
    return accept();
}

Reply tap(Driver& driver, Arguments& arguments)
{
    return touch(driver, arguments, &Driver::tap);
}

Reply press(Driver& driver, Arguments& arguments)
{
    // There is a single held finger, so a second press must wait for its release. A tap uses
    // another finger and has no such test.
    return driver.isPressing() ? refuse("the finger is down already")
                               : touch(driver, arguments, &Driver::press);
}

Reply move(Driver& driver, Arguments& arguments)
{
    const std::optional<Vec2> point = takePoint(arguments);
    if (!point)
        return std::nullopt;
    if (!driver.isPressing())
        return refuse("no finger is down");
    // Unlike touch, this does not test the frame's bounds, so a drag may leave the frame.
    driver.move(*point);
    return accept();
}

Reply release(Driver& driver, Arguments& /*arguments*/)
{
    if (!driver.isPressing())
        return refuse("no finger is down");
    driver.release();
    return accept();
}

Reply type(Driver& /*driver*/, Arguments& arguments)
{
    Input& input = Input::instance();
    if (!input.getTextFocus())
        return refuse("no text field has the focus");
    if (!arguments.isEmpty())
        input.sendText(arguments.takeRest());
    // Return is sent even when no text was given, so the bare command just confirms the field.
    input.sendKey(Key::Return);
    return accept();
}

Reply back(Driver& /*driver*/, Arguments& /*arguments*/)
{
    Input::instance().sendKey(Key::Back);
    return accept();
}

} // namespace driver::commands
