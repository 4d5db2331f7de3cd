#pragma once

#include "engine/scene/Layer.h"
#include "platform/desktop/launcher/WindowHost.h"

#include <optional>

namespace platform {

/// Shows a question over the dimmed game. Return agrees and the back key declines.
///
/// It is made of plain shapes and text, so that it does not pass for a part of the game.
class QuestionDialog final : public engine::ColorLayer
{
public:
    explicit QuestionDialog(const Question& question);

    /// Nothing until the user has chosen.
    std::optional<bool> getAnswer() const { return m_answer; }

private:
    engine::Node* makeButton(std::string_view caption, engine::Color color, bool answer);

    std::optional<bool> m_answer;
};

} // namespace platform
