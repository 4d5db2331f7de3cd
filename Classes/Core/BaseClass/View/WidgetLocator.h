#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/ui/Widget.h"

#include <concepts>
#include <string_view>

namespace ZQ_Game {

using ui::Widget;

/// Says which widget of a screen is meant. It is for arguments only, since it does not own its names.
///
///     "C_Label_Name"                      anywhere in the screen
///     "C_Panel_Win/C_Button_Close"        each name below the one before
///     {"C_Panel_Win", "C_Button_Close"}   the same; the first name may be empty
///     {cell, "C_Label_Name"}              below a widget; nothing if that is null
///     cell                                the widget itself
class WidgetLocator
{
public:
    template <std::convertible_to<std::string_view> Name>
    WidgetLocator(const Name& name) : m_name(name)
    {}
    template <std::convertible_to<Widget*> Pointer>
    WidgetLocator(const Pointer& widget) : m_start(widget), m_hasStart(true)
    {}
    WidgetLocator(std::string_view parent, std::string_view name) : m_parent(parent), m_name(name) {}
    WidgetLocator(Widget* start, std::string_view name) : m_start(start), m_name(name), m_hasStart(true) {}

    /// Null when there is no such widget in the screen with that root.
    Widget* resolve(Widget* root) const
    {
        Widget* found = m_hasStart ? m_start : root;
        for (const std::string_view path : {m_parent, m_name}) {
            if (found && !path.empty())
                found = found->findByPath(path);
        }
        return found;
    }

    std::string_view getName() const { return m_name; }

private:
    Widget* m_start = nullptr;
    std::string_view m_parent;
    std::string_view m_name;
    bool m_hasStart = false;
};

} // namespace ZQ_Game
