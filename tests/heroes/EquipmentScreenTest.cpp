/*
 * Drives the equipment screen through its widgets and checks what comes of it in the model: piece
 * levels, items, gold and payments. openWith comes before any widget is touched, because it starts
 * the game, gives the player the hero and opens the screen; a variant has to be chosen before
 * that. A purchase has two halves, the tap that asks for it and answerPayment that settles it.
 * Tests use the gap between them to change the selection, the stock or the gold, or to close the
 * screen.
 */
#include "Classes/Core/Utils/XMLReader.h"
#include "tests/heroes/ArmyTest.h"

namespace ZQ_Game {
namespace {

using testing::ElementsAre;

class EquipmentScreen : public ArmyTest
{
protected:
    static constexpr int HERO = 3;

    /// Opens the screen on a second hero whose pieces have those levels.
    void openWith(const std::vector<int>& levels)
    {
        begin();
        HeroDataInfo* hero = HeroDataInfo::createNew(HERO);
        // Slots count from 1 and the vector from 0, and the index is not checked, so levels needs
        // an entry for each slot.
        for (int slot = 1; slot <= HERO_EQUIPMENT_PIECES; ++slot)
            hero->setEquipLv(slot, levels[slot - 1]);
        requests::addHero(hero);
        open(EVENT_OPEN_EQUIPMENT, HERO);
    }

    void pick(int slot) { tap(fmt::format("C_Image_Equip{}", slot)); }

    // Read from the model and not from labels, so it also works with the screen closed. The hero
    // must be owned, since the pointer is used unchecked.
    static std::vector<int> levels(int heroId = HERO)
    {
        const HeroDataInfo* hero = requests::heroInfo(heroId);
        return {hero->getEquipLv1(), hero->getEquipLv2(), hero->getEquipLv3(), hero->getEquipLv4()};
    }

    /// Brings what the first tier of a slot needs, as a sweep does. Gives one of the two items.
    static int sweepMaterials(int slot)
    {
        // Adds exactly what one advance takes of both items. The returned item tells later who
        // paid: none left means the materials did, some left means that money did.
        const XmlInfo_EquipInfo* tier = gameData().getEquipInfo(eEquipType(slot), 1);
        requests::addItem(tier->getItemID1(), tier->getItemCount1());
        requests::addItem(tier->getItemID2(), tier->getItemCount2());
        postMessage(MSG_SWEEP_ITEMS, tier->getItemID2());
        return tier->getItemID1();
    }

