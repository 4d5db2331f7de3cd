#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Which pixels of a picture are wholly opaque, one bit each, so that a renderer can tell whether a part of
/// it hides what lies beneath.
class Opacity
{
public:
    Opacity() = default;
    explicit Opacity(const Image& image);

    bool isEmpty() const { return m_rows.empty(); }
    /// Whether every pixel from (left, top) up to but not including (right, bottom) is opaque; false for a
    /// box that reaches beyond the picture or holds no pixel.
    bool isOpaque(int left, int top, int right, int bottom) const;

private:
    static constexpr int BITS = 64;

    bool isRowOpaque(int row, int left, int right) const;

    int m_width = 0;
    int m_height = 0;
    int m_words = 0;
    std::vector<std::uint64_t> m_rows;
};

} // namespace engine
