/*
 * Parses the complete text into a tinyxml2 tree, then has a Walker visit that tree and pass each
 * piece to the delegate. Parsing first is why a malformed document delivers nothing.
 */
#include "engine/io/SaxParser.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <tinyxml2.h>

#include <vector>

namespace engine {

class SaxParser::Walker final : public tinyxml2::XMLVisitor
{
public:
    explicit Walker(SaxParser& parser) : m_parser(parser) {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override
    {
        // One vector is reused for every element, so a delegate that keeps attributes must copy
        // them. The views point into the tree, which dies when parseText() returns.
        m_attributes.clear();
        for (; attribute; attribute = attribute->Next())
            m_attributes.push_back({attribute->Name(), attribute->Value()});
        // Set before the call, so that getLine() is already right inside startElement().
        m_parser.m_line = element.GetLineNum();
        m_parser.m_delegate.startElement(element.Name(), m_attributes);
        // True lets the visit go on into the children.
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override
    {
        m_parser.m_delegate.endElement(element.Name());
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override
    {
        m_parser.m_delegate.textHandler(text.Value());
        return true;
    }

private:
    SaxParser& m_parser;
    std::vector<XmlAttribute> m_attributes;
};

bool SaxParser::parseFile(std::string_view name)
{
    const std::optional<std::string> xml = files::read(name);
    // read() has already reported a missing file, so nothing is logged here.
    return xml && parseText(*xml, name);
}

bool SaxParser::parseText(std::string_view xml, std::string_view name)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        log::missing(name, fmt::format("malformed XML at line {} ({})", document.ErrorLineNum(),
                                       document.ErrorName()));
        return false;
    }
    Walker walker(*this);
    document.Accept(&walker);
    return true;
}

} // namespace engine
