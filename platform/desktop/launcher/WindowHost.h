#pragma once

#include "platform/desktop/DesktopHost.h"

#include <deque>
#include <functional>

namespace platform {

/// Something that the host asks the user, and what follows from the answer.
struct Question
{
    std::string title;
    std::string text;
    std::string yes;
    std::string no;
    std::function<void(bool agreed)> onAnswer;
};

/// The host of a game that has a user: leaving, paying and WeChat's authorisation become questions.
class WindowHost final : public DesktopHost
{
public:
    using DesktopHost::DesktopHost;

    /// The oldest question that is still to be put. They wait for the end of the frame.
    std::optional<Question> takeQuestion();

private:
    void onMessage(eJniMsgId id, const engine::Json& message) override;
    void askToExit();
    void askToPay(const engine::Json& payment);
    void askToAuthorise();

    std::deque<Question> m_questions;
};

} // namespace platform
