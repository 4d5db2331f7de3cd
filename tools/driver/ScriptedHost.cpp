/*
 * Notes the game's latest payment request until the script sends a result for it, journals each
 * message from the game and delivers the script's own.
 */
#include "tools/driver/ScriptedHost.h"

#include "tools/driver/Journal.h"

namespace driver {

using engine::Json;

void ScriptedHost::send(std::string_view message)
{
    const Json document = Json::parse(message).value_or(Json());
    if (idOf(document) == JNI_MSG_PAY && document["Result"].isInt()) {
        // Has to come before the reset, which forgets the request.
        if (document["Result"].intOr() == PAID)
            notifyPaid(m_payment);
        m_payment = Json();
    }
    platform::host::deliver(message);
}

void ScriptedHost::onMessage(eJniMsgId id, const Json& message)
{
    m_journal.record(
        Json::object({{"kind", "java"}, {"json", message.dump()}, {"id", static_cast<int>(id)}}));
    if (id == JNI_MSG_PAY)
        m_payment = message;
}

} // namespace driver
