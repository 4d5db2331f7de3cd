#pragma once

#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine::ui {
class ScrollView;
}

namespace ZQ_Game {

/// The rows of a scroll view: copies of a hidden pattern in it, from the top down without gaps. The pattern
/// is anchored at its bottom.
class RowList
{
public:
    /// Finds both widgets in `screen`. Without them the list stays empty.
    void attach(BaseWidgetLayer& screen, std::string_view view, std::string_view pattern);
    /// Replaces the rows. `onTap` gets a row's index.
    void rebuild(std::size_t count, const std::function<void(int)>& onTap);

    const std::vector<Widget*>& getRows() const { return m_rows; }

private:
    ui::ScrollView* m_view = nullptr;
    Widget* m_pattern = nullptr;
    std::vector<Widget*> m_rows;
};

} // namespace ZQ_Game
