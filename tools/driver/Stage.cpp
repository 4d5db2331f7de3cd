/*
 * Walks the running scene depth first and lists its visible widgets, each with its layer, its path
 * of names and whether its centre is in view. Layer, path and clip rectangle are handed down by
 * value, so what one branch adds does not reach its siblings. The searches by path filter this
 * list, which is built anew on each call, and rely on its drawing order to tell which match is
 * topmost.
 */
#include "tools/driver/Stage.h"

#include "Classes/Core/BaseClass/View/BaseLayer.h"
#include "Classes/Core/BaseClass/View/GuideOverlay.h"
#include "Classes/Core/LayerTag.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace driver {
namespace {

using namespace ZQ_Game;

/// The guide's overlay is no layer, but its widgets have to belong somewhere.
constexpr std::string_view GUIDE_LAYER_NAME = "Guide";

/// What a node has from those around it.
struct Surroundings
{
    std::string layer;
    std::string path;
    Rect view;
};

Rect rectOf(const Node& node)
{
    return Director::instance().getWorldToFrame().apply(node.getWorldBoundingBox());
}

GuideOverlay* guideOverlay()
{
    const Scene* scene = Director::instance().getRunningScene();
    return scene ? scene->getChildByTag<GuideOverlay>(TAG_GUIDE_LAYER) : nullptr;
}

Surroundings enter(const Node& node, bool isWidget, Surroundings around)
{
    if (const auto* layer = dynamic_cast<const BaseLayer*>(&node))
        around.layer = layer->getClassName();
    else if (node.getTag() == TAG_GUIDE_LAYER && &node == guideOverlay())
        around.layer = GUIDE_LAYER_NAME;
    // Unnamed widgets and plain nodes add nothing: a widget "B" in an unnamed panel inside "A" has
    // the path "A/B".
    if (isWidget && !node.getName().empty())
        around.path += (around.path.empty() ? "" : "/") + node.getName();
    // Clips add up, so a scroll view inside another can only shrink the view that it was given.
    if (node.isClippingEnabled())
        around.view = around.view.intersection(rectOf(node));
    return around;
}

void collect(Node& node, const Surroundings& around, std::vector<ShownWidget>& found)
{
    auto* widget = dynamic_cast<ui::Widget*>(&node);
    // A hidden node hides all below it.
    if (!node.isVisible() || (!widget && node.getChildrenCount() == 0))
        return;
    const Surroundings inside = enter(node, widget != nullptr, around);

    const std::vector<RefPtr<Node>>& children = node.getChildren();
    auto child = children.begin();
    // Children with a negative order are drawn behind their parent, so they are listed before it
    // and the others after it. This needs the children sorted by that order.
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collect(**child, inside, found);
    if (widget) {
        const Rect rect = rectOf(node);
        found.push_back({widget, inside.layer, inside.path, rect, inside.view.contains(rect.center())});
    }
    for (; child != children.end(); ++child)
        collect(**child, inside, found);
}

std::string_view takeLastName(std::string_view& path)
{
    // Without a slash, npos + 1 wraps round to 0: the whole text is the name, and the path becomes
    // empty.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    path = slash == path.npos ? std::string_view() : path.substr(0, slash);
    return name;
}

bool matches(const ShownWidget& shown, std::string_view wanted)
{
    if (shown.widget->getName() != takeLastName(wanted))
        return false;
    const std::string fullPath = shown.layer + '/' + shown.path;
    std::string_view ancestors = fullPath;
    // Drops the widget's own name, so that it cannot pass for its own ancestor.
    takeLastName(ancestors);
    while (!wanted.empty()) {
        const std::string_view name = takeLastName(wanted);
        // Names in between may be left out: "A/C" matches "Layer/A/B/C", as B is passed over on
        // the way up to A. Running out of ancestors first means no match.
        do {
            if (ancestors.empty())
                return false;
        } while (takeLastName(ancestors) != name);
    }
    return true;
}

} // namespace

bool ShownWidget::isTappable() const
{
    return isInView &&
           Input::instance().findTouchTarget(Director::instance().frameToWorld(centre())) == widget;
}

Rect frameRect()
{
    return {Vec2(), Director::instance().getFrameSize()};
}

std::vector<std::string> layerNames()
{
    std::vector<std::string> names;
    if (const Scene* scene = Director::instance().getRunningScene()) {
        // Only direct children of the scene count; a layer nested in another is left out.
        for (const Node* child : scene->getChildren()) {
            if (const auto* layer = dynamic_cast<const BaseLayer*>(child))
                names.push_back(layer->getClassName());
        }
    }
    return names;
}

bool hasLayer(std::string_view className)
{
    const std::vector<std::string> names = layerNames();
    return std::find(names.begin(), names.end(), className) != names.end();
}

std::vector<ShownWidget> shownWidgets()
{
    std::vector<ShownWidget> found;
    if (Scene* scene = Director::instance().getRunningScene())
        collect(*scene, {"", "", frameRect()}, found);
    return found;
}

std::vector<ShownWidget> findWidgets(std::string_view path)
{
    std::vector<ShownWidget> found = shownWidgets();
    std::erase_if(found, [path](const ShownWidget& shown) { return !matches(shown, path); });
    return found;
}

std::optional<ShownWidget> findWidget(std::string_view path)
{
    const std::vector<ShownWidget> found = findWidgets(path);
    if (found.empty())
        return std::nullopt;
    const auto inView =
        std::find_if(found.rbegin(), found.rend(), [](const ShownWidget& shown) { return shown.isInView; });
    // With no match in view, the one drawn last is still given, so a result may be out of view.
    return inView != found.rend() ? *inView : found.back();
}

std::optional<Vec2> guideTarget()
{
    const GuideOverlay* overlay = guideOverlay();
    if (!overlay || !overlay->getTarget())
        return std::nullopt;
    return rectOf(*overlay->getTarget()).center();
}

} // namespace driver
