/*
 * Drives the soldier screen: unlocking with chips or money, levelling with gold, and the bars that
 * preview the next level. The tests change chips, gold and player level through the model, then
 * compare what the widgets show with what a tap really does. Level-ups run an animation that holds
 * the list back, so steps are counted before results are read. A payment may be answered after the
 * selection has moved or the screen has closed, and must still grant the soldier it was made for.
 */
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/View/Common/Controls.h"
#include "tests/heroes/ArmyTest.h"
#include "tools/driver/Stage.h"

namespace ZQ_Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SoldierScreen : public ArmyTest
{
protected:
    void pick(int id) { tap(fmt::format("C_Button_Solider{}", id)); }
    // The number of chips that unlock a soldier, read from the table so that tests hold when it is
    // tuned.
    static int chipsFor(int id) { return XMLReader::row<XmlInfo_SoldierInfo>(id)->getOpen(); }
};

TEST_F(SoldierScreen, UnlocksBothWaysAndLevelsForGood)
{
    earlierRun([&] {
        begin();
        // One chip more than soldier 2 costs, so the end of the test can tell that exactly the
        // price was taken.
        requests::addItem(ITEM_SOLDIER_CHIP, chipsFor(2) + 1);
        open(EVENT_OPEN_SOLDIER);
        EXPECT_TRUE(isShown("UI_Soldier/C_Image_Hint"));
        pick(2);
        tap("C_Button_UnlockA");
        EXPECT_FALSE(isShown("UI_Soldier/C_Image_Hint"));
        // Read before the tap, since the label then moves on to the next level's price.
        const int price = number("C_Button_Upgrade/C_AtlasLabel_Price");
        tap("C_Button_Upgrade");
        EXPECT_EQ(player("gold"), GOLD - price);
        // Lets the bars finish before the level in the list is read.
        step(20);
        EXPECT_EQ(number("C_Button_Solider2/C_AtlasLabel_Level"), 2);

        pick(3);
        EXPECT_FALSE(isTappable("C_Button_UnlockA"));
        pick(5);
        EXPECT_EQ(number("C_Button_UnlockA/C_AtlasLabel_RMB"), Ht2pHp::getInstance()->getChargePrice(3005));
        tap("C_Button_UnlockA");
        // A payment that fails grants nothing, and must leave the button working for the second
        // try.
        answerPayment(0);
        EXPECT_FALSE(requests::ownsSoldier(5));
        tap("C_Button_UnlockA");
        answerPayment();
        EXPECT_TRUE(isTappable("C_Button_Upgrade"));
        return Json();
    });
    startInMenus();
    EXPECT_EQ(requests::soldierLevel(2), 2);
    EXPECT_EQ(requests::soldierLevel(5), 1);
    EXPECT_EQ(requests::itemCount(ITEM_SOLDIER_CHIP), 1);
}

TEST_F(SoldierScreen, ALevelUpThatWouldBeRefusedLooksIt)
{
    begin();
    // The first case can pay and has room to rise, the second lacks gold, and the third is held by
    // the player's level. Either obstacle dulls the button, but just the lack of gold colours the
    // price.
    const struct
    {
        int gold;
        int playerLevel;
        bool available;
        bool costMet;
    } cases[] = {{GOLD, 10, true, true}, {10, 10, false, false}, {GOLD, 1, false, true}};
    for (const auto& when : cases) {
        set("gold", when.gold);
        set("level", when.playerLevel);
        // Opened anew for each case, so the widgets are looked up again after the values have
        // changed.
        open(EVENT_OPEN_SOLDIER);
        const Widget* button = driver::findWidget("C_Button_Upgrade").value().widget;
        EXPECT_EQ(button->isBright(), when.available) << when.gold << " " << when.playerLevel;
        EXPECT_EQ(driver::findWidget("C_Button_Upgrade/C_AtlasLabel_Price").value().widget->getColor(),
                  when.costMet ? TINT_NONE : TINT_COST_UNMET);
        EXPECT_TRUE(isTappable("C_Button_Upgrade")) << "a tap says why";
        close();
    }
}

TEST_F(SoldierScreen, TheSoldierPaidForIsGrantedWhateverThePlayerDoes)
{
    chooseVariantB();
    begin();
    open(EVENT_OPEN_SOLDIER);
    pick(4);
    EXPECT_FALSE(isShown("C_Button_UnlockA"));
    tap("C_Button_UnlockB");
    // The selection moves from 4 to 6 before the answer. Soldier 4 must be granted and 6 must stay
    // locked, in the model and in the list.
    pick(6);
    answerPayment();
    EXPECT_TRUE(requests::ownsSoldier(4));
    EXPECT_FALSE(requests::ownsSoldier(6));
    EXPECT_FALSE(isShown("C_Button_Solider4/C_Image_No"));
    EXPECT_TRUE(isShown("C_Button_Solider6/C_Image_No"));

    tap("C_Button_UnlockB");
    close();
    answerPayment();
    EXPECT_TRUE(requests::ownsSoldier(6));
    // The unlocking is announced for both, even for the one granted after the screen was closed.
    EXPECT_EQ(messages(MSG_SOLDIER_UNLOCKED).size(), 2U);
}

