#pragma once

#include "engine/base/Geometry.h"
#include "engine/io/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {
class Driver;
}

namespace driver::autoplay {

/// A widget as the driver's `widgets` reply shows it.
struct SeenWidget
{
    /// The last name of its path.
    std::string_view name() const;
    engine::Vec2 centre() const { return rect.center(); }
    /// Whether its path ends with these names, joined by '/'.
    bool endsWith(std::string_view names) const;

    std::string layer;
    std::string path;
    std::string kind;
    std::string text;
    std::string image;
    engine::Rect rect;
    bool tappable = false;
};

/// A fighter on the battlefield as it is drawn: its kind, where it stands and the life that its bar shows.
struct SeenUnit
{
    std::string kind;
    float x = 0;
    float hp = 0;
};

struct SeenBattle
{
    float heroX = 0;
    float heroHp = 0;
    float energy = 0;
    float mana = 0;
    std::vector<SeenUnit> units;
};

/// One look at the screen: only what the driver's `state` and `widgets` replies give a player to see, and
/// nothing of the game's model behind it.
class Sight
{
public:
    static Sight take(Driver& driver);

    int phase() const { return m_phase; }
    const std::vector<std::string>& layers() const { return m_layers; }
    bool hasLayer(std::string_view className) const;
    /// The class of the topmost layer, leaving out the bar of counters that lies over every menu.
    std::string_view topLayer() const;
    const std::optional<engine::Vec2>& finger() const { return m_finger; }
    const std::optional<SeenBattle>& battle() const { return m_battle; }
    const std::vector<SeenWidget>& widgets() const { return m_widgets; }

    /// The topmost widget of that layer whose path ends with `names` (and that a touch would reach, if
    /// asked).
    const SeenWidget* find(std::string_view layer, std::string_view names, bool mustBeTappable = true) const;
    /// All of them, in drawing order.
    std::vector<const SeenWidget*> findAll(std::string_view layer, std::string_view names,
                                           bool mustBeTappable = true) const;
    /// The number that a label of digits shows, if there is one.
    std::optional<int> number(std::string_view layer, std::string_view names) const;

    /// What tells one screen from another, to notice when nothing changes.
    std::string summary() const;

private:
    int m_phase = 0;
    std::vector<std::string> m_layers;
    std::optional<engine::Vec2> m_finger;
    std::optional<SeenBattle> m_battle;
    std::vector<SeenWidget> m_widgets;
};

} // namespace driver::autoplay
