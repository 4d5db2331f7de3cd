#pragma once

#include "Classes/Core/Utils/XmlTables/IXMLInfo.h"

#include <string>
#include <string_view>

namespace ZQ_Game {

/// Parses table files. Every element with attributes is a row, whatever its name and depth.
/// A file that fails to parse is logged with its line and gives no row at all.
class XMLDelegator
{
public:
    static constexpr int NO_INDEX = -1;

    virtual ~XMLDelegator() = default;

    virtual void initData() = 0;
    /// Receives each row, with the text or the index that parseXml was given.
    virtual void initFromKeyValueMap(const std::string& text, int index, const IXMLInfo::Cells& cells) = 0;

    void parseXml(const std::string& name, int index) { parseUnencryptedXml(name, {}, index); }
    void parseXml(const std::string& name, const std::string& text)
    {
        parseUnencryptedXml(name, text, NO_INDEX);
    }

    static std::string valueForKey(const std::string& key, const IXMLInfo::Cells* cells);

protected:
    static std::string relativePath(std::string_view name);
    /// `source` names the document in the log.
    void parseDocument(std::string_view xml, std::string_view source, const std::string& text, int index);

private:
    void parseUnencryptedXml(const std::string& name, const std::string& text, int index);
};

} // namespace ZQ_Game