TEST_F(SoldierScreen, FollowsTheChipsAsTheyComeAndGo)
{
    begin();
    requests::addSoldier(3);
    open(EVENT_OPEN_SOLDIER);
    pick(4);
    requests::addItem(ITEM_SOLDIER_CHIP, chipsFor(4));
    // Chips pay: the button shows its title alone, with no price in money.
    EXPECT_FALSE(isShown("C_Button_UnlockA/Image_Price"));
    EXPECT_TRUE(isShown("C_Button_UnlockA/Label_Plain"));
    // One chip too few now. The tap must not unlock, and instead brings the price in money back to
    // the button.
    requests::useItem(ITEM_SOLDIER_CHIP, 1);
    tap("C_Button_UnlockA");
    EXPECT_FALSE(requests::ownsSoldier(4));
    EXPECT_GT(number("C_Button_UnlockA/C_AtlasLabel_RMB"), 0);
    EXPECT_FALSE(isShown("C_Button_UnlockA/Label_Plain"));
    requests::addItem(ITEM_SOLDIER_CHIP, 1);
    // The chips suffice again, so this tap spends them all and asks for no payment.
    tap("C_Button_UnlockA");
    EXPECT_TRUE(requests::ownsSoldier(4));
    EXPECT_EQ(requests::itemCount(ITEM_SOLDIER_CHIP), 0);
    EXPECT_EQ(payments(), 0U);
}

TEST_F(SoldierScreen, BarsPreviewTheNextLevelAndRunIntoAStar)
{
    begin();
    // The health that fills one bar and earns a star. The table is built from it: 2.5 bars at
    // level 1 and 0.3 more for each level.
    const int star = gameData().getGameConfigInfo()->getSoliderHPMax();
    XMLReader::loadFromText<XmlInfo_SoldierInfo>(fmt::format(
        R"(<Row ID="1" MaxLevel="3" Blood="{}" BloodIncrement="{}" Attack="99999" SkillID="1" AnimScale="100"/>
           <Row ID="2" MaxLevel="3" Open="1" SkillID="1" AnimScale="100"/>)",
        star * 25 / 10, star * 3 / 10));
    open(EVENT_OPEN_SOLDIER);
    const auto hp = [] {
        return std::vector{percent("C_Slider_HP"), percent("C_Slider_HP/C_ProgressBar_Star")};
    };
    // Level 1 has 2.5 bars, which is two stars at 20 percent each and half a bar. The main bar
    // already shows the next level, 2.8, so it stands at 80.
    EXPECT_THAT(hp(), ElementsAre(80, 40));
    EXPECT_EQ(percent("C_Slider_Attack"), 100);

    tap("C_Button_Upgrade");
    step(7);
    // This tap lands while the bars still run, 7 steps in, and must not change the selection.
    tapNow("C_Button_Solider2");
    EXPECT_FALSE(isShown("C_Panel_Unlock")) << "the list waits for the bars";
    step(20);
    // At level 2 the health is 2.8 and the next is 3.1. The preview passes the end of the bar, so
    // it stops at 100 while the stars stay at two.
    EXPECT_THAT(hp(), ElementsAre(100, 40));

    tap("C_Button_Upgrade");
    step(20);
    // Level 3 has 3.1 bars: a third star, and 10 percent of the next. It is the last level in the
    // table, so button and next level go.
    EXPECT_THAT(hp(), ElementsAre(10, 60));
    EXPECT_FALSE(isShown("C_Button_Upgrade"));
    EXPECT_FALSE(isShown("C_AtlasLabel_Level2"));
}

TEST_F(SoldierScreen, ARefusedLevelFreesTheButton)
{
    begin();
    set("level", 1);
    open(EVENT_OPEN_SOLDIER);
    tap("C_Button_Upgrade");
    // A player of level 1 cannot raise a soldier past level 1. The refusal must not leave the
    // screen waiting for bars that never run, so both the button and the list are tried
    // afterwards.
    EXPECT_THAT(tips(), Contains(TIP_LEVEL_CAP));
    EXPECT_TRUE(isTappable("C_Button_Upgrade"));
    pick(2);
    EXPECT_TRUE(isShown("C_Panel_Unlock"));
}

// The parameter is the answer that picks the variant; "0" is variant B.
class SoldierGuide : public SoldierScreen, public testing::WithParamInterface<const char*>
{};

TEST_P(SoldierGuide, LeadsToTheSecondSoldierEvenAfterChipsArrive)
{
    options.answers[8031] = GetParam();
    begin();
    open(EVENT_OPEN_SOLDIER);
    // The chips come after the screen was opened, so the guide has to work with a soldier who has
    // just become affordable.
    requests::addItem(ITEM_SOLDIER_CHIP, chipsFor(2));
    guide(GUIDE_MASK_05, 7);
    // Two taps of the finger lead to the unlocking of soldier 2.
    tapFinger();
    tapFinger();
    EXPECT_TRUE(requests::ownsSoldier(2));
    EXPECT_FALSE(hasFinger());
    close();
    step(20);
    EXPECT_THAT(messages(MSG_START_STORY), ElementsAre(GUIDE_ID_05));
}

INSTANTIATE_TEST_SUITE_P(Variants, SoldierGuide, testing::Values("255", "0"));

TEST_F(SoldierScreen, TheGuideTeachesLevellingUp)
{
    begin();
    open(EVENT_OPEN_SOLDIER);
    guide(GUIDE_MASK_13, 21);
    tapFinger();
    // The finger's tap buys a real level, from 1 to 2, and so completes the step.
    EXPECT_EQ(requests::soldierLevel(1), 2);
    EXPECT_TRUE(gameData().getGuideByMask(GUIDE_MASK_13));
    EXPECT_FALSE(hasFinger());
}

} // namespace
} // namespace ZQ_Game
