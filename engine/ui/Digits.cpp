/*
 * Draws text by cutting one cell per character out of a single picture row. The text and the cell
 * measures give a natural size, which draw scales down to the widget's width and aligns by its
 * anchor before it walks through the characters.
 */
#include "engine/ui/Digits.h"

#include "engine/io/Document.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

Digits* Digits::create(std::string_view text, std::string_view picture, Size cell, char first)
{
    auto* digits = make<Digits>();
    digits->m_font = {{}, cell, cell.width, first};
    digits->m_font.row.setPicture(picture);
    digits->setText(text);
    return digits;
}

void Digits::setText(std::string_view text)
{
    m_text = text;
    fitToContent();
}

void Digits::read(const Json& description)
{
    m_font.row.setPicture(description["image"].stringOr());
    m_font.cell = toSize(description["cell"]);
    m_font.advance = description["advance"].floatOr(m_font.cell.width);
    m_font.first = description["first"].stringOr("0")[0];
    m_text = description["text"].stringOr();
}

Widget* Digits::copyKind() const
{
    auto* copy = make<Digits>();
    copy->m_font = m_font;
    copy->m_text = m_text;
    return copy;
}

Size Digits::getNaturalSize() const
{
    // Three characters with a cell of 20 and an advance of 15 take 2 * 15 + 20 = 50. Empty text is
    // split off because size() - 1 would wrap round.
    const float width = m_text.empty() ? 0 : (m_text.size() - 1) * m_font.advance + m_font.cell.width;
    return {width, m_font.cell.height};
}

void Digits::draw(DrawList& list, const DrawState& state)
{
    const SpriteFrame* row = m_font.row.getFrame();
    const Size natural = getNaturalSize();
    if (!row || natural.isEmpty())
        return;

    const float scale = std::min(1.f, getContentSize().width / natural.width);
    const Vec2 corner = getAnchorPointInPoints() - natural.at(getAnchorPoint()) * scale;
    const Affine transform = state.transform * Affine::place(corner, 0, scale, scale);
    const Size cell = m_font.cell;
    Vec2 pen;
    for (const char character : m_text) {
        const Rect source({(character - m_font.first) * cell.width, row->getSize().height - cell.height},
                          cell);
        // Testing the middle lets the last cell overhang a slightly narrow row: with cells of 20
        // in a row of 195, the cell from 180 to 200 is still drawn.
        if (source.minX() >= 0 && source.midX() < row->getSize().width)
            list.addFramePart(*row, source, {pen, cell}, transform, state.color);
        pen.x += m_font.advance;
    }
}

} // namespace engine::ui
