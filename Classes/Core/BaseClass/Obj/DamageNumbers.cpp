#include "Classes/Core/BaseClass/Obj/DamageNumbers.h"

#include "engine/base/Timing.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"

#include <memory>

namespace ZQ_Game {
namespace {

constexpr Size CELL{20, 21};
constexpr float LIFE_SECONDS = 0.7f;
constexpr float RISE = 60;
constexpr float GROW_SECONDS = 0.2f;
constexpr float SHRINK_SECONDS = 0.3f;
constexpr float PEAK_SCALE = 1.6f;
/// The digits and the sign after them.
constexpr std::size_t GLYPHS = 11;
constexpr std::size_t SIGN = 10;
/// The sign and the twenty digits of the largest amount.
constexpr std::size_t LONGEST = 21;
/// Losses beyond this show as this: a float past the range of the amount has no integer part to show.
constexpr float MOST_AMOUNT = 1e19f;

/// A digit sheet's glyphs from a pen at the origin, worked out once for all the numbers drawn with it.
struct GlyphSheet
{
    WeakRef<SpriteFrame> digits;
    std::array<DrawList::Piece, GLYPHS> glyphs;
};

Rect cellOf(std::size_t glyph)
{
    return {{static_cast<float>(glyph) * CELL.width, 0}, CELL};
}

const GlyphSheet& glyphsOf(const SpriteFrame& digits)
{
    // Few sheets are ever in use; one that has died is worked out again if its place is taken. Each is
    // allocated by itself, so that what a draw has found stays where it is while it finds the next.
    static std::vector<std::unique_ptr<GlyphSheet>> sheets;
    for (const auto& sheet : sheets)
        if (sheet->digits.get() == &digits)
            return *sheet;
    std::erase_if(sheets, [](const auto& sheet) { return !sheet->digits.get(); });
    GlyphSheet& sheet = *sheets.emplace_back(std::make_unique<GlyphSheet>());
    sheet.digits = const_cast<SpriteFrame*>(&digits);
    for (std::size_t glyph = 0; glyph < GLYPHS; ++glyph)
        sheet.glyphs[glyph] = DrawList::pieceOf(digits, cellOf(glyph), {{}, CELL});
    return sheet;
}

std::uint64_t amountOf(float delta)
{
    const float magnitude = std::abs(delta);
    return magnitude < MOST_AMOUNT ? static_cast<std::uint64_t>(magnitude)
                                   : static_cast<std::uint64_t>(MOST_AMOUNT);
}

/// The glyphs of the sign and the amount's digits, written into the end of `row`: the part of it they fill.
std::span<const DrawList::Piece* const> spell(std::uint64_t amount, const GlyphSheet& sheet,
                                              std::array<const DrawList::Piece*, LONGEST>& row)
{
    std::size_t first = LONGEST;
    do {
        row[--first] = &sheet.glyphs[amount % 10];
        amount /= 10;
    } while (amount > 0);
    row[--first] = &sheet.glyphs[SIGN];
    return std::span(row).subspan(first);
}

float scaleAt(float age)
{
    if (age < GROW_SECONDS)
        return std::lerp(1.f, PEAK_SCALE, age / GROW_SECONDS);
    return std::lerp(PEAK_SCALE, 1.f, std::min((age - GROW_SECONDS) / SHRINK_SECONDS, 1.f));
}

/// From the bottom left of a text of `length` glyphs.
Affine placeOf(float age, std::size_t length)
{
    const float scale = scaleAt(age);
    const Size size(CELL.width * static_cast<float>(length), CELL.height);
    return Affine::place(Vec2(0, RISE * age / LIFE_SECONDS) - size.center() * scale, 0, scale, scale);
}

} // namespace

void DamageNumbers::add(float delta, bool ownSide, bool critical)
{
    SpriteFrameCache& pictures = SpriteFrameCache::instance();
    const Kind kind = delta > 0 ? Kind::Heal : ownSide ? Kind::OwnLoss : Kind::EnemyLoss;
    constexpr std::array<std::string_view, KINDS> SHEETS{ENEMY_DIGITS, OWN_DIGITS, HEAL_DIGITS};
    const auto index = static_cast<std::size_t>(kind);
    if (SpriteFrame* digits = pictures.getPicture(SHEETS[index]))
        m_digits[index] = digits;
    if (critical)
        if (SpriteFrame* badge = pictures.getPicture(CRITICAL_BADGE))
            m_badge = badge;
    m_numbers.push_back({amountOf(delta), 0, kind, critical});
}

void DamageNumbers::update(float dt)
{
    for (Number& number : m_numbers)
        number.age += dt;
    std::erase_if(m_numbers, [](const Number& number) { return hasElapsed(number.age, LIFE_SECONDS); });
}

void DamageNumbers::draw(DrawList& list, const DrawState& state)
{
    if (m_numbers.empty())
        return;
    // Each sheet's glyphs are looked up once for all the numbers drawn with it.
    std::array<const GlyphSheet*, KINDS> sheets{};
    for (std::size_t kind = 0; kind < KINDS; ++kind)
        if (m_digits[kind])
            sheets[kind] = &glyphsOf(*m_digits[kind]);

    std::array<const DrawList::Piece*, LONGEST> row;
    for (const Number& number : m_numbers) {
        const GlyphSheet* sheet = sheets[static_cast<std::size_t>(number.kind)];
        if (!sheet)
            continue;
        const auto glyphs = spell(number.amount, *sheet, row);
        const std::size_t length = glyphs.size();
        const Affine transform = state.transform * placeOf(number.age, length);
        // Each glyph lies within its cell.
        const Rect cells({}, {static_cast<float>(length) * CELL.width, CELL.height});
        list.addRow(glyphs, CELL.width, cells, transform, state.color);
        if (number.critical && m_badge) {
            const Size badge = m_badge->getSize();
            const Vec2 centre((static_cast<float>(length) * CELL.width - badge.width) / 2,
                              (CELL.height + badge.height) / 2);
            list.addFrame(*m_badge, {centre - badge.center(), badge}, transform, state.color);
        }
    }
}

} // namespace ZQ_Game
