#pragma once

#include "Classes/Core/Prelude.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "engine/io/Json.h"

#include <string>
#include <string_view>

namespace ZQ_Game {

/// One message to or from the host: a JSON object whose member "JniMsgId" says what it is. One from
/// the host reaches the listeners as the object of MSG_JNI.
class JniMsg final : public Ref
{
public:
    static constexpr std::string_view ID_MEMBER = "JniMsgId";

    /// Null unless `object` is a JSON object.
    static JniMsg* create(eJniMsgId id, Json object);
    /// Null for anything but a well-formed JSON object of more than three bytes.
    static JniMsg* createByBuffer(std::string_view bytes);

    /// Sends a message and gives the host's answer; empty when there is none. With `echo` the message
    /// is also posted on the bus a frame later.
    static std::string SendMsg(eJniMsgId id, Json object, bool echo = false);
    /// The first request for the exit dialog may offer a gift in its place.
    static std::string SendMsg(eJniMsgId id, bool echo = false);
    /// As SendMsg(), for an answer that is a number; -1 when there is none.
    static int SendMsg_Long(eJniMsgId id, Json object, bool echo = false);
    static int SendMsg_Long(eJniMsgId id, bool echo = false);
    /// As SendMsg_Long(), for a message whose answer does not matter: false only when the message could not
    /// be made or the host could not be reached at all.
    static bool Tell(eJniMsgId id, Json object);

    /// The directory for saves and pictures: the host's, or the writable path when it names none.
    static std::string askStorageDirectory();

    bool init(eJniMsgId id, Json object);
    bool init(std::string_view bytes);

    eJniMsgId getMsgId() const { return m_id; }
    const Json& getData() const { return m_data; }
    const std::string& getDataString() const { return m_text; }
    std::string getBufferString() const { return m_text; }

    /// Posts this on the bus, a frame from now.
    void post();

private:
    eJniMsgId m_id = JNI_MSG_NONE;
    Json m_data;
    std::string m_text;
};

} // namespace ZQ_Game
