/*
 * Passes the game's messages to the installed channel and the host's to the installed receiver;
 * both are process-wide and start out unset.
 */
#include "platform/services/HostChannel.h"

namespace platform::host {
namespace {

HostChannel* currentChannel = nullptr;
Receiver currentReceiver;

} // namespace

void setChannel(HostChannel* channel)
{
    currentChannel = channel;
}

std::string askText(std::string_view message)
{
    return currentChannel ? currentChannel->askText(message) : std::string();
}

std::int32_t askNumber(std::string_view message)
{
    return currentChannel ? currentChannel->askNumber(message) : HostChannel::NO_ANSWER;
}

bool tell(std::string_view message)
{
    return currentChannel && currentChannel->tell(message);
}

// Replaces the former receiver; an empty one makes deliver() drop messages again.
void setReceiver(Receiver receiver)
{
    currentReceiver = std::move(receiver);
}

void deliver(std::string_view message)
{
    if (currentReceiver)
        currentReceiver(message);
}

} // namespace platform::host
