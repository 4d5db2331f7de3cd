#pragma once

#include "Classes/Core/Singleton.h"
#include "Classes/Core/Utils/XmlTables/BattleTables.h"
#include "Classes/Core/Utils/XmlTables/CommerceTables.h"
#include "Classes/Core/Utils/XmlTables/DevelopmentTables.h"
#include "Classes/Core/Utils/XmlTables/XMLDelegator.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ZQ_Game {

/// Owns the read-only game tables. Table X is read from "XML/X.xml": from the writable directory if
/// it is there, else from the resources. Rows live until their table is reloaded. Main thread only.
///
///     const auto* monster = XMLReader::row<XmlInfo_MonsterInfo>(id);
///     for (const XmlInfo_Vip* vip : XMLReader::rows<XmlInfo_Vip>()) ...
class XMLReader final : public Singleton<XMLReader>, public XMLDelegator
{
public:
    /// The first row with that id, or null.
    template <class Row>
    static const Row* row(int id)
    {
        return static_cast<const Row*>(getInstance()->getRowData(Row::TABLE, id));
    }

    /// All rows, in file order.
    template <class Row>
    static std::vector<const Row*> rows()
    {
        std::vector<const Row*> typed;
        for (const IXMLInfo* info : getInstance()->getXmlFileInfo(Row::TABLE))
            typed.push_back(static_cast<const Row*>(info));
        return typed;
    }

    /// Replaces a table with the rows in `xml`, which need no root element; its file is then not read.
    ///
    ///     XMLReader::loadFromText<XmlInfo_Vip>(R"(<Row ID="0"/> <Row ID="1" Cost="6"/>)");
    template <class Row>
    static void loadFromText(std::string_view xml)
    {
        getInstance()->loadFromText(Row::TABLE, xml);
    }

    /// Binds every table to its file, then preloads.
    void initData() override;
    void bindXmlName(eXMLFileIndex index, std::string name) { m_names[index] = std::move(name); }
    /// Empty when no name is bound.
    std::string getXmlName(eXMLFileIndex index) const;

    /// Loads all tables but the level-up one, which waits for its first lookup.
    void preload();
    /// Does nothing when the table has rows or no bound name.
    void loadXml(eXMLFileIndex index);
    void loadFromText(eXMLFileIndex index, std::string_view xml);
    void reload(eXMLFileIndex index);

    const IXMLInfo* getRowData(eXMLFileIndex index, int id);
    std::vector<const IXMLInfo*> getXmlFileInfo(eXMLFileIndex index);

    void initFromKeyValueMap(const std::string& text, int index, const IXMLInfo::Cells& cells) override;

private:
    struct Table
    {
        std::vector<std::unique_ptr<IXMLInfo>> rows;
        std::unordered_map<int, const IXMLInfo*> byId;
    };

    /// Loads the table if need be; null when it has no rows.
    const Table* findTable(eXMLFileIndex index);

    std::map<eXMLFileIndex, Table> m_tables;
    std::map<eXMLFileIndex, std::string> m_names;
};

} // namespace ZQ_Game
