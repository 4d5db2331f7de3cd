/*
 * Feeds an XML file or a string of rows to the parser and passes the attributes of an element to
 * initFromKeyValueMap, with the text and index that the entry method stored. Those members and
 * m_source are set before parsing starts, because the callbacks and currentPlace read them.
 */
#include "Classes/Core/Utils/XmlTables/XMLDelegator.h"

#include "Classes/Core/Prelude.h"
#include "engine/io/Files.h"

namespace ZQ_Game {

void XMLDelegator::parseXml(const std::string& name, int index)
{
    m_text.clear();
    m_index = index;
    parseUnencryptedXml(name);
}

void XMLDelegator::parseXml(const std::string& name, const std::string& text)
{
    m_text = text;
    m_index = NO_INDEX;
    parseUnencryptedXml(name);
}

std::string XMLDelegator::valueForKey(const std::string& key, const IXMLInfo::Cells* cells)
{
    // A missing key, an empty value and null cells all give an empty string.
    return cells && cells->contains(key) ? cells->at(key) : std::string();
}

void XMLDelegator::parseRows(std::string_view rows, int index)
{
    m_text.clear();
    m_index = index;
    m_source = fmt::format("text of table {}", index);
    // XML allows only one root, hence the wrapper. It has no attributes, so startElement makes no
    // row of it, and it adds no line break that would shift the reported lines.
    m_parser.parseText(fmt::format("<Table>{}</Table>", rows), m_source);
}

std::string XMLDelegator::currentPlace() const
{
    return fmt::format("{}:{}", m_source, m_parser.getLine());
}

void XMLDelegator::parseUnencryptedXml(const std::string& name)
{
    const std::string packaged = "XML/" + name + ".xml";
    const std::string replacement = files::writablePath() + packaged;
    m_source = files::exists(replacement) ? replacement : packaged;
    m_parser.parseFile(m_source);
}

void XMLDelegator::startElement(std::string_view /*name*/, std::span<const XmlAttribute> attributes)
{
    IXMLInfo::Cells cells;
    for (const XmlAttribute& attribute : attributes)
        cells.emplace(attribute.name, attribute.value);
    if (!cells.empty())
        initFromKeyValueMap(m_text, m_index, cells);
}

} // namespace ZQ_Game
