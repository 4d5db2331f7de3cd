/*
 * Turns the text cells of a row into typed values. The base constructor fills m_cells before the
 * column members of a row class call take, which removes each well-formed cell, so the bad ones
 * remain.
 */
#include "Classes/Core/Utils/XmlTables/IXMLInfo.h"

#include "Classes/Core/Utils/Tools.h"

#include <charconv>

void IXMLInfo::initValueMap(const Cells& cells)
{
    m_cells = cells;
    // The first spelling found wins, and without one the id stays 0.
    for (const char* spelling : {"ID", "Id", "id"}) {
        if (m_cells.contains(spelling)) {
            m_id = take<int>(spelling);
            return;
        }
    }
}

bool IXMLInfo::convert(const std::string& text, int& value)
{
    value = ZQ_Game::Tools::toInt(text);
    // toInt supplies the value, from_chars the verdict: "12x" gives 12 but false, an empty cell 0
    // and true.
    const char* end = text.data() + text.size();
    int exact = 0;
    const auto parsed = std::from_chars(text.data(), end, exact);
    return text.empty() || (parsed.ec == std::errc() && parsed.ptr == end);
}

bool IXMLInfo::convert(const std::string& text, Text& value)
{
    value = text;
    return true;
}

bool IXMLInfo::convert(const std::string& text, List& value)
{
    bool wellFormed = true;
    // A bad piece does not stop the loop: "3,x,5" gives 3, 0, 5 and false.
    for (const std::string& piece : ZQ_Game::Tools::splitStringByChar(text, ','))
        wellFormed &= convert(piece, value.emplace_back());
    return wellFormed;
}
