/*
 * Draws a box over the widget's whole size and, while it is selected, a mark at the centre.
 */
#include "engine/ui/CheckBox.h"

#include "engine/io/Json.h"

namespace engine::ui {

void CheckBox::read(const Json& description)
{
    m_box.setPicture(description["image"].stringOr());
    m_mark.setPicture(description["mark"].stringOr());
    m_selected = description["selected"].boolOr();
}

Widget* CheckBox::copyKind() const
{
    auto* copy = make<CheckBox>();
    copy->m_box = m_box;
    copy->m_mark = m_mark;
    copy->m_selected = m_selected;
    return copy;
}

void CheckBox::draw(DrawList& list, const DrawState& state)
{
    // The tint goes into a copy, so it dims the box and the mark alike and leaves the caller's
    // state unchanged.
    const DrawState shown{state.transform, isBright() ? state.color : state.color * DISABLED_TINT};
    m_box.draw(list, shown, {{}, getContentSize()});
    if (m_selected)
        m_mark.drawAt(list, shown, getContentSize().center());
}

} // namespace engine::ui
