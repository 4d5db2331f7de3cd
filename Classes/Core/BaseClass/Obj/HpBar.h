#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace ZQ_Game {

/// A life bar on its background, centred on its position. It hides itself a while after it was last shown.
/// A burning unit shows it anew in every frame, so it is one node with a countdown and runs no action.
class HpBar final : public Node
{
public:
    static constexpr std::string_view SHEET = "Game.plist";

    /// Hidden and full.
    HpBar(std::string_view backgroundFrame, std::string_view barFrame);

    float getPercent() const { return m_percent; }
    void setPercent(float percent) { m_percent = percent; }
    void show();
    void hide();

    void update(float dt) override;

private:
    void draw(DrawList& list, const DrawState& state) override;

    RefPtr<SpriteFrame> m_background;
    RefPtr<SpriteFrame> m_fill;
    float m_percent = 100;
    double m_shownFor = 0;
};

} // namespace ZQ_Game
