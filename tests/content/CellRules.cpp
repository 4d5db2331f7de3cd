/*
 * Goes through the tables from XML_BULLET_INFO to XML_CHARGE2 and reports empty tables, repeated
 * ids and cells that could not be read.
 */
#include "tests/content/Findings.h"

namespace content {

void checkCells(Findings& findings)
{
    XMLReader& reader = *XMLReader::getInstance();
    for (int index = XML_BULLET_INFO; index <= XML_CHARGE2; ++index) {
        const auto table = static_cast<eXMLFileIndex>(index);
        const std::string name = reader.getXmlName(table);
        const auto rows = reader.getXmlFileInfo(table);
        // An index without a name stands for no table, so its lack of rows is no fault.
        if (!name.empty() && rows.empty())
            findings.insert(name + ": the table is missing, malformed or empty");

        for (const IXMLInfo* row : rows) {
            const std::string place = fmt::format("{} row {}", name, row->getID());
            // The lookup gives one row for an id, so of two rows with id 7 the one it does not
            // return is reported.
            if (reader.getRowData(table, row->getID()) != row)
                findings.insert(place + ", ID: an earlier row has the same id");
            for (const auto& [column, value] : row->getBadCells())
                findings.insert(
                    fmt::format(R"({}, {}: unknown column or malformed value "{}")", place, column, value));
        }
    }
}

} // namespace content
