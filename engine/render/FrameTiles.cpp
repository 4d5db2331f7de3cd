/*
 * Finds which tiles of the output a draw list would paint differently from the one before.
 * measure() walks the drawn quads in order and mixes the key of each into the tiles that it
 * touches; isUnchanged() then compares the result with the keys of the previous call. boundsOf()
 * and rectanglesOf() turn tiles back into pixels, and rely on the grid that measure() has set up.
 * A key may change though the pixels do not, which costs only a needless redraw.
 */
#include "engine/render/FrameTiles.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

namespace engine {
namespace {

constexpr std::uint64_t EMPTY_TILE = 0x6a09e667f3bcc908ULL;
constexpr std::uint64_t GOLDEN = 0x9e3779b97f4a7c15ULL;

std::uint64_t mix(std::uint64_t hash, std::uint64_t word)
{
    // A product's low bits depend only on the low bits of its factors, so the shift below brings
    // the high ones back down.
    hash = (hash + word) * GOLDEN;
    return hash ^ (hash >> 29);
}

std::uint64_t mix(std::uint64_t hash, const Rect& rect)
{
    hash = mix(hash, std::bit_cast<std::uint64_t>(rect.origin));
    return mix(hash, std::bit_cast<std::uint64_t>(rect.size));
}

/// What the quads of a batch share.
std::uint64_t keyOf(const DrawList::Batch& batch)
{
    // Serial and revision both count, so that a texture whose revision moves on changes the keys
    // of the tiles it is drawn to.
    std::uint64_t key = mix(EMPTY_TILE, batch.texture ? batch.texture->getSerial() : 0);
    key = mix(key, batch.texture ? static_cast<std::uint64_t>(batch.texture->getRevision()) : 0);
    key = mix(key, batch.opaque ? 1 : 0);
    return mix(key, batch.clip);
}

/// Everything about a quad that decides the pixels it sets, with its batch's key.
std::uint64_t keyOf(const DrawList& list, std::uint64_t batchKey, int quad)
{
    const auto vertices = list.getVertices().subspan(static_cast<std::size_t>(quad) * 4, 4);
    // Without this, the division below could drop the last bytes of the corners from the key.
    static_assert(4 * sizeof(DrawList::Vertex) % sizeof(std::uint64_t) == 0);
    std::array<std::uint64_t, 4 * sizeof(DrawList::Vertex) / sizeof(std::uint64_t)> words{};
    std::memcpy(words.data(), vertices.data(), sizeof(words));
    std::uint64_t key = batchKey;
    for (const std::uint64_t word : words)
        key = mix(key, word);
    for (const Rect& part : list.getUncovered(quad))
        key = mix(key, part);
    return mix(key, list.getOpaquePart(quad));
}

Rect spanning(const Rect& a, const Rect& b)
{
    return Rect::between({std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())},
                         {std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())});
}

} // namespace

void FrameTiles::measure(const DrawList& list, Size output)
{
    // Rounded up, so that a partial tile at the edge counts: an output 100 wide has 4 columns, the
    // last only 4 pixels wide.
    const int columns = static_cast<int>(std::ceil(output.width / TILE));
    const int rows = static_cast<int>(std::ceil(output.height / TILE));
    // Must come before the output is replaced and the keys are swapped. Keys of another size
    // belong to another grid and cannot be compared tile by tile.
    m_hasLast = output == m_output && !m_keys.empty();
    m_output = output;
    m_columns = columns;
    m_rows = rows;
    std::swap(m_keys, m_lastKeys);
    // count() reads the columns and rows set above, so they must be set by now.
    m_keys.assign(static_cast<std::size_t>(count()), EMPTY_TILE);

    const Rect screen{{}, output};
    const auto touch = [&](const Rect& area, std::uint64_t key) {
        if (area.size.isEmpty())
            return;
        // An area that ends exactly at x 64 also touches column 2, which at worst redraws a tile
        // too many; the clamp keeps the output's far edge within the grid.
        const auto first = [](float edge, int most) {
            return std::clamp(static_cast<int>(std::floor(edge / TILE)), 0, most - 1);
        };
        const int left = first(area.minX(), columns);
        const int right = first(area.maxX(), columns);
        const int top = first(area.minY(), rows);
        const int bottom = first(area.maxY(), rows);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column) {
                std::uint64_t& tile = m_keys[indexOf(row, column)];
                // In order: the same quads in another order make another key.
                tile = mix(std::rotl(tile, 17), key);
            }
    };
    const auto vertices = list.getVertices();
    for (const DrawList::Batch& batch : list.getBatches()) {
        const Rect clip = batch.clip.intersection(screen);
        if (clip.size.isEmpty())
            continue;
        const std::uint64_t batchKey = keyOf(batch);
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            // A quad that is not drawn stays out of the keys, so it can change without any tile
            // being redrawn.
            if (!list.isDrawn(quad))
                continue;
            const Rect box =
                DrawList::boxOf(vertices.subspan(static_cast<std::size_t>(quad) * 4, 4)).intersection(clip);
            if (box.size.isEmpty())
                continue;
            const std::uint64_t key = keyOf(list, batchKey, quad);
            const std::span<const Rect> parts = list.getUncovered(quad);
            if (parts.empty()) {
                touch(box, key);
                continue;
            }
            // Tiles wholly in the gap between the parts are left alone. The key itself holds all
            // the parts, so a change to one reaches every tile touched here.
            for (const Rect& part : parts)
                touch(part.intersection(box), key);
            touch(list.getOpaquePart(quad).intersection(box), key);
        }
    }
}

Rect FrameTiles::boundsOf(int tile) const
{
    // With 4 columns, tile 6 is column 2 of row 1, and its corner is at (64, 32).
    const int column = tile % m_columns;
    const int row = tile / m_columns;
    const Vec2 corner(static_cast<float>(column * TILE), static_cast<float>(row * TILE));
    return Rect(corner, {TILE, TILE}).intersection({{}, m_output});
}

std::vector<Rect> FrameTiles::rectanglesOf(const std::vector<bool>& marked) const
{
    std::vector<Rect> rectangles;
    // The right column is one past the last. The rectangle is kept as an index, since the vector
    // may move its elements as it grows.
    struct Run
    {
        int left = 0;
        int right = 0;
        std::size_t rectangle = 0;
    };
    std::vector<Run> above;
    std::vector<Run> here;
    for (int row = 0; row < m_rows; ++row) {
        here.clear();
        for (int column = 0; column < m_columns;) {
            if (!marked[indexOf(row, column)]) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < m_columns && marked[indexOf(row, column)])
                ++column;
            const Rect run =
                spanning(boundsOf(row * m_columns + left), boundsOf(row * m_columns + column - 1));
            // Only a run with the same two ends extends the rectangle above. Columns 1 to 2 marked
            // in rows 0 and 1, then 1 to 3 in row 2, give two rectangles: (32, 0) to (96, 64) and
            // (32, 64) to (128, 96).
            const auto same = std::find_if(above.begin(), above.end(), [&](const Run& each) {
                return each.left == left && each.right == column;
            });
            if (same != above.end()) {
                rectangles[same->rectangle] = spanning(rectangles[same->rectangle], run);
                here.push_back(*same);
            } else {
                rectangles.push_back(run);
                here.push_back({left, column, rectangles.size() - 1});
            }
        }
        // Only the row just done is kept, so an unmarked row between two equal runs parts them.
        std::swap(above, here);
    }
    return rectangles;
}

} // namespace engine
