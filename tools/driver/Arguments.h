#pragma once

#include "engine/base/ParseNumber.h"

#include <algorithm>
#include <string_view>

namespace driver {

/// The words of a command, taken from the left.
class Arguments
{
public:
    explicit Arguments(std::string_view text) : m_text(text.substr(0, text.find_last_not_of(BLANKS) + 1))
    {
        skip(0);
    }

    bool isEmpty() const { return m_text.empty(); }

    /// Empty when there is none left.
    std::string_view takeWord()
    {
        const std::string_view word = peekWord();
        skip(word.size());
        return word;
    }

    /// Takes the next word only if it is such a number.
    template <class T = int>
    std::optional<T> takeNumber()
    {
        const std::optional<T> number = engine::parseNumber<T>(peekWord());
        if (number)
            takeWord();
        return number;
    }

    /// All that is left, blanks within it included.
    std::string_view takeRest()
    {
        const std::string_view rest = m_text;
        m_text = {};
        return rest;
    }

private:
    static constexpr std::string_view BLANKS = " \t\r";

    std::string_view peekWord() const { return m_text.substr(0, m_text.find_first_of(BLANKS)); }
    void skip(std::size_t count)
    {
        m_text.remove_prefix(std::min(m_text.find_first_not_of(BLANKS, count), m_text.size()));
    }

    std::string_view m_text;
};

} // namespace driver
