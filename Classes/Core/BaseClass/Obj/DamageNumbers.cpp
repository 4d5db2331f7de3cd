#include "Classes/Core/BaseClass/Obj/DamageNumbers.h"

#include "Classes/Core/BaseClass/Obj/TopPlates.h"
#include "engine/base/Timing.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <limits>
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
/// The digits are lettered at 22 points; a critical hit is shown at 38, in gold.
constexpr float CRITICAL_SCALE = 38.f / 22;
constexpr Color CRITICAL_GOLD{255, 201, 51};
/// Where a number may start, the first that is clear of the others taken: its usual place, then ever further
/// from it on a grid of half-offset rows, one number wide and one high, which a big target hit by a crowd
/// fills.
constexpr std::array<Vec2, 15> PLACES{{{0, 0},
                                       {-70, 0},
                                       {70, 0},
                                       {-35, -28},
                                       {35, -28},
                                       {-35, 28},
                                       {35, 28},
                                       {0, -56},
                                       {-105, -28},
                                       {105, -28},
                                       {-70, -56},
                                       {70, -56},
                                       {-140, 0},
                                       {140, 0},
                                       {0, 56}}};
/// The size, as a part of its own, at which a new number is kept clear of the others: it swells beyond it for
/// a moment only, as they rise.
constexpr float CLEAR_AT_SCALE = 1.1f;
/// The highest that a number reaches: from the top row of its places, risen, a critical one at its largest.
constexpr float HIGHEST = PLACES.back().y + RISE + CELL.height * CRITICAL_SCALE;
/// How many of the latest numbers a new one is kept clear of.
constexpr std::size_t NEIGHBOURS = 8;

/// How many of the field's latest numbers, of any unit, a new one is kept clear of besides its own unit's.
constexpr std::size_t FIELD_NEIGHBOURS = 8;
/// Numbers of units further apart than this, in world points, hardly ever meet, and are not weighed.
constexpr float REACH = 400;
/// A number of the field's, where its unit's numbers stood in the world when it came.
struct FieldNumber
{
    /// Only compared, never followed: a unit's own numbers are weighed apart.
    const DamageNumbers* owner = nullptr;
    Affine world;
    std::uint64_t bornFrame = 0;
    DamageNumbers::Number number;
};

/// The latest numbers of the whole field, so that those of units side by side keep clear of one another as a
/// unit's own do. A new number weighs itself against these few alone, so a hit costs the same in any crowd.
struct FieldNumbers
{
    std::array<FieldNumber, FIELD_NEIGHBOURS> latest{};
    std::size_t next = 0;
};

FieldNumbers& fieldNumbers()
{
    static FieldNumbers numbers;
    return numbers;
}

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

/// Where a number's text is centred, and how large it is drawn then.
struct Placement
{
    Vec2 centre;
    /// Of the swelling alone.
    float swell = 1;
    /// Of the text.
    float scale = 1;
};

Placement placementOf(const DamageNumbers::Number& number)
{
    const float swell = scaleAt(number.age);
    return {PLACES[number.place] + Vec2(0, RISE * number.age / LIFE_SECONDS), swell,
            swell * (number.critical ? CRITICAL_SCALE : 1)};
}

std::size_t lengthOf(std::uint64_t amount)
{
    std::size_t length = 2;
    while (amount >= 10) {
        amount /= 10;
        ++length;
    }
    return length;
}

/// Around the text of a number drawn at `placement`, in the node's space.
Rect boxOf(const DamageNumbers::Number& number, const Placement& placement)
{
    const Size size =
        Size(CELL.width * static_cast<float>(lengthOf(number.amount)), CELL.height) * placement.scale;
    return {placement.centre - size.center(), size};
}

/// From the bottom left of a text of `length` glyphs.
Affine textPlace(const Placement& placement, std::size_t length)
{
    const Size size(CELL.width * static_cast<float>(length), CELL.height);
    return Affine::place(placement.centre - size.center() * placement.scale, 0, placement.scale,
                         placement.scale);
}

