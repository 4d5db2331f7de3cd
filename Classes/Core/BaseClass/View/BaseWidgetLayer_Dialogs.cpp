#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

/// A window's title ribbon and its close button: what a dialog on top of it must not leave showing.
constexpr std::string_view RIBBON_PICTURE = "Kit_Ribbon.png";
constexpr std::string_view CLOSE_PICTURE = "Kit_Close.png";
constexpr std::string_view BACKDROP_NAME = "Panel_Backdrop";

bool isChrome(const Widget& widget)
{
    const std::string picture = widget.getImageName();
    return picture == RIBBON_PICTURE || picture == CLOSE_PICTURE;
}

/// Whether `lower` is drawn before `upper` among the children of one parent.
bool isDrawnBelow(const Node& lower, const Node& upper, const std::vector<RefPtr<Node>>& siblings)
{
    if (lower.getLocalZOrder() != upper.getLocalZOrder())
        return lower.getLocalZOrder() < upper.getLocalZOrder();
    const auto position = [&](const Node& node) {
        return std::find_if(siblings.begin(), siblings.end(),
                            [&](const RefPtr<Node>& each) { return each == &node; });
    };
    return position(lower) < position(upper);
}

} // namespace

void BaseWidgetLayer::coverChrome(const Widget* keep)
{
    if (m_chromeCovers++ > 0)
        return;
    const auto hide = [&](auto& self, Node* node) -> void {
        for (const RefPtr<Node>& child : node->getChildren()) {
            auto* widget = dynamic_cast<Widget*>(child.get());
            if (!widget || !widget->isVisible() || widget == keep)
                continue;
            if (isChrome(*widget)) {
                widget->setVisible(false);
                m_coveredChrome.emplace_back(widget);
            } else {
                self(self, widget->getContainer());
            }
        }
    };
    // The layout and the shared background behind it.
    hide(hide, this);
}

void BaseWidgetLayer::uncoverChrome()
{
    if (m_chromeCovers == 0 || --m_chromeCovers > 0)
        return;
    for (const WeakRef<Widget>& widget : m_coveredChrome) {
        if (widget)
            widget->setVisible(true);
    }
    m_coveredChrome.clear();
}

void BaseWidgetLayer::showChildDialog(Where panel, bool shown)
{
    Widget* dialog = findWidget(panel);
    if (!dialog || dialog->isVisible() == shown)
        return;
    dialog->setVisible(shown);
    if (shown)
        coverChrome(dialog);
    else
        uncoverChrome();
}

void BaseWidgetLayer::coverLayersBelow()
{
    // A dialog dims what lies below with the shared shadow, or with a backdrop of its own layout.
    const Node* parent = getParent();
    const bool dims = getHasShadow() || (m_root && m_root->getChildByName(BACKDROP_NAME));
    if (!parent || !dims)
        return;
    for (const RefPtr<Node>& sibling : parent->getChildren()) {
        auto* layer = dynamic_cast<BaseWidgetLayer*>(sibling.get());
        if (!layer || layer == this || !isDrawnBelow(*layer, *this, parent->getChildren()))
            continue;
        layer->coverChrome(nullptr);
        m_coveredLayers.emplace_back(layer);
    }
}

void BaseWidgetLayer::uncoverLayersBelow()
{
    for (const WeakRef<BaseWidgetLayer>& layer : m_coveredLayers) {
        if (layer)
            layer->uncoverChrome();
    }
    m_coveredLayers.clear();
}

} // namespace ZQ_Game
