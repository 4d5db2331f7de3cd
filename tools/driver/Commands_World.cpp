/*
 * Scripts the world around the game: its move to the background and back, the wall clock, messages
 * from the host, and whether HTTP replies are held.
 */
#include "engine/base/Clock.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "tools/driver/Commands.h"

namespace driver::commands {

Reply background(Driver& /*driver*/, Arguments& /*arguments*/)
{
    engine::Director::instance().enterBackground();
    return accept();
}

Reply foreground(Driver& /*driver*/, Arguments& /*arguments*/)
{
    engine::Director::instance().enterForeground();
    return accept();
}

Reply clock(Driver& /*driver*/, Arguments& arguments)
{
    const std::optional<double> seconds = arguments.takeNumber<double>();
    // NaN must be caught here, since it would pass both comparisons below.
    if (!seconds || !std::isfinite(*seconds) || !arguments.isEmpty())
        return std::nullopt;
    // The argument is an offset and may be negative; the range applies to the sum. At 1800000000,
    // an offset of -1800000001 gives -1 and is refused.
    const double time = static_cast<double>(engine::clock::nowSeconds()) + *seconds;
    if (time < 0 || time > LATEST_TIME)
        return refuse("the clock runs from 1970 to 9999");
    engine::clock::advance(*seconds);
    return accept();
}

Reply java(Driver& driver, Arguments& arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    // The rest of the line goes out unparsed, so JSON with spaces arrives whole.
    driver.getHost().send(arguments.takeRest());
    return accept();
}

Reply hold(Driver& /*driver*/, Arguments& arguments)
{
    const std::string_view setting = arguments.takeRest();
    if (setting != "on" && setting != "off")
        return std::nullopt;
    engine::http::holdReplies(setting == "on");
    return accept();
}

} // namespace driver::commands
