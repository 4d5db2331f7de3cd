#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>

namespace ZQ_Game {

/// The numbers that swell and rise above one object as it is hit or healed. A crowded field shows hundreds
/// at once, so they are small plain records that this one node ages and draws, and the pictures they are
/// drawn with are held once, by the node. Numbers that come while others are still swelling, this
/// object's or a neighbour's, take places of their own beside them, so that a burst of hits reads as so many
/// numbers rather than one smear; a critical hit is drawn large and gold under its badge.
class DamageNumbers final : public Node
{
public:
    static constexpr std::string_view ENEMY_DIGITS = "Com_Num_8.png";
    static constexpr std::string_view OWN_DIGITS = "Com_Num_9.png";
    static constexpr std::string_view HEAL_DIGITS = "Com_Num_10.png";
    static constexpr std::string_view CRITICAL_BADGE = "Com_Skill2_baoji.png";

    /// Which digit sheet a number is drawn with.
    enum class Kind : std::uint8_t { EnemyLoss, OwnLoss, Heal };

    struct Number
    {
        /// The integer part of the loss or gain; the text is the sheet's sign, the glyph after "9", and then
        /// this in decimal.
        std::uint64_t amount = 0;
        float age = 0;
        Kind kind = Kind::EnemyLoss;
        /// Shows the critical badge.
        bool critical = false;
        /// Which of the places beside one another it swells at and rises from.
        std::uint8_t place = 0;
    };

    void add(float delta, bool ownSide, bool critical);
    /// The oldest first.
    const std::vector<Number>& getNumbers() const { return m_numbers; }

    void update(float dt) override;

private:
    static constexpr std::size_t KINDS = 3;

    void onEnter() override { scheduleUpdate(); }
    /// Where `added` starts: the first of its places that the others leave clear, else the one that they
    /// cover least.
    std::uint8_t freePlace(const Number& added, const Affine& world) const;
    void draw(DrawList& list, const DrawState& state) override;

    std::vector<Number> m_numbers;
    /// By kind: the sheet last found for it, which all the node's numbers of the kind are drawn with. Null
    /// until the picture is found.
    std::array<RefPtr<SpriteFrame>, KINDS> m_digits;
    RefPtr<SpriteFrame> m_badge;
    /// How far below its place the node draws its numbers.
    float m_lowering = 0;
};

} // namespace ZQ_Game
