/*
 * Reaches into the running scene without going through its widgets: it raises game events, posts
 * messages, starts fetches and opens layers by class name. Events and layers need a running
 * control and are refused without one; messages and fetches do not ask for it. An optional last
 * number is passed on as the parameter, with NO_PARAM in its place when it is left out.
 */
#include "Classes/Control/LayerFactory.h"
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "tools/driver/Commands.h"

namespace driver::commands {
namespace {

using namespace ZQ_Game;

constexpr std::string_view NO_CONTROL = "no control is running: a loading screen is up";

} // namespace

Reply event(Driver& /*driver*/, Arguments& arguments)
{
    const std::optional<int> id = arguments.takeNumber();
    const int param = arguments.takeNumber().value_or(NO_PARAM);
    if (!id || !arguments.isEmpty())
        return std::nullopt;
    BaseControl* control = BaseControl::running();
    if (!control)
        return refuse(NO_CONTROL);
    // Called directly on the control, so its handler has finished before the reply is made. The id
    // is cast without a range check.
    control->onGameEvent(static_cast<eGameEventType>(*id), param, nullptr);
    return accept();
}

Reply message(Driver& /*driver*/, Arguments& arguments)
{
    const std::optional<int> id = arguments.takeNumber();
    const int param = arguments.takeNumber().value_or(NO_PARAM);
    if (!id || !arguments.isEmpty())
        return std::nullopt;
    // Goes through the delayed post, in contrast to event, which calls its receiver at once.
    MsgHelper::getInstance()->delayPostNotification(1, static_cast<eMsgType>(*id), param);
    return accept();
}

Reply fetch(Driver& /*driver*/, Arguments& arguments)
{
    const std::string_view subject = arguments.takeRest();
    if (subject == "mail")
        Ht2pHp::getInstance()->doGetMailList();
    else if (subject == "activities")
        Ht2pHp::getInstance()->doGetActivity();
    else
        return std::nullopt;
    // Says only that the fetch was started, not what the server answered.
    return accept();
}

Reply open(Driver& /*driver*/, Arguments& arguments)
{
    const std::string_view className = arguments.takeWord();
    const int param = arguments.takeNumber().value_or(NO_PARAM);
    if (className.empty() || !arguments.isEmpty())
        return std::nullopt;
    // The control is looked up before the layer is built because the factory needs it as an
    // argument.
    BaseControl* control = BaseControl::running();
    if (!control)
        return refuse(NO_CONTROL);
    BaseLayer* layer = LayerFactory::create(className, control, param);
    if (!layer)
        return refuse(fmt::format("cannot build a layer of the class {}", className));
    // Reached only with a layer that was built, so an unknown class name leaves the scene as it
    // was.
    control->pushSingletonLayer(layer);
    return accept();
}

} // namespace driver::commands
