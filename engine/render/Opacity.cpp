#include "engine/render/Opacity.h"

namespace engine {

Opacity::Opacity(const Image& image)
    : m_width(image.width), m_height(image.height), m_words((image.width + BITS - 1) / BITS)
{
    m_rows.assign(static_cast<std::size_t>(m_words) * m_height, 0);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (image.at(x, y).a == 255)
                m_rows[static_cast<std::size_t>(y) * m_words + x / BITS] |= std::uint64_t{1} << (x % BITS);
}

bool Opacity::isOpaque(int left, int top, int right, int bottom) const
{
    if (left < 0 || top < 0 || right > m_width || bottom > m_height || left >= right || top >= bottom)
        return false;
    for (int y = top; y < bottom; ++y)
        if (!isRowOpaque(y, left, right))
            return false;
    return true;
}

bool Opacity::isRowOpaque(int row, int left, int right) const
{
    const std::uint64_t* words = m_rows.data() + static_cast<std::size_t>(row) * m_words;
    const auto bitsFrom = [](int first) { return ~std::uint64_t{0} << first; };
    const int firstWord = left / BITS;
    const int lastWord = (right - 1) / BITS;
    for (int word = firstWord; word <= lastWord; ++word) {
        std::uint64_t wanted = ~std::uint64_t{0};
        if (word == firstWord)
            wanted &= bitsFrom(left % BITS);
        if (word == lastWord && right % BITS != 0)
            wanted &= ~bitsFrom(right % BITS);
        if ((words[word] & wanted) != wanted)
            return false;
    }
    return true;
}

} // namespace engine
