#pragma once

#include "engine/scene/Layer.h"
#include "platform/desktop/launcher/WindowHost.h"

#include <optional>

namespace platform {

/// Shows a question over the dimmed game, in a window of the game's kit. Return agrees and the back key
/// declines. Without the game's content it is made of plain shapes and text.
class QuestionDialog final : public engine::Layer
{
public:
    explicit QuestionDialog(const Question& question);

    /// Nothing until the user has chosen.
    std::optional<bool> getAnswer() const { return m_answer; }

private:
    /// False when the layout is missing.
    bool buildFromLayout(const Question& question);
    void buildPlain(const Question& question);
    engine::Node* makeButton(std::string_view caption, engine::Color color, bool answer);

    std::optional<bool> m_answer;
};

} // namespace platform
