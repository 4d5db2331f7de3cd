/*
 * Fills the panel that shows what a summon gave and plays its reveal. Showing a result first
 * clears the one before, then writes the hero and the items into numbered slots, hides the slots
 * left over and starts the animations by name. Clearing shrinks and fades the pieces to nothing,
 * and the animations bring them back. The flag for a running reveal goes up before the first
 * animation and down when the item reveal ends.
 */
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/View/Common/Items.h"
#include "Classes/View/UI/UI_Summon.h"

#include <fmt/core.h>

namespace ZQ_Game {
namespace {

constexpr int RESULT_SLOTS = 10;
constexpr int HERO_RARITY = 4;
constexpr float HERO_SCALE = 0.8f;

constexpr std::string_view REVEAL_HERO = "AnimationHero";
constexpr std::string_view REVEAL_ONE = "Animation1";
constexpr std::string_view REVEAL_TEN = "Animation10";

} // namespace

void UI_Summon::showResult(const SummonResult& result, bool once)
{
    // A late payment may arrive while another result is up.
    closeResult();

    // Slots count from 1. A hero with three items takes slot 1, the items take 2 to 4, and 5 to 10
    // are hidden.
    int number = 1;
    if (result.heroId != 0) {
        showHero(result.heroId);
        ++number;
    }
    for (const requests::ItemStack& item : result.items) {
        Widget* slot = resultSlot(number++);
        setWidgetVisible(slot, showItem(*this, slot, item.id, item.count));
        setWidgetVisible(slot, "C_AtlasLabel_Num", true);
        bindItemTip(*this, slot, item.id);
    }
    while (number <= RESULT_SLOTS)
        setWidgetVisible(resultSlot(number++), false);
    // A hero alone has no item to hold.
    setWidgetVisible("C_Label_Hint", !result.items.empty());
    showChildDialog("C_Panel_Get", true);
    SoundHelper::getInstance()->playEff(SOUND_REWARD);

    m_revealing = true;
    const auto revealItems = [this, once] {
        playActionByName(once ? REVEAL_ONE : REVEAL_TEN, [this] { m_revealing = false; });
    };
    // The items wait for the hero's own reveal to end, and start at once when there is no hero.
    if (result.heroId != 0)
        playActionByName(REVEAL_HERO, revealItems);
    else
        revealItems();
}

void UI_Summon::showHero(int heroId)
{
    Widget* slot = resultSlot(1);
    setWidgetVisible(slot, true);
    setImage(slot, "C_Image_Icon", heroAvatarPicture(heroId));
    setImage(slot, "C_Image_Type", itemFramePicture(HERO_RARITY));
    setWidgetVisible(slot, "C_AtlasLabel_Num", false);
    setWidgetTouchEnabled(slot, false);

    setImage("C_Image_GetHero/C_Image_HeroName", fmt::format("Hero_Txt_Name_{}.png", heroId));
    Widget* stand = findWidget("C_Image_GetHero/C_Image_Hero");
    // The figure is created only if there is a stand to hold it.
    if (Hero* figure = stand ? Hero::create(heroId) : nullptr) {
        figure->setScale(HERO_SCALE);
        addNodeToWidget(stand, figure, true, false);
    }
}

void UI_Summon::closeResult()
{
    // Stopped first, since a reveal still running could scale the pieces up again after the reset
    // below.
    for (const std::string_view reveal : {REVEAL_HERO, REVEAL_ONE, REVEAL_TEN})
        stopActionByName(reveal);
    showChildDialog("C_Panel_Get", false);
    if (Widget* stand = findWidget("C_Image_GetHero/C_Image_Hero"))
        stand->removeAllChildren();

    // The reveal brings all of these back.
    for (int number = 1; number <= RESULT_SLOTS; ++number)
        setWidgetScale(resultSlot(number), 0);
    setWidgetScale("C_Image_GetHero", 0);
    setWidgetScale("Image_84", 0);
    setWidgetOpacity("C_Button_Get", 0);
    setWidgetOpacity("C_Button_Get/Image_88", 0);
}

Widget* UI_Summon::resultSlot(int number) const
{
    return findWidget({"C_Panel_Get", fmt::format("C_Image_Item{}", number)});
}

} // namespace ZQ_Game
