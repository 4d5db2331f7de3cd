/*
 * Turns a layout document into a tree of widgets with its animations loaded. loadLayout fetches
 * the document from a cache and hands it to buildLayout, which adds the sheets, builds the tree
 * recursively and then loads the actions. A failure at any depth of the tree comes back as null,
 * with its reason in a shared error string that buildLayout logs.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Log.h"
#include "engine/base/StringMap.h"
#include "engine/io/Document.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

namespace {

template <class T>
Widget* makeWidget()
{
    return make<T>();
}

Widget* createKind(std::string_view kind)
{
    static constexpr std::pair<std::string_view, Widget* (*)()> KINDS[] = {
        {"panel", makeWidget<Panel>},     {"image", makeWidget<Picture>},
        {"button", makeWidget<Button>},   {"text", makeWidget<Text>},
        {"digits", makeWidget<Digits>},   {"bar", makeWidget<Bar>},
        {"slider", makeWidget<Slider>},   {"checkbox", makeWidget<CheckBox>},
        {"field", makeWidget<TextField>}, {"scroll", makeWidget<ScrollView>},
    };
    for (const auto& [name, create] : KINDS) {
        if (name == kind)
            return create();
    }
    return nullptr;
}

Widget* build(const Json& description, Size parentSize, std::string& error)
{
    const std::string kind = description["kind"].stringOr();
    Widget* widget = createKind(kind);
    if (!widget) {
        error =
            fmt::format(R"(widget "{}" is of the unknown kind "{}")", description["name"].stringOr(), kind);
        return nullptr;
    }
    // Loaded before its children, because each child is given the content size of this widget's
    // container.
    widget->load(description, parentSize);
    for (const Json& childDescription : description["children"].items()) {
        Widget* child = build(childDescription, widget->getContainer()->getContentSize(), error);
        if (!child)
            return nullptr;
        widget->addChild(child);
    }
    return widget;
}

} // namespace

Widget* loadLayout(std::string_view file)
{
    static StringMap<Json> documents;
    // Keyed by the resolved path, so two names for one file share an entry. While the entry is
    // null, each call reads the file again.
    Json& document = documents[files::resolve(file)];
    if (document.isNull())
        document = readDocument(file);
    return document.isNull() ? nullptr : buildLayout(document, file);
}

Widget* buildLayout(const Json& document, std::string_view name)
{
    // Sheets come first, so that their frames are there when widgets look up pictures by name.
    for (const Json& sheet : document["sheets"].items())
        SpriteFrameCache::instance().addSheet(sheet.stringOr());

    // Preset for the animator, which reports only false; a failing build overwrites it.
    std::string error = "an animation has an unknown property or malformed keys";
    Widget* root = build(document["root"], {}, error);
    if (root && root->getAnimator().load(document["actions"]))
        return root;
    log::missing(name, error);
    return nullptr;
}

} // namespace engine::ui
