#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace ZQ_Game {

/// The numbers that swell and rise above one object as it is hit or healed. A crowded field shows hundreds
/// at once, so they are plain records that this one node ages and draws.
class DamageNumbers final : public Node
{
public:
    static constexpr std::string_view ENEMY_DIGITS = "Com_Num_8.png";
    static constexpr std::string_view OWN_DIGITS = "Com_Num_9.png";
    static constexpr std::string_view HEAL_DIGITS = "Com_Num_10.png";
    static constexpr std::string_view CRITICAL_BADGE = "Com_Skill2_baoji.png";

    struct Number
    {
        /// The glyph after "9", ":", is the sheet's sign.
        std::string text;
        RefPtr<SpriteFrame> digits;
        /// Null unless the hit was critical.
        RefPtr<SpriteFrame> badge;
        float age = 0;
    };

    void add(float delta, bool ownSide, bool critical);
    /// The oldest first.
    const std::vector<Number>& getNumbers() const { return m_numbers; }

    void update(float dt) override;

private:
    void onEnter() override { scheduleUpdate(); }
    void draw(DrawList& list, const DrawState& state) override;

    std::vector<Number> m_numbers;
};

} // namespace ZQ_Game
