/*
 * Takes a snapshot of the game through two driver commands and answers questions about it.
 * Sight::take copies the replies into plain values, so the lookups afterwards never go back to the
 * driver. What they return as pointers or views refers to the Sight's own lists and is good only
 * as long as that Sight.
 */
#include "tools/driver/autoplay/Sight.h"

#include "engine/base/ParseNumber.h"
#include "tools/driver/Driver.h"

#include <fmt/core.h>

namespace driver::autoplay {
namespace {

using engine::Json;

/// Lies over every menu and offers only purchases.
constexpr std::string_view COUNTERS_LAYER = "UI_ResourceMod";

SeenWidget readWidget(const Json& item)
{
    const Json& rect = item["rect"];
    return {
        .layer = item["layer"].stringOr(),
        .path = item["path"].stringOr(),
        .kind = item["kind"].stringOr(),
        .text = item["text"].stringOr(),
        .image = item["image"].stringOr(),
        .rect = engine::Rect(rect.at(0).floatOr(), rect.at(1).floatOr(), rect.at(2).floatOr(),
                             rect.at(3).floatOr()),
        .tappable = item["tappable"].boolOr(),
    };
}

std::optional<SeenBattle> readBattle(const Json& battle)
{
    // Without an object here battle() stays empty, which ScriptedPlayer::fight answers by waiting.
    if (!battle.isObject())
        return std::nullopt;
    const Json& hero = battle["hero"];
    SeenBattle seen{
        hero["x"].floatOr(), hero["hp"].floatOr(), hero["energy"].floatOr(), hero["mana"].floatOr(), {}};
    for (const Json& unit : battle["units"].items())
        seen.units.push_back({unit["kind"].stringOr(), unit["x"].floatOr(), unit["hp"].floatOr()});
    return seen;
}

} // namespace

std::string_view SeenWidget::name() const
{
    const std::size_t slash = path.rfind('/');
    // "A/B" gives "B", and a path without a slash is its own name. The view looks into path, so it
    // must not outlive the widget.
    return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

bool SeenWidget::endsWith(std::string_view names) const
{
    const std::string_view whole = path;
    if (!whole.ends_with(names))
        return false;
    // Only whole names match: "Panel/Button_Stage1" ends with "Button_Stage1", but
    // "Panel/C_Button_Stage1" does not, as '_' stands before it. The check above makes sure that
    // the subtraction cannot go below zero.
    return whole.size() == names.size() || whole[whole.size() - names.size() - 1] == '/';
}

Sight Sight::take(Driver& driver)
{
    Sight sight;
    const Json state = driver.execute("state");
    sight.m_phase = state["phase"].intOr();
    for (const Json& layer : state["layers"].items())
        sight.m_layers.push_back(layer.stringOr());
    // Anything but an array leaves m_finger empty, which keeps no touch apart from a touch at the
    // origin.
    if (const Json& finger = state["finger"]; finger.isArray())
        sight.m_finger = engine::Vec2(finger.at(0).floatOr(), finger.at(1).floatOr());
    sight.m_battle = readBattle(state["battle"]);
    const Json widgets = driver.execute("widgets");
    for (const Json& item : widgets["widgets"].items())
        sight.m_widgets.push_back(readWidget(item));
    return sight;
}

bool Sight::hasLayer(std::string_view className) const
{
    return std::find(m_layers.begin(), m_layers.end(), className) != m_layers.end();
}

std::string_view Sight::topLayer() const
{
    // The last layer in the list is the topmost. If there is none besides the counters, the result
    // is an empty view.
    for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
        if (*layer != COUNTERS_LAYER)
            return *layer;
    }
    return {};
}

const SeenWidget* Sight::find(std::string_view layer, std::string_view names, bool mustBeTappable) const
{
    const std::vector<const SeenWidget*> all = findAll(layer, names, mustBeTappable);
    // findAll keeps the drawing order, so the last match is the one drawn over the others.
    return all.empty() ? nullptr : all.back();
}

std::vector<const SeenWidget*> Sight::findAll(std::string_view layer, std::string_view names,
                                              bool mustBeTappable) const
{
    std::vector<const SeenWidget*> found;
    for (const SeenWidget& widget : m_widgets) {
        if (widget.layer == layer && widget.endsWith(names) && (widget.tappable || !mustBeTappable))
            found.push_back(&widget);
    }
    return found;
}

std::optional<int> Sight::number(std::string_view layer, std::string_view names) const
{
    // Labels need not be tappable, so find is told not to ask for it. A missing label and a text
    // that is no number both give an empty result.
    const SeenWidget* label = find(layer, names, false);
    return label ? engine::parseNumber<int>(label->text) : std::nullopt;
}

// Gives, for example, "phase 2, screens UI_Main UI_ResourceMod". A change in the widgets or the
// battle alone leaves it the same.
std::string Sight::summary() const
{
    std::string text = fmt::format("phase {}, screens", m_phase);
    for (const std::string& layer : m_layers)
        text += " " + layer;
    return text;
}

} // namespace driver::autoplay
