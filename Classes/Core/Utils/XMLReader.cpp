/*
 * Loads the game tables and answers lookups by row id. TABLE_KINDS ties each index to a file name
 * and a row class; during parsing, initFromKeyValueMap receives one set of cells at a time, builds
 * the row and files it under its table. A lookup first tries to load a table that is missing.
 * Names must be bound before a table can load from its file, and row pointers handed out earlier
 * dangle once their table is reloaded or replaced.
 */
#include "Classes/Core/Utils/XMLReader.h"

#include "Classes/Core/Prelude.h"

#include <algorithm>
#include <array>

namespace ZQ_Game {
namespace {

struct TableKind
{
    eXMLFileIndex index;
    std::string_view name;
    std::unique_ptr<IXMLInfo> (*makeRow)(const IXMLInfo::Cells&);
};

template <class Row>
constexpr TableKind kind(std::string_view name)
{
    // A lambda without captures converts to a plain function pointer, which lets the whole list be
    // constexpr.
    return {Row::TABLE, name, [](const IXMLInfo::Cells& cells) -> std::unique_ptr<IXMLInfo> {
                return std::make_unique<Row>(cells);
            }};
}

// In loading order.
constexpr std::array TABLE_KINDS = {
    kind<XmlInfo_GameConfig>("GameConfig"),
    kind<XmlInfo_LevelUpInfo>("LevelUpInfo"),
    kind<XmlInfo_SoldierInfo>("SoliderInfo"),
    kind<XmlInfo_MonsterInfo>("MonsterInfo"),
    kind<XmlInfo_BattleInfo>("BattleInfo"),
    kind<XmlInfo_SectionInfo>("SectionInfo"),
    kind<XmlInfo_HeroInfo>("HeroInfo"),
    kind<XmlInfo_SkillInfo>("SkillInfo"),
    kind<XmlInfo_EquipInfo>("EquipInfo"),
    kind<XmlInfo_BulletInfo>("BulletInfo"),
    kind<XmlInfo_AppearMInfo>("AppearMonster"),
    kind<XmlInfo_Vip>("VIP"),
    kind<XmlInfo_ItemInfo>("ItemInfo"),
    kind<XmlInfo_Daily>("DailyInfo"),
    kind<XmlInfo_LvUpGold>("LevelUpGold"),
    kind<XmlInfo_BuyGoldFood>("BuyGoldAndFood"),
    kind<XmlInfo_Task>("MissionInfo"),
    kind<XmlInfo_Story>("Story"),
    kind<XmlInfo_Guidance>("Guidance"),
    kind<XmlInfo_BattleForever>("BattleForever"),
    kind<XmlInfo_ItemGroup>("ItemGroup"),
    kind<XmlInfo_GameHint>("GameHint"),
    kind<XmlInfo_Skin>("Skin"),
    kind<XmlInfo_SmSkill>("MonsterAndSoliderSkillInfo"),
    kind<XmlInfo_DrawInfo>("DrawInfo"),
    kind<XmlInfo_Charge_Offline>("Charge2"),
    kind<XmlInfo_DrawMsg>("Activity"),
};

const TableKind* findKind(int index)
{
    const auto* found = std::find_if(TABLE_KINDS.begin(), TABLE_KINDS.end(),
                                     [&](const TableKind& table) { return table.index == index; });
    return found == TABLE_KINDS.end() ? nullptr : found;
}

} // namespace

void XMLReader::initData()
{
    // Binding comes first because loadXml skips an index without a name.
    for (const TableKind& table : TABLE_KINDS)
        bindXmlName(table.index, std::string(table.name));
    preload();
}

std::string XMLReader::getXmlName(eXMLFileIndex index) const
{
    const auto name = m_names.find(index);
    return name == m_names.end() ? std::string() : name->second;
}

void XMLReader::preload()
{
    for (const TableKind& table : TABLE_KINDS) {
        if (table.index != XML_LEVEL_UP_INFO)
            loadXml(table.index);
    }
}

void XMLReader::loadXml(eXMLFileIndex index)
{
    // An entry in m_tables counts as loaded, even one without rows.
    if (!m_tables.contains(index) && m_names.contains(index))
        parseXml(getXmlName(index), index);
}

void XMLReader::loadFromText(eXMLFileIndex index, std::string_view xml)
{
    // Creates the entry even if the text holds no rows, so a later lookup does not go to the file.
    // Any old rows are destroyed here.
    m_tables[index] = {};
    parseRows(xml, index);
}

void XMLReader::reload(eXMLFileIndex index)
{
    // loadXml would do nothing while the old entry exists.
    m_tables.erase(index);
    loadXml(index);
}

const XMLReader::Table* XMLReader::findTable(eXMLFileIndex index)
{
    auto table = m_tables.find(index);
    if (table == m_tables.end()) {
        // A file that yields no rows leaves no entry, so the next lookup tries it again.
        loadXml(index);
        table = m_tables.find(index);
    }
    return table == m_tables.end() ? nullptr : &table->second;
}

const IXMLInfo* XMLReader::getRowData(eXMLFileIndex index, int id)
{
    const Table* table = findTable(index);
    if (!table)
        return nullptr;
    const auto found = table->byId.find(id);
    return found == table->byId.end() ? nullptr : found->second;
}

std::vector<const IXMLInfo*> XMLReader::getXmlFileInfo(eXMLFileIndex index)
{
    std::vector<const IXMLInfo*> all;
    if (const Table* table = findTable(index)) {
        for (const auto& info : table->rows)
            all.push_back(info.get());
    }
    return all;
}

void XMLReader::initFromKeyValueMap(const std::string& /*text*/, int index, const IXMLInfo::Cells& cells)
{
    const TableKind* kind = findKind(index);
    if (!kind)
        return;
    Table& table = m_tables[kind->index];
    // The raw pointer stays valid as the vector grows, because growth moves the unique_ptrs and
    // not the rows they own.
    const IXMLInfo* info = table.rows.emplace_back(kind->makeRow(cells)).get();
    // On a duplicate id the first row keeps its place in byId; the later one is still listed in
    // rows.
    table.byId.try_emplace(info->getID(), info);

    // The row's constructor removed the cells it could read, so the rest are reported while the
    // parser still stands at this row. The row is kept all the same.
    for (const auto& [column, value] : info->getBadCells()) {
        log::error(LOG_TAG, R"({}: row {}, column {}: unknown column or malformed value "{}")",
                   currentPlace(), info->getID(), column, value);
    }
}

} // namespace ZQ_Game
