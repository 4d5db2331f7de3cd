#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace ZQ_Game {

/// A life bar on its background, centred on its position. It hides itself a while after it was last shown,
/// unless it is lasting. A burning unit shows it anew in every frame, so it is one node with a countdown and
/// runs no action. Over a tall object it would reach the plates at the top of the screen: it is drawn as
/// far below them as it takes.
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
    /// Shown until hide(): it does not time out.
    void setLasting(bool lasting) { m_lasting = lasting; }
    bool isLasting() const { return m_lasting; }

    void update(float dt) override;

private:
    void draw(DrawList& list, const DrawState& state) override;
    /// How far below its place it must be drawn, in its own points, to stay clear of the top plates.
    float lowering() const;

    RefPtr<SpriteFrame> m_background;
    RefPtr<SpriteFrame> m_fill;
    float m_percent = 100;
    double m_shownFor = 0;
    bool m_lasting = false;
    float m_lowering = 0;
};

} // namespace ZQ_Game
