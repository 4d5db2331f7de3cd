#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

/// Pictures with fewer pixels are drawn whole: their opaque core would save less than drawing in parts
/// costs.
constexpr float LEAST_PIXELS = 256 * 256;
/// A transparent core is looked for in smaller pictures too, since a picture stretched over the screen
/// has few pixels; the draw list asks only about what it draws large.
constexpr float LEAST_CLEAR_PIXELS = 64 * 64;
/// The core is looked for in cells of this many pixels a side, each wholly opaque or not.
constexpr int CELL = 8;

struct Cells
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int area() const { return (right - left) * (bottom - top); }
};

/// The largest rectangle of true cells in a grid of rows, by the heights of the columns of true cells
/// that end in each row.
Cells largestRectangle(const std::vector<bool>& cells, int columns, int rows)
{
    Cells best;
    std::vector<int> heights(static_cast<std::size_t>(columns) + 1, 0);
    std::vector<std::pair<int, int>> open;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int& height = heights[static_cast<std::size_t>(column)];
            height = cells[static_cast<std::size_t>(row) * columns + column] ? height + 1 : 0;
        }
        open.clear();
        for (int column = 0; column <= columns; ++column) {
            const int height = heights[static_cast<std::size_t>(column)];
            int start = column;
            while (!open.empty() && open.back().second >= height) {
                const auto [from, tall] = open.back();
                open.pop_back();
                const Cells found{from, row + 1 - tall, column, row + 1};
                if (found.area() > best.area())
                    best = found;
                start = from;
            }
            open.emplace_back(start, height);
        }
    }
    return best;
}

} // namespace

const Rect& SpriteFrame::getOpaqueCore() const
{
    static const Rect NONE;
    if (!m_opaqueCore && !m_texture->getOpacity().isEmpty())
        m_opaqueCore = findCore(false);
    return m_opaqueCore ? *m_opaqueCore : NONE;
}

const Rect& SpriteFrame::getClearCore() const
{
    static const Rect NONE;
    if (!m_clearCore && !m_texture->getOpacity().isEmpty())
        m_clearCore = findCore(true);
    return m_clearCore ? *m_clearCore : NONE;
}

Rect SpriteFrame::findCore(bool clear) const
{
    const Size pixels = m_texture->getPixelSize();
    const Affine toPixels = Affine::place({}, 0, pixels.width, pixels.height) * m_textureMap;
    const Rect box = toPixels.apply(m_trimmed);
    const int left = static_cast<int>(std::ceil(box.minX()));
    const int top = static_cast<int>(std::ceil(box.minY()));
    const int columns = (static_cast<int>(std::floor(box.maxX())) - left) / CELL;
    const int rows = (static_cast<int>(std::floor(box.maxY())) - top) / CELL;
    if (box.size.width * box.size.height < (clear ? LEAST_CLEAR_PIXELS : LEAST_PIXELS) || columns <= 0 ||
        rows <= 0)
        return {};
    const Opacity& opacity = m_texture->getOpacity();
    std::vector<bool> filled(static_cast<std::size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int x = left + column * CELL;
            const int y = top + row * CELL;
            filled[static_cast<std::size_t>(row) * columns + column] =
                clear ? opacity.isClear(x, y, x + CELL, y + CELL)
                      : opacity.isOpaque(x, y, x + CELL, y + CELL);
        }
    const Cells core = largestRectangle(filled, columns, rows);
    if (core.area() == 0)
        return {};
    // Linear filtering reads up to one pixel beyond what is drawn, so a pixel is left at each edge.
    const Rect inPixels = Rect::between(
        {static_cast<float>(left + core.left * CELL + 1), static_cast<float>(top + core.top * CELL + 1)},
        {static_cast<float>(left + core.right * CELL - 1), static_cast<float>(top + core.bottom * CELL - 1)});
    return toPixels.inverse().apply(inPixels).intersection(m_trimmed);
}

} // namespace engine
