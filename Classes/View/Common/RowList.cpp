/*
 * Stacks clones of a hidden pattern in a scroll view and reports taps by row index. attach() comes
 * first and finds the widgets; rebuild() may then run any number of times, each time replacing all
 * rows.
 */
#include "Classes/View/Common/RowList.h"

#include "engine/ui/ScrollView.h"

namespace ZQ_Game {

void RowList::attach(BaseWidgetLayer& screen, std::string_view view, std::string_view pattern)
{
    m_view = screen.findWidget<ui::ScrollView>(view);
    m_pattern = screen.findWidget(m_view, pattern);
    if (log::check(m_pattern != nullptr))
        m_pattern->setVisible(false);
}

void RowList::rebuild(std::size_t count, const std::function<void(int)>& onTap)
{
    if (!m_pattern)
        return;
    for (Widget* row : std::exchange(m_rows, {}))
        row->removeFromParent();

    const float pitch = m_pattern->getContentSize().height;
    m_view->setInnerSize({m_view->getInnerSize().width, pitch * static_cast<float>(count)});
    // The height is read back from the view, so the rows hang from the top of whatever size it
    // took.
    const float top = m_view->getInnerSize().height;
    for (int index = 0; index < static_cast<int>(count); ++index) {
        Widget* row = m_pattern->clone();
        row->setVisible(true);
        // With its anchor at the bottom, a row lies one full pitch below its upper edge: in a
        // height of 240 with rows of 80, row 0 is at 160 and row 2 at 0.
        row->setPosition({m_pattern->getPosition().x, top - pitch * static_cast<float>(index + 1)});
        row->setTouchHandler([onTap, index](Widget*, ui::TouchPhase phase) {
            if (phase == ui::TouchPhase::Ended)
                onTap(index);
        });
        m_view->addChild(row);
        m_rows.push_back(row);
    }
}

} // namespace ZQ_Game
