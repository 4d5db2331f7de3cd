#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The way to the program that hosts the game: a Java application, the desktop launcher or a tool.
/// A message is the text of a JSON object, and the host answers it at once. Main thread only.
class HostChannel
{
public:
    /// The number that stands for a missing answer; the empty text does the same for texts.
    static constexpr std::int32_t NO_ANSWER = -1;

    virtual ~HostChannel() = default;

    virtual std::string askText(std::string_view message) = 0;
    virtual std::int32_t askNumber(std::string_view message) = 0;
    /// Sends a message whose answer does not matter, as askNumber() does. False only when the host could not
    /// be reached at all; whatever it answered, it has the message.
    virtual bool tell(std::string_view message)
    {
        askNumber(message);
        return true;
    }
};

namespace host {

/// The channel is not owned. Without one, no message is answered.
void setChannel(HostChannel* channel);
std::string askText(std::string_view message);
std::int32_t askNumber(std::string_view message);
/// False without a channel.
bool tell(std::string_view message);

using Receiver = std::function<void(std::string_view message)>;

/// Who gets the messages that the host sends. Until there is one, they are dropped.
void setReceiver(Receiver receiver);
void deliver(std::string_view message);

} // namespace host
} // namespace platform
