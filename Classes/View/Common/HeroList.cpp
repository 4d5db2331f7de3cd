/*
 * Fills a scroll view with copies of one model card and moves two marks of the layout among them.
 * The order of calls matters: reset() fixes the height of the scrolled area from the final number
 * of entries, and add() then places each card down from that top. showRecord(), select() and
 * markFighter() work on entries that exist by then, and can be repeated. The list keeps plain
 * pointers to widgets that belong to the view, so cards should be removed only through reset().
 */
#include "Classes/View/Common/HeroList.h"

#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/Data/DataRequests.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/Common/Items.h"
#include "engine/ui/ScrollView.h"

namespace ZQ_Game {
namespace {

constexpr float TOP_MARGIN = 10;
// Where the crossed swords lie on the chosen fighter's entry: from its left, and from its top.
constexpr float FIGHTER_MARK_LEFT = 155;
constexpr float FIGHTER_MARK_TOP = 26;

} // namespace

void showEquipment(BaseWidgetLayer& screen, Widget* cell, const XmlInfo_EquipInfo& tier,
                   std::string_view iconName)
{
    if (!cell)
        return;
    Widget* frame = cell->findByName("C_Image_Under");
    screen.setImage(frame ? frame : cell, itemFramePicture(tier.getGroundType()));
    screen.setImage(cell, iconName, fmt::format("Equipment_{}.png", tier.getIcon()));
    if (Widget* wholeStars = cell->findByName("C_ProgressBar_Star1")) {
        // The last digit of the icon number counts half stars. The first bar gets the whole stars
        // and the second is rounded up, so an odd count leaves half a star between them: icon 47
        // gives 7 halves, thus 60 percent for three stars and 80 percent for four.
        const int halves = tier.getIcon() % 10;
        screen.setLoadingBarPercent(wholeStars, starPercent(halves / 2));
        screen.setLoadingBarPercent({cell, "C_ProgressBar_Star2"}, starPercent((halves + 1) / 2));
    }
}

void HeroList::reset(int count)
{
    // The member is emptied before the cards are removed, so it holds no pointer to a card that is
    // gone.
    for (Widget* entry : std::exchange(m_entries, {}))
        entry->removeFromParent();
    m_view = m_screen.findWidget<ui::ScrollView>("C_ScrollView_HeroList");
    m_model = m_screen.findWidget(m_view, "C_Image_Role");
    if (m_model) {
        // Five entries of height 120 need 610, with the margin above the first.
        const float height = static_cast<float>(count) * m_model->getContentSize().height + TOP_MARGIN;
        m_view->setInnerSize({m_view->getContentSize().width, height});
    }
}

Widget* HeroList::add(int heroId)
{
    if (!m_model)
        return nullptr;
    Widget* entry = m_model->clone();
    // size() does not count the new entry yet, so this is the distance from the list's top to the
    // entry's middle. With an inner height of 610 and entries of 120, the first lies at 540 and
    // the second at 420. Appending the entry before this line would shift every card down by one.
    const float below = (static_cast<float>(size()) + 0.5f) * entry->getContentSize().height;
    entry->setName(fmt::format("Hero{}", heroId));
    entry->setVisible(true);
    entry->setPositionY(m_view->getInnerSize().height - TOP_MARGIN - below);
    m_view->addChild(entry);
    m_entries.push_back(entry);
    m_screen.setImage(entry, "C_Image_Icon", heroAvatarPicture(heroId));
    m_screen.setImage(entry, "C_Image_Name", fmt::format("Hero_Txt_Name_{}.png", heroId));
    return entry;
}

void HeroList::showRecord(int index, const HeroDataInfo* hero)
{
    Widget* entry = at(index);
    if (!entry)
        return;
    // A null record stands for a hero not owned: level 1, one star, and the attribute panel
    // hidden, so its old figures need no reset.
    const int stars = hero ? hero->getStarLv() : 1;
    m_screen.setTextAtlas(entry, "C_AtlasLabel_Level", hero ? hero->getHeroLv() : 1);
    m_screen.setLoadingBarPercent({entry, "C_ProgressBar_Star"}, starPercent(stars));
    m_screen.setImage(entry, "Image_Frame", itemFramePicture(stars));
    m_screen.setWidgetVisible(entry, "C_Image_Ability", hero != nullptr);
    setShowHeroAttribute(entry, hero);
}

void HeroList::setShowHeroAttribute(Widget* entry, const HeroDataInfo* hero)
{
    if (!entry || !hero)
        return;
    const GameData& data = gameData();
    m_screen.setTextAtlas(entry, "C_AtlasLabel_Physical", data.getMaxEnergy(hero));
    m_screen.setTextAtlas(entry, "C_AtlasLabel_Magic", data.getMaxMana(hero));
    // The atlas text gets a whole number, so a speed of 0.25 is shown as 250 and anything finer is
    // cut off.
    m_screen.setTextAtlas(entry, "C_AtlasLabel_Physical_Restore",
                          inThousandths(data.getEnergyRecoverSpeed(hero)));
    m_screen.setTextAtlas(entry, "C_AtlasLabel_Magic_Restore", inThousandths(data.getManaRecoverSpeed(hero)));
}

void HeroList::select(int index)
{
    const Widget* chosen = at(index);
    Widget* mark = chosen ? m_screen.findWidget(m_view, "C_Image_Select") : nullptr;
    if (!mark)
        return;
    // The mark is a card of its own, which lies behind the entries.
    mark->setPosition(chosen->getPosition());
    // Hiding the chosen entry's own card uncovers the mark behind it. The others get theirs back,
    // which undoes the previous selection.
    for (Widget* entry : m_entries)
        m_screen.setWidgetVisible(entry, "Image_Card", entry != chosen);
    m_view->reveal(*chosen);
}

void HeroList::markFighter(int index)
{
    const Widget* entry = at(index);
    if (Widget* mark = entry ? m_screen.findWidget(m_view, "C_Image_Fight") : nullptr) {
        // An entry's position is at half its height, so the distance from the top is turned into
        // one from the middle: for a height of 120, the mark lies 34 above it.
        const float aboveMiddle = entry->getContentSize().height / 2 - FIGHTER_MARK_TOP;
        mark->setPosition(entry->getPosition() + Vec2{FIGHTER_MARK_LEFT, aboveMiddle});
    }
}

} // namespace ZQ_Game
