#pragma once

#include "Classes/Core/Utils/XmlTables/IXMLInfo.h"
#include "engine/io/SaxParser.h"

#include <string>
#include <string_view>

namespace ZQ_Game {

/// Parses table files. Every element with attributes is a row, whatever its name and depth.
/// A file that fails to parse is logged with its line and gives no row at all.
class XMLDelegator : public engine::SaxDelegate
{
public:
    static constexpr int NO_INDEX = -1;

    virtual void initData() = 0;
    /// Receives each row, with the text or the index that parseXml was given.
    virtual void initFromKeyValueMap(const std::string& text, int index, const IXMLInfo::Cells& cells) = 0;

    void parseXml(const std::string& name, int index);
    void parseXml(const std::string& name, const std::string& text);

    static std::string valueForKey(const std::string& key, const IXMLInfo::Cells* cells);

protected:
    /// Parses rows that come from no file and need no root element.
    void parseRows(std::string_view rows, int index);
    /// "file:line" of the row being delivered.
    std::string currentPlace() const;

private:
    void parseUnencryptedXml(const std::string& name);
    void startElement(std::string_view name, std::span<const engine::XmlAttribute> attributes) override;

    engine::SaxParser m_parser{*this};
    std::string m_source;
    std::string m_text;
    int m_index = NO_INDEX;
};

} // namespace ZQ_Game
