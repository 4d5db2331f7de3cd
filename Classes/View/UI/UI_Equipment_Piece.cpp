/*
 * Draws the panel for the chosen piece of equipment. showCurHeroEquipInfo sorts the piece into one
 * of three states: it can be intensified within its tier, it must advance to the next tier, or it
 * is at the top. It then hands over to showIntensify or showAdvance. showAdvance also settles
 * m_canAdvance and, through showAdvanceButtons, m_advanceCharge, which the touch handlers rely on
 * afterwards.
 */
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "Classes/View/UI/UI_Equipment.h"

#include <array>

namespace ZQ_Game {
namespace {

/// By slot, the number of the caption of what it raises.
constexpr std::array ABILITY_CAPTIONS = {3, 4, 1, 2};

/// The figure that the piece in a slot raises; with `preview`, at the piece's next level.
int abilityOf(const HeroDataInfo* hero, int slot, bool preview)
{
    // The two recovery speeds are scaled to thousandths because the labels show whole numbers.
    // Slot 4 falls under the default.
    switch (slot) {
    case 1: return inThousandths(gameData().getEnergyRecoverSpeed(hero, preview));
    case 2: return inThousandths(gameData().getManaRecoverSpeed(hero, preview));
    case 3: return gameData().getMaxEnergy(hero, preview);
    default: return gameData().getMaxMana(hero, preview);
    }
}

int goldToLeave(int level)
{
    // The row is that of the present level, not of the one to be reached. A level without a row
    // costs 0.
    const auto* gold = XMLReader::row<XmlInfo_LvUpGold>(level);
    return gold ? gold->getEuqip() : 0;
}

} // namespace

void UI_Equipment::showCurHeroEquipInfo(int slot)
{
    // Messages can ask for a redraw before a piece is chosen, with slot 0; nothing happens then.
    if (!m_hero || slot < 1 || slot > HERO_EQUIPMENT_PIECES)
        return;
    m_slot = slot;
    const Widget* cell = slotWidget(slot);
    if (Widget* mark = findWidget("C_Panel_Equip/C_Image_Select"); mark && cell)
        mark->setPosition(cell->getPosition());

    const int level = m_hero->getEquipLv(slot);
    int levelInTier = 0;
    const XmlInfo_EquipInfo* tier = gameData().getEquipInfo(eEquipType(slot), level, nullptr, &levelInTier);
    const int ability = abilityOf(m_hero, slot, false);
    // There is no explicit top level: the piece is at the top when its next level would raise
    // nothing. A figure of 0 proves nothing, so it does not count as the top.
    const bool atTop = !tier || (ability != 0 && ability == abilityOf(m_hero, slot, true));
    // A tier's row holds the last level of the tier. If that is 10, a piece at level 9 is
    // intensified and one at level 10 has to advance. Testing atTop first also keeps a null tier
    // from being read.
    const bool advances = !atTop && level == tier->getLevel();
    setWidgetVisible("C_Panel_Intensify", !atTop && !advances);
    setWidgetVisible("C_Panel_Advanced", advances);
    setWidgetVisible("Panel_Piece", !advances);
    setWidgetVisible("Panel_Top", atTop);
    setWidgetVisible("C_AtlasLabel_MaxLevel", !atTop);
    setWidgetVisible("C_Label_ClientNum", false);
    // Hidden for every piece first; showAdvanceButtons, which runs later, shows it again for the
    // flat price.
    setWidgetVisible("Image_BG2/Label_35", false);
    setImage("Image_233/C_Image_Desc", atTop      ? "Equip_Img_Desc3.png"
                                       : advances ? "Equip_Img_Desc2.png"
                                                  : "Equip_Img_Desc1.png");
    if (!tier)
        return;
    setText("C_Label_Name", tier->getName());
    showEquipment(*this, findWidget("C_Image_Piece"), *tier);
    if (advances)
        showAdvance(*tier, levelInTier);
    else if (!atTop)
        showIntensify(*tier, levelInTier);
}

void UI_Equipment::showIntensify(const XmlInfo_EquipInfo& tier, int levelInTier)
{
    Widget* panel = findWidget("C_Panel_Intensify");
    setTextAtlas(panel, "C_AtlasLabel_Level_1", levelInTier);
    // Stays within the tier, because a piece at the tier's last level goes to showAdvance instead.
    setTextAtlas(panel, "C_AtlasLabel_Level_2", levelInTier + 1);
    // Slots count from 1 and the array from 0: slot 3 reads entry 2 and shows
    // Com_Img_Ability1.png.
    setImage(panel, "Image_Ability", fmt::format("Com_Img_Ability{}.png", ABILITY_CAPTIONS[m_slot - 1]));
    setTextAtlas(panel, "C_AtlasLabel_Ability_1", abilityOf(m_hero, m_slot, false));
    setTextAtlas(panel, "C_AtlasLabel_Ability_2", abilityOf(m_hero, m_slot, true));
    setTextAtlas(panel, "C_AtlasLabel_Price", goldToLeave(m_hero->getEquipLv(m_slot)));
    // Levels in the table run on across tiers, so the previous row's is taken off: a tier that
    // ends at 20 after one that ends at 10 has 10 levels. Without a previous row nothing is taken
    // off.
    const auto* previous = XMLReader::row<XmlInfo_EquipInfo>(tier.getID() - 1);
    setTextAtlas("C_AtlasLabel_MaxLevel", tier.getLevel() - (previous ? previous->getLevel() : 0));
}

void UI_Equipment::showAdvance(const XmlInfo_EquipInfo& tier, int levelInTier)
{
    Widget* present = findWidget("C_Image_Type0");
    showEquipment(*this, present, tier, "C_Image_Item1");
    setTextAtlas(present, "C_AtlasLabel_Intensify", levelInTier);
    setTextAtlas("C_AtlasLabel_MaxLevel", tier.getLevel());

    // Both calls are made before the results are combined. Inside one && expression, a lack of the
    // first material would leave the second box undrawn.
    const bool hasFirst = showMaterial(findWidget("C_Image_Type1"), tier.getItemID1(), tier.getItemCount1());
    const bool hasSecond = showMaterial(findWidget("C_Image_Type2"), tier.getItemID2(), tier.getItemCount2());
    m_canAdvance = hasFirst && hasSecond;

    // Without a next tier, the preview and both advance buttons are hidden.
    const auto* next = XMLReader::row<XmlInfo_EquipInfo>(tier.getEvolutionID());
    setWidgetVisible("C_Panel_Advanced_Under", next != nullptr);
    if (next)
        showEquipment(*this, findWidget("C_Image_Advanced_Under"), *next);
    showAdvanceButtons(next != nullptr);
}

bool UI_Equipment::showMaterial(Widget* box, int itemId, int needed)
{
    const auto* item = XMLReader::row<XmlInfo_ItemInfo>(itemId);
    // A tier may need fewer than two materials. A box without an item is hidden and counts as
    // satisfied, so it cannot block the advance.
    setWidgetVisible(box, item != nullptr);
    if (!item)
        return true;
    const int owned = requests::itemCount(itemId);
    showItem(*this, box, itemId, {}, "C_Image_Item");
    setTextAtlas(box, "C_AtlasLabel_1", owned);
    setTextAtlas(box, "C_AtlasLabel_2", needed);
    // A touch on the box leads to the battle given in the item's row.
    bindWdgTouchEvent(box, EVENT_OPEN_BATTLE_MAP, item->getBattle());
    // Owning exactly the needed number is enough: 5 of 5 passes, 4 of 5 does not.
    return owned >= needed;
}

void UI_Equipment::showAdvanceButtons(bool possible)
{
    const int level = m_hero->getEquipLv(m_slot);
    // Money is asked for only when there is a next tier and a material is lacking. Variant B then
    // swaps the usual button for the second one, with a single charge for all levels; in variant A
    // the charge depends on the level.
    const bool forMoney = possible && !m_canAdvance;
    const bool flatPrice = forMoney && gameData().getShowAorB() == VARIANT_B;
    Widget* button = findWidget("C_Button_Advanced");
    setWidgetVisible(button, possible && !flatPrice);
    setWidgetVisible("C_Button_Advanced2", flatPrice);
    setWidgetVisible("Image_BG2/Label_35", flatPrice);
    setWidgetVisible("C_Image_NoMaterial", forMoney);
    setWidgetVisible("Label_Ready", possible && m_canAdvance);
    setWidgetVisible(button, "Image_Gold", !forMoney);
    setWidgetVisible(button, "C_Image_RMB", forMoney);
    setTextAtlas(button, "C_AtlasLabel_Price", goldToLeave(level));
    // m_advanceCharge may keep an older value here, as touchAdvance reads it only when materials
    // are lacking.
    if (!forMoney)
        return;
    m_advanceCharge = flatPrice ? CHARGE_EQUIP_ADVANCE_4 : equipAdvanceCharge(level);
    if (const std::optional<int> price = Ht2pHp::getInstance()->getChargePrice(m_advanceCharge))
        setTextAtlas(button, "C_AtlasLabel_RMB", *price);
    showServiceLine(*this);
}

} // namespace ZQ_Game
