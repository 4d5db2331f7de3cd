/*
 * Keeps the settings in a map and rewrites the whole file on each change. Both public functions go
 * through store(), which reloads the map when the writable path has changed since the last call.
 */
#include "engine/io/Preferences.h"

#include "engine/io/Files.h"
#include "engine/io/SaxParser.h"

#include <tinyxml2.h>

#include <map>

namespace engine::preferences {
namespace {

struct Store final : SaxDelegate
{
    void startElement(std::string_view name, std::span<const XmlAttribute> attributes) override
    {
        // Attributes are taken by position, key first and value second, as save() writes them. For
        // a repeated key, emplace keeps the first value.
        if (name == "Setting" && attributes.size() == 2)
            values.emplace(attributes[0].value, attributes[1].value);
    }

    std::string path;
    std::map<std::string, std::string, std::less<>> values;
};

Store& store()
{
    // Never destroyed: static singletons read settings while the process exits.
    static auto* instance = new Store;
    const std::string path = files::writablePath() + "Settings.xml";
    if (path != instance->path) {
        instance->path = path;
        instance->values.clear();
        // The check keeps a first run, with no file yet, from being reported as missing.
        if (files::exists(path))
            SaxParser(*instance).parseFile(path);
    }
    return *instance;
}

bool save(const Store& settings)
{
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("Settings");
    // The map is sorted, so the same settings give the same text.
    for (const auto& [key, value] : settings.values) {
        printer.OpenElement("Setting");
        printer.PushAttribute("key", key.c_str());
        printer.PushAttribute("value", value.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    return files::write(settings.path, printer.CStr(), files::Access::OwnerOnly);
}

} // namespace

std::string getString(std::string_view key, std::string_view fallback)
{
    const auto& values = store().values;
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

bool setString(std::string_view key, std::string_view value)
{
    Store& settings = store();
    // The map changes before the save: false means that the file was not replaced, while
    // getString() already returns the new value.
    settings.values[std::string(key)] = value;
    return save(settings);
}

} // namespace engine::preferences