    static int priceOf(eChargeID charge)
    {
        // A charge without a price becomes -1, so that a comparison fails instead of throwing.
        return Ht2pHp::getInstance()->getChargePrice(charge).value_or(-1);
    }
};

TEST_F(EquipmentScreen, IntensifiesAndAdvancesBothWaysForGood)
{
    earlierRun([&] {
        openWith({1, 24, 1, 64});
        pick(3);
        // Read before the tap, which moves the preview on to the next level.
        const int promised = number("C_AtlasLabel_Ability_2");
        tap("C_Button_Intensify");
        EXPECT_EQ(number("Hero3/C_AtlasLabel_Physical"), promised);
        tap("C_Button_Intensify");
        EXPECT_THAT(levels(), ElementsAre(1, 24, 3, 64)) << "the slot stays selected";

        pick(2);
        // At level 24 the slot offers an advance in place of intensifying. No materials are there
        // yet, so the price is in money until the sweep brings them.
        EXPECT_EQ(number("C_AtlasLabel_RMB"), priceOf(CHARGE_EQUIP_ADVANCE_1));
        const int material = sweepMaterials(2);
        EXPECT_FALSE(isShown("C_Image_NoMaterial"));
        // Worked out before the tap. It is compared again after slot 4 has been paid for with
        // money, which shows that a payment takes no gold.
        const std::int64_t left = player("gold") - number("C_Button_Advanced/C_AtlasLabel_Price");
        tap("C_Button_Advanced");
        EXPECT_EQ(requests::itemCount(material), 0);
        EXPECT_EQ(percent("C_Image_Equip2/C_ProgressBar_Star1"), 40);
        EXPECT_EQ(percent("C_Image_Equip2/C_ProgressBar_Star2"), 60);
        // Level 25 shows as 1, so the label counts anew after an advance.
        EXPECT_EQ(number("C_Image_Equip2/C_AtlasLabel_Intensify"), 1);

        pick(4);
        tap("C_Button_Advanced");
        answerPayment();
        EXPECT_THAT(messages(MSG_PAY_SUCCESS), ElementsAre(CHARGE_EQUIP_ADVANCE_3));
        EXPECT_EQ(player("gold"), left);
        return Json();
    });
    startInMenus();
    // Slot 2 rose by materials, slot 3 by two intensifications and slot 4 by payment, and a newly
    // started game still has all three.
    EXPECT_THAT(levels(), ElementsAre(1, 25, 3, 65));
}

TEST_F(EquipmentScreen, ThePiecePaidForIsAdvancedFreeWhateverThePlayerDoes)
{
    openWith({24, 24, 1, 1});
    pick(2);
    tap("C_Button_Advanced");
    // The payment for slot 2 of hero 3 is still open while another hero is shown, materials arrive
    // and the gold goes. The answer must still reach the piece that was paid for, and use neither.
    tap("Hero1");
    const int material = sweepMaterials(2);
    set("gold", 0);
    answerPayment();
    EXPECT_THAT(levels(), ElementsAre(24, 25, 1, 1));
    EXPECT_THAT(levels(1), ElementsAre(1, 1, 1, 1));
    EXPECT_GT(requests::itemCount(material), 0);

    tap("Hero3");
    // Back on hero 3, slot 1 is the one bought, and this time the screen is gone when the answer
    // comes.
    tap("C_Button_Advanced");
    close();
    answerPayment();
    EXPECT_THAT(levels(), ElementsAre(25, 25, 1, 1));
}

TEST_F(EquipmentScreen, APaymentWithoutItsReceiptAdvancesAsPaid)
{
    openWith({24, 1, 1, 1});
    const int material = sweepMaterials(1);
    set("gold", 1000);
    // No button was tapped, so the success belongs to no purchase that names a piece. The selected
    // slot 1 advances, with the gold and materials at hand left alone.
    run("message {} {}", int(MSG_PAY_SUCCESS), int(CHARGE_EQUIP_ADVANCE_1));
    step(2);
    EXPECT_THAT(levels(), ElementsAre(25, 1, 1, 1));
    EXPECT_EQ(player("gold"), 1000);
    EXPECT_GT(requests::itemCount(material), 0);
}

TEST_F(EquipmentScreen, MaterialsThatHaveGoneBuyNothing)
{
    openWith({24, 1, 1, 1});
    // One item is taken after the sweep was announced, so the tap comes when the stock no longer
    // suffices. It must neither advance nor ask for a payment, just bring up the price in money.
    requests::useItem(sweepMaterials(1), 1);
    tap("C_Button_Advanced");
    EXPECT_THAT(levels(), ElementsAre(24, 1, 1, 1));
    EXPECT_EQ(payments(), 0U);
    EXPECT_TRUE(isShown("C_Image_RMB"));
}

TEST_F(EquipmentScreen, VariantBHasOnePriceAndOnlyWhereMaterialsAreShort)
{
    chooseVariantB();
    // Slot 1 lacks materials, slot 2 gets them below, and slot 4 has no level left to gain.
    openWith({24, 24, 1, 80});
    sweepMaterials(2);
    EXPECT_TRUE(isShown("Label_35"));
    tap("C_Button_Advanced2");
    answerPayment();
    EXPECT_THAT(messages(MSG_PAY_SUCCESS), ElementsAre(CHARGE_EQUIP_ADVANCE_4));

    pick(2);
    EXPECT_FALSE(isShown("Label_35"));
    EXPECT_TRUE(isTappable("C_Button_Advanced"));
    pick(4);
    // At level 80 a picture takes the place of both panels.
    EXPECT_EQ(image("Image_233/C_Image_Desc"), "Equip_Img_Desc3.png");
    EXPECT_FALSE(isShown("C_Panel_Advanced") || isShown("C_Panel_Intensify"));
}

TEST_F(EquipmentScreen, LeadsBackToItsHeroAndOnToAMaterialsStage)
{
    openWith({24, 1, 1, 1});
    // Closing leads to the details of the hero whose pieces were shown, here hero 3, and the equip
    // button there leads back.
    close();
    step(30);
    EXPECT_EQ(text("UI_HeroInfo/C_Label_Name"), "Brum");
    tap("C_Button_Equip");
    step(30);
    EXPECT_FALSE(hasLayer("UI_HeroInfo"));
    EXPECT_LT(centre("Hero3").y, centre("Hero1").y);
    tap("C_Image_Type1");
    EXPECT_TRUE(hasLayer("UI_Battle"));
}

TEST_F(EquipmentScreen, TheGuideTeachesIntensifying)
{
    openWith({1, 1, 1, 1});
    guide(GUIDE_MASK_14, 23);
    tapFinger();
    // The finger's tap is a real one: it raises slot 1 from 1 to 2, and that completes the step.
    EXPECT_THAT(levels(), ElementsAre(2, 1, 1, 1));
    EXPECT_TRUE(gameData().getGuideByMask(GUIDE_MASK_14));
    EXPECT_FALSE(hasFinger());
}

} // namespace
} // namespace ZQ_Game
