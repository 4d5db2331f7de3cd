/*
 * Sorts the pixels of an image once, at construction, into two bit sets, alpha 255 and alpha 0,
 * held as rows of 64-bit words that each start on a word of their own. Box queries then compare up
 * to 64 pixels at a time, bounds first and then row by row, stopping at the first missing bit.
 */
#include "engine/render/Opacity.h"

namespace engine {

Opacity::Opacity(const Image& image)
    : m_width(image.width), m_height(image.height), m_words((image.width + BITS - 1) / BITS)
{
    m_opaque.assign(static_cast<std::size_t>(m_words) * m_height, 0);
    m_clear.assign(m_opaque.size(), 0);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const std::uint8_t alpha = image.at(x, y).a;
            const std::size_t word = static_cast<std::size_t>(y) * m_words + x / BITS;
            const std::uint64_t bit = std::uint64_t{1} << (x % BITS);
            if (alpha == 255)
                m_opaque[word] |= bit;
            else if (alpha == 0)
                m_clear[word] |= bit;
        }
}

bool Opacity::isAllSet(const std::vector<std::uint64_t>& rows, int left, int top, int right, int bottom) const
{
    if (left < 0 || top < 0 || right > m_width || bottom > m_height || left >= right || top >= bottom)
        return false;
    for (int y = top; y < bottom; ++y)
        if (!isRowSet(rows, y, left, right))
            return false;
    return true;
}

bool Opacity::isRowSet(const std::vector<std::uint64_t>& rows, int row, int left, int right) const
{
    const std::uint64_t* words = rows.data() + static_cast<std::size_t>(row) * m_words;
    const auto bitsFrom = [](int first) { return ~std::uint64_t{0} << first; };
    const int firstWord = left / BITS;
    const int lastWord = (right - 1) / BITS;
    for (int word = firstWord; word <= lastWord; ++word) {
        // Only bits inside the box count. For left 70 and right 130, word 1 must have bits 6 to 63
        // and word 2 bits 0 and 1. A right of 128 ends with the whole of word 1.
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
