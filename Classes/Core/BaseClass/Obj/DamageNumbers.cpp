#include "Classes/Core/BaseClass/Obj/DamageNumbers.h"

#include "engine/base/Timing.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"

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
/// The sign and the digits of the largest loss.
constexpr std::size_t LONGEST = 21;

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
    // Few sheets are ever in use; one that has died is worked out again if its place is taken.
    static std::vector<GlyphSheet> sheets;
    for (const GlyphSheet& sheet : sheets)
        if (sheet.digits.get() == &digits)
            return sheet;
    std::erase_if(sheets, [](const GlyphSheet& sheet) { return !sheet.digits.get(); });
    GlyphSheet& sheet = sheets.emplace_back();
    sheet.digits = const_cast<SpriteFrame*>(&digits);
    for (std::size_t glyph = 0; glyph < GLYPHS; ++glyph)
        sheet.glyphs[glyph] = DrawList::pieceOf(digits, cellOf(glyph), {{}, CELL});
    return sheet;
}

float scaleAt(float age)
{
    if (age < GROW_SECONDS)
        return std::lerp(1.f, PEAK_SCALE, age / GROW_SECONDS);
    return std::lerp(PEAK_SCALE, 1.f, std::min((age - GROW_SECONDS) / SHRINK_SECONDS, 1.f));
}

/// From the bottom left of the number's text.
Affine placeOf(const DamageNumbers::Number& number)
{
    const float scale = scaleAt(number.age);
    const Size size(CELL.width * static_cast<float>(number.text.size()), CELL.height);
    return Affine::place(Vec2(0, RISE * number.age / LIFE_SECONDS) - size.center() * scale, 0, scale, scale);
}

} // namespace

void DamageNumbers::add(float delta, bool ownSide, bool critical)
{
    SpriteFrameCache& pictures = SpriteFrameCache::instance();
    const std::string_view lossDigits = ownSide ? OWN_DIGITS : ENEMY_DIGITS;
    m_numbers.push_back({':' + std::to_string(static_cast<std::int64_t>(std::abs(delta))),
                         pictures.getPicture(delta > 0 ? HEAL_DIGITS : lossDigits),
                         critical ? pictures.getPicture(CRITICAL_BADGE) : nullptr});
}

void DamageNumbers::update(float dt)
{
    for (Number& number : m_numbers)
        number.age += dt;
    std::erase_if(m_numbers, [](const Number& number) { return hasElapsed(number.age, LIFE_SECONDS); });
}

void DamageNumbers::draw(DrawList& list, const DrawState& state)
{
    for (const Number& number : m_numbers) {
        if (!number.digits)
            continue;
        const Affine transform = state.transform * placeOf(number);
        // The text holds the sign and digits only, each a glyph of the sheet.
        const GlyphSheet& sheet = glyphsOf(*number.digits);
        std::array<const DrawList::Piece*, LONGEST> row{};
        std::size_t length = 0;
        for (const char glyph : number.text) {
            const auto index = static_cast<std::size_t>(glyph - '0');
            if (index < GLYPHS && length < LONGEST)
                row[length++] = &sheet.glyphs[index];
        }
        list.addRow({row.data(), length}, CELL.width, transform, state.color);
        const Vec2 pen(static_cast<float>(length) * CELL.width, 0);
        if (number.badge) {
            const Size badge = number.badge->getSize();
            const Vec2 centre((pen.x - badge.width) / 2, (CELL.height + badge.height) / 2);
            list.addFrame(*number.badge, {centre - badge.center(), badge}, transform, state.color);
        }
    }
}

} // namespace ZQ_Game
