#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;

/// The output cut into square tiles, each with a key of everything that a draw list draws into it: the
/// quads that touch it, in order, with their textures, corners, colours, clips and parts. Two lists that give
/// a tile the same key give its pixels the same values, so that a tile whose key has not changed since its
/// pixels were kept need not be drawn again.
class FrameTiles
{
public:
    /// Pixels a side.
    static constexpr int TILE = 32;

    /// Takes the keys of the list, for an output of that size, and keeps the last ones.
    void measure(const DrawList& list, Size output);

    int getColumns() const { return m_columns; }
    int getRows() const { return m_rows; }
    int count() const { return m_columns * m_rows; }
    std::uint64_t getKey(int tile) const { return m_keys[static_cast<std::size_t>(tile)]; }
    /// Whether the tile has the key that it had in the list measured before; false for the first list.
    bool isUnchanged(int tile) const
    {
        return m_hasLast &&
               m_keys[static_cast<std::size_t>(tile)] == m_lastKeys[static_cast<std::size_t>(tile)];
    }
    /// The tile's pixels, cut to the output.
    Rect boundsOf(int tile) const;

    /// The tiles marked true, as few upright rectangles as rows of tiles allow, cut to the output: the runs
    /// of each row, and runs that repeat those of the row above as one.
    std::vector<Rect> rectanglesOf(const std::vector<bool>& marked) const;

private:
    std::size_t indexOf(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(column);
    }

    Size m_output;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint64_t> m_lastKeys;
    bool m_hasLast = false;
};

} // namespace engine
