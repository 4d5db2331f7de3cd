#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

enum eXMLFileIndex : int {
    XML_BULLET_INFO = 101,
    XML_GAME_CONFIG = 102,
    XML_LEVEL_UP_INFO = 103,
    XML_SOLIDER_INFO = 104,
    XML_MONSTER_INFO = 105,
    XML_SECTION_INFO = 106,
    XML_BATTLE_INFO = 107,
    XML_HERO_INFO = 108,
    XML_SKILL_INFO = 109,
    XML_EQUIP_INFO = 110,
    XML_APPEAR_MONSTER = 111,
    XML_VIP = 112,
    XML_ITEM_INFO = 113,
    XML_DAILY_INFO = 114,
    XML_LEVEL_UP_GOLD = 115,
    XML_BUY_GOLD_AND_FOOD = 116,
    XML_MISSION_INFO = 117,
    XML_STORY = 118,
    XML_GUIDANCE = 119,
    XML_BATTLE_FOREVER = 120,
    XML_ITEM_GROUP = 121,
    XML_GAME_HINT = 123,
    XML_SKIN = 124,
    XML_SM_SKILL_INFO = 125,
    XML_DRAW_INFO = 126,
    XML_ACTIVITY = 127,
    XML_CHARGE2 = 128,
};

/// Base of every table row. A row class names its TABLE and lists its columns with XML_COLUMN.
///
/// Each column converts its cell once, while the row is constructed, so a getter is a plain read.
/// A column that the file lacks is 0 or empty.
class IXMLInfo
{
public:
    /// Attribute name to text.
    using Cells = std::map<std::string, std::string>;

    // The column types, besides int.
    using Text = std::string;
    /// A comma list, already split. Empty pieces are dropped.
    using List = std::vector<int>;

    explicit IXMLInfo(const Cells& cells) { initValueMap(cells); }
    virtual ~IXMLInfo() = default;

    int getID() const { return m_id; }
    /// The cells that belong to no column, or that are not well formed for theirs.
    const Cells& getBadCells() const { return m_cells; }

protected:
    template <class T>
    using Result = std::conditional_t<std::is_same_v<T, int>, int, const T&>;

    template <class T>
    T take(const char* column)
    {
        T value{};
        const auto cell = m_cells.find(column);
        if (cell != m_cells.end() && convert(cell->second, value))
            m_cells.erase(cell);
        return value;
    }

private:
    void initValueMap(const Cells& cells);

    // Each gives its best reading of the text, and says whether the text was well formed.
    static bool convert(const std::string& text, int& value);
    static bool convert(const std::string& text, Text& value);
    static bool convert(const std::string& text, List& value);

    Cells m_cells;
    int m_id = 0;
};

/// Declares the column `Name` and its getter, get`Name`().
#define XML_COLUMN(Type, Name)                                                                               \
private:                                                                                                     \
    Type m_##Name = take<Type>(#Name);                                                                       \
                                                                                                             \
public:                                                                                                      \
    Result<Type> get##Name() const                                                                           \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }
