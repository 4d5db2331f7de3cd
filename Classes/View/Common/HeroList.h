#pragma once

#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"

#include <vector>

class HeroDataInfo;
class XmlInfo_EquipInfo;

namespace engine::ui {
class ScrollView;
}

namespace ZQ_Game {

/// What a bar of five stars shows for that many.
constexpr float starPercent(int stars)
{
    return 20.f * static_cast<float>(stars);
}

/// A recovery speed as the screens show it.
constexpr int inThousandths(float speed)
{
    return static_cast<int>(speed * 1000);
}

/// Draws a tier of equipment in `cell`: its frame on "C_Image_Under", or on the cell itself if it has no
/// such widget, its picture on `iconName` and its half stars, if the cell has the bars for them.
void showEquipment(BaseWidgetLayer& screen, Widget* cell, const XmlInfo_EquipInfo& tier,
                   std::string_view iconName = "C_Image_Icon");

/// The column of hero cards on the hero and the equipment screen, with its marks for the selected hero and
/// for the one who fights. Entries count from 0, and an index without an entry is ignored.
class HeroList
{
public:
    explicit HeroList(BaseWidgetLayer& screen) : m_screen(screen) {}

    /// Removes the entries, and makes room for `count` new ones.
    void reset(int count);
    /// Appends a copy of the layout's model entry, with the hero's portrait and name.
    Widget* add(int heroId);
    int size() const { return static_cast<int>(m_entries.size()); }
    Widget* at(int index) const { return index >= 0 && index < size() ? m_entries[index] : nullptr; }

    /// Level, stars and attributes. Without a record, the level and stars of a new hero.
    void showRecord(int index, const HeroDataInfo* hero);
    void setShowHeroAttribute(Widget* entry, const HeroDataInfo* hero);
    /// Scrolls the entry into view too.
    void select(int index);
    void markFighter(int index);

private:
    BaseWidgetLayer& m_screen;
    ui::ScrollView* m_view = nullptr;
    Widget* m_model = nullptr;
    std::vector<Widget*> m_entries;
};

} // namespace ZQ_Game
