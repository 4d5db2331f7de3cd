#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Which pixels of a picture are wholly opaque, and which wholly transparent, one bit each, so that a
/// renderer can tell whether a part of it hides what lies beneath, or changes nothing.
class Opacity
{
public:
    Opacity() = default;
    explicit Opacity(const Image& image);

    bool isEmpty() const { return m_opaque.empty(); }
    /// Whether every pixel from (left, top) up to but not including (right, bottom) is opaque; false for a
    /// box that reaches beyond the picture or holds no pixel.
    bool isOpaque(int left, int top, int right, int bottom) const
    {
        return isAllSet(m_opaque, left, top, right, bottom);
    }
    /// The same for pixels that are wholly transparent, which blending leaves out.
    bool isClear(int left, int top, int right, int bottom) const
    {
        return isAllSet(m_clear, left, top, right, bottom);
    }

private:
    static constexpr int BITS = 64;

    bool isAllSet(const std::vector<std::uint64_t>& rows, int left, int top, int right, int bottom) const;
    bool isRowSet(const std::vector<std::uint64_t>& rows, int row, int left, int right) const;

    int m_width = 0;
    int m_height = 0;
    int m_words = 0;
    std::vector<std::uint64_t> m_opaque;
    std::vector<std::uint64_t> m_clear;
};

} // namespace engine