/// From the middle of the badge's foot, which stands on top of the text.
Affine badgePlace(const Placement& placement)
{
    const Vec2 top = placement.centre + Vec2(0, CELL.height / 2 * placement.scale);
    return Affine::place(top, 0, placement.swell, placement.swell);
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
    // Over a tall foe the numbers would rise under the top plates: they all keep below them. A unit keeps its
    // height on the lane, so that is worked out once for a burst.
    if (m_numbers.empty())
        m_lowering = belowTopPlates(*this, HIGHEST);
    Number number{amountOf(delta), 0, kind, critical};
    const Affine world = getWorldTransform() * Affine::translation({0, -m_lowering});
    number.place = freePlace(number, world);
    m_numbers.push_back(number);

    FieldNumbers& field = fieldNumbers();
    field.latest[field.next] = {this, world, Director::instance().getFrameCount(), number};
    field.next = (field.next + 1) % FIELD_NEIGHBOURS;
}

std::uint8_t DamageNumbers::freePlace(const Number& added, const Affine& world) const
{
    // The place that the others cover least, all weighed where they stand in the world: this unit's latest
    // and the field's. Those that came before have risen out of the way of most places, and a crowd's numbers
    // are too many to weigh each against all.
    std::array<Rect, NEIGHBOURS + FIELD_NEIGHBOURS> taken;
    std::size_t count = 0;
    for (const Number& other : std::span(m_numbers).last(std::min(m_numbers.size(), NEIGHBOURS)))
        taken[count++] = world.apply(boxOf(other, placementOf(other)));
    const std::uint64_t frame = Director::instance().getFrameCount();
    const float interval = Director::instance().getFrameInterval();
    const Vec2 here = world.apply(Vec2());
    for (const FieldNumber& other : fieldNumbers().latest) {
        Number then = other.number;
        then.age = static_cast<float>(frame - other.bornFrame) * interval;
        const Vec2 there = other.world.apply(Vec2());
        const bool near = std::abs(there.x - here.x) < REACH && std::abs(there.y - here.y) < REACH;
        if (near && other.owner != this && other.owner && !hasElapsed(then.age, LIFE_SECONDS))
            taken[count++] = other.world.apply(boxOf(then, placementOf(then)));
    }
    const auto others = std::span(taken).first(count);

    // Where it stands at its place, from the middle of its first one.
    const float scale = added.critical ? CRITICAL_SCALE * CLEAR_AT_SCALE : CLEAR_AT_SCALE;
    const Rect own = boxOf(added, {{}, CLEAR_AT_SCALE, scale});
    std::size_t best = 0;
    float leastCovered = std::numeric_limits<float>::infinity();
    for (std::size_t place = 0; place < PLACES.size(); ++place) {
        const Rect box = world.apply(Rect(own.origin + PLACES[place], own.size));
        float covered = 0;
        for (const Rect& other : others) {
            const Rect overlap = box.intersection(other);
            covered += std::max(overlap.size.width, 0.f) * std::max(overlap.size.height, 0.f);
        }
        if (covered == 0) {
            best = place;
            break;
        }
        if (covered < leastCovered) {
            leastCovered = covered;
            best = place;
        }
    }
    return static_cast<std::uint8_t>(best);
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

    const Affine lowered = state.transform * Affine::translation({0, -m_lowering});
    std::array<const DrawList::Piece*, LONGEST> row;
    for (const Number& number : m_numbers) {
        const GlyphSheet* sheet = sheets[static_cast<std::size_t>(number.kind)];
        if (!sheet)
            continue;
        const auto glyphs = spell(number.amount, *sheet, row);
        const std::size_t length = glyphs.size();
        const Placement placement = placementOf(number);
        // Each glyph lies within its cell.
        const Rect cells({}, {static_cast<float>(length) * CELL.width, CELL.height});
        const Color color = number.critical ? state.color * CRITICAL_GOLD : state.color;
        list.addRow(glyphs, CELL.width, cells, lowered * textPlace(placement, length), color);
        if (number.critical && m_badge) {
            const Size badge = m_badge->getSize();
            list.addFrame(*m_badge, {{-badge.width / 2, 0}, badge}, lowered * badgePlace(placement),
                          state.color);
        }
    }
}

} // namespace ZQ_Game
