#pragma once

#include "Classes/Core/Prelude.h"
#include "Classes/Core/Utils/XMLReader.h"

#include <concepts>
#include <set>
#include <string>
#include <string_view>

namespace content {

using namespace ZQ_Game;

/// What is wrong with the content, one line for each fault.
using Findings = std::set<std::string>;

inline constexpr int FRAMES_PER_SECOND = 45;
inline constexpr int BOSS_ID_BASE = 1000;
inline constexpr int CHAPTERS = 4;
inline constexpr int TOP_LEVEL = 80;

/// Reports on one row, as "BattleInfo row 3, BossID: what is wrong".
class RowReport
{
public:
    /// For content that no row names.
    RowReport(Findings& findings, std::string place) : m_findings(findings), m_place(std::move(place)) {}
    template <std::derived_from<IXMLInfo> Row>
    RowReport(Findings& findings, const Row& row)
        : RowReport(findings, fmt::format("{} row {}", nameOf<Row>(), row.getID()))
    {}

    template <class Row>
    static std::string nameOf()
    {
        return XMLReader::getInstance()->getXmlName(Row::TABLE);
    }

    /// Gives `holds` back.
    bool require(bool holds, std::string_view column, std::string_view complaint) const
    {
        if (!holds)
            m_findings.insert(fmt::format("{}, {}: {}", m_place, column, complaint));
        return holds;
    }

    /// The row of another table that a cell names; null, and reported, when there is none.
    template <class Target>
    const Target* refer(std::string_view column, int id) const
    {
        const Target* target = XMLReader::row<Target>(id);
        require(target != nullptr, column, fmt::format("{} has no row {}", nameOf<Target>(), id));
        return target;
    }

private:
    Findings& m_findings;
    std::string m_place;
};

template <class Row>
void checkRows(Findings& findings, void (*check)(const Row&, const RowReport&))
{
    for (const Row* row : XMLReader::rows<Row>())
        check(*row, RowReport(findings, *row));
}

/// For ids that the code fixes.
template <class Row>
void requireRows(Findings& findings, int first, int last)
{
    for (int id = first; id <= last; ++id) {
        if (!XMLReader::row<Row>(id))
            findings.insert(
                fmt::format("{} row {}, ID: the game needs this row", RowReport::nameOf<Row>(), id));
    }
}

/// The fixture makes sure that it exists.
inline const XmlInfo_GameConfig& config()
{
    return *XMLReader::row<XmlInfo_GameConfig>(1);
}

void checkCells(Findings& findings);
void checkStages(Findings& findings);
void checkUnits(Findings& findings);
void checkSkills(Findings& findings);
void checkItems(Findings& findings);
void checkProgress(Findings& findings);

/// Makes every sheet in the archive findable by its frames' names.
void loadSheetsBelow(const std::string& directory);
/// A file on the search paths, or a frame of a loaded sheet.
void requirePicture(const RowReport& report, std::string_view column, const std::string& name);

void checkPictures(Findings& findings);
void checkAnimations(Findings& findings);
void checkSounds(Findings& findings);
void checkLayouts(Findings& findings);

/// For an item that is put into the backpack, where vitality would be of no use.
void checkGrant(const RowReport& report, std::string_view column, int itemId, int count);

} // namespace content
