/*
 * Keeps the wave editor's records in an XML file, which is read and parsed anew on each call. Both
 * read() and write() get the root from load() and find records through recordsWithId(). Attributes
 * are read by position and not by name, so the order in which write() sets them is the file
 * format.
 */
#include "Classes/Model/WaveFile.h"

#include "Classes/Core/Prelude.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/io/Files.h"

#include <tinyxml2.h>

#include <vector>

namespace ZQ_Game::WaveFile {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Positions of a record's attributes, in the order in which write() sets them. ATTRIBUTE_COUNT is
// thus the 5 values that a full record needs.
enum Attribute { ID, DISPATCH, START_INTERVAL, MIN_INTERVAL, ATTENUATION, ATTRIBUTE_COUNT };

std::string path()
{
    return files::writablePath() + "AppearMonster.xml";
}

/// The root, which is a new one when there is no file. Null when the file does not parse.
XMLElement* load(XMLDocument& document)
{
    if (!files::exists(path()))
        return document.InsertEndChild(document.NewElement("items"))->ToElement();
    // A file that exists but cannot be read becomes an empty text, which does not parse. The
    // caller then gets null and does not overwrite the file.
    const std::string text = files::readIfPresent(path()).value_or("");
    return document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS ? document.RootElement()
                                                                             : nullptr;
}

std::vector<XMLElement*> recordsWithId(XMLElement& root, int id)
{
    // The matches are collected first, so that write() can delete them without breaking the walk
    // from sibling to sibling.
    std::vector<XMLElement*> records;
    for (XMLElement* record = root.FirstChildElement(); record; record = record->NextSiblingElement()) {
        if (record->FirstAttribute() && Tools::toInt(record->FirstAttribute()->Value()) == id)
            records.push_back(record);
    }
    return records;
}

std::vector<std::string> attributeValues(const XMLElement& element)
{
    std::vector<std::string> values;
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        values.emplace_back(attribute->Value());
    return values;
}

} // namespace

bool read(int id, WavePlan& plan)
{
    XMLDocument document;
    XMLElement* root = load(document);
    if (!root)
        return false;
    for (const XMLElement* record : recordsWithId(*root, id)) {
        // A record with too few attributes is passed over, and the first full one wins. If there
        // is none, `plan` keeps its values.
        if (const std::vector<std::string> values = attributeValues(*record);
            values.size() >= ATTRIBUTE_COUNT) {
            plan = {values[DISPATCH], Tools::toInt(values[START_INTERVAL]),
                    Tools::toInt(values[MIN_INTERVAL]), Tools::toInt(values[ATTENUATION])};
            break;
        }
    }
    return true;
}

bool write(int id, const WavePlan& plan)
{
    XMLDocument document;
    XMLElement* root = load(document);
    if (!root)
        return false;
    for (XMLElement* old : recordsWithId(*root, id))
        root->DeleteChild(old);

    XMLElement* record = root->InsertNewChildElement("item");
    // SetAttribute() appends a new attribute at the end, so these calls have to stay in the order
    // of Attribute.
    record->SetAttribute("ID", id);
    record->SetAttribute("EnemyDispatch", plan.dispatch.c_str());
    record->SetAttribute("StartInterva", plan.startInterval);
    record->SetAttribute("MinInterval", plan.minInterval);
    record->SetAttribute("IntervalAttenuation", plan.attenuation);

    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return files::write(path(), printer.CStr());
}

} // namespace ZQ_Game::WaveFile
