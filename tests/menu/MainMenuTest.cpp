/*
 * Checks the main menu: where its buttons lead, which are locked, and how its numbers, hints and
 * offers follow the player's state. Tests that need progress save it in an earlier run and start
 * again, so the menu is built from the saved stage; the others change values while it is open.
 * Screens are recognised by the names of their layers or panels.
 */
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Stage.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

class MainMenuTest : public GameTest
{
protected:
    void startAtStage(int stage)
    {
        // The stage is set in a run of its own, so the second start builds the menu from it
        // instead of updating one already shown.
        earlierRun([&] {
            startInMenus();
            set("stage", stage);
            return Json();
        });
        startInMenus();
    }
    void closeScreens() { BaseControl::running()->popLayerToTag(TAG_UI_MAIN, false); }
    static bool isDimmed(std::string_view path)
    {
        // A missing widget throws here and fails the test, where it might otherwise pass for one
        // that is not dimmed. Dimming is read from the red channel: full brightness is 255.
        return driver::findWidget(path).value().widget->getColor().r < 255;
    }
};

TEST_F(MainMenuTest, EveryButtonOpensItsScreen)
{
    // Far enough for all the buttons below to be unlocked.
    startAtStage(30);
    const std::pair<const char*, const char*> cases[] = {
        {"C_Button_Battle", "UI_Battle"},     {"C_Button_Draw", "UI_Summon"},
        {"C_Button_Equip", "UI_Equipment"},   {"C_Button_Shop", "UI_Store"},
        {"C_Button_Reward", "UI_Bounty"},     {"C_Button_Forever", "UI_BattleState"},
        {"C_Button_Hero", "UI_HeroInfo"},     {"C_Button_Mission", "UI_Task"},
        {"C_Button_Solider", "UI_Soldier"},   {"C_Button_PlayerInfo", "UI_PlayerInfo"},
        {"C_Image_Name", "UI_PlayerInfo"},    {"C_Button_Checkins", "UI_Checkins"},
        {"C_Button_Skin", "UI_ExchangeCode"}, {"C_Button_Activity", "UI_Draw"},
        {"C_Button_Bag", "UI_Backpack"},      {"C_Button_Gold", "C_Panel_2001"},
        {"C_Button_Vit", "C_Panel_2005"},     {"C_Button_NewPlayer", "C_Panel_2007"},
        {"C_Button_BuyGold", "C_Panel_2008"}, {"C_Button_BuyVit", "C_Panel_2005"}};
    for (const auto& [button, opened] : cases) {
        tap(button);
        // The second name is a layer for most buttons but a panel inside the offer popup for the
        // purchase buttons, so either match counts.
        EXPECT_TRUE(hasLayer(opened) || isShown(opened)) << button;
        // Without this the opened screen would cover the next button.
        closeScreens();
    }
}

TEST_F(MainMenuTest, AFeatureStaysLockedUntilItsStageIsPassed)
{
    startAtStage(12);
    EXPECT_FALSE(isDimmed("C_Button_Equip"));
    // Stage 12 is the one being played, not yet passed, so the shop that needs it is still locked.
    EXPECT_TRUE(isDimmed("C_Button_Shop"));
    tap("C_Button_Shop");
    // The tap adds a tip and no shop.
    EXPECT_THAT(layers(), ElementsAre("UI_Main", "UI_ResourceMod", "UI_DynamicTips"));
    EXPECT_EQ(image("C_Image_Tips"), "Tips_7026.png");
    EXPECT_EQ(text("UI_DynamicTips/C_AtlasLabel_Num"), "12");
}

TEST_F(MainMenuTest, TheHeaderTheBarAndTheDotsFollowThePlayer)
{
    startInMenus();
    // A new player is not offered the starter pack yet.
    EXPECT_FALSE(isShown("C_Button_NewPlayer"));
    set("level", 17);
    set("hero", 3);
    set("gold", 4321);
    set("vitality", 9);
    EXPECT_EQ(text("C_AtlasLabel_Level"), "17");
    EXPECT_EQ(image("C_Image_Hero"), "Hero_Img_Avatar_3.png");
    EXPECT_EQ(text("C_AtlasLabel_Gold"), "4321");
    EXPECT_EQ(text("C_AtlasLabel_Food1"), "9");

    EXPECT_FALSE(isShown("C_Button_Solider/C_Image_Hint"));
    requests::addItem(ITEM_SOLDIER_CHIP, 500);
    requests::unlockSoldier(2);
    // The menu was not reopened, so the hint has to react to the chips and the new soldier by
    // itself.
    EXPECT_TRUE(isShown("C_Button_Solider/C_Image_Hint"));
}

TEST_F(MainMenuTest, TheStarterPackAndTheDailyPurseAreOfferedUntilBought)
{
    startAtStage(6);
    for (const char* button : {"C_Button_NewPlayer", "C_Button_BuyGold"}) {
        tap(button);
        tap("C_Button_Buy");
        // Completes the purchase; the next button can be tapped after the popup has gone.
        answerPayment();
    }
    EXPECT_FALSE(isShown("C_Button_NewPlayer"));
    tap("C_Button_BuyGold");
    // The daily purse is used up, so the same button now offers the ordinary gold pack, panel 2001
    // instead of 2008.
    EXPECT_TRUE(isShown("C_Panel_2001"));
}

TEST_F(MainMenuTest, TheLevelUpShowsBothLevelsAndCloses)
{
    startInMenus();
    set("level", 6);
    // The message carries the old level, 4, while the new one, 6, is read from the player.
    postMessage(MSG_PLAYER_LEVEL_UP, 4);
    step(30);
    // The empty name stands for the player's own labels, C_AtlasLabel_1 and C_AtlasLabel_2; hero
    // and soldiers show the same two levels.
    for (const std::string who : {"", "Hero", "Solider"}) {
        EXPECT_EQ(text("C_AtlasLabel_" + who + "1"), "4");
        EXPECT_EQ(text("C_AtlasLabel_" + who + "2"), "6");
    }
    tap("UI_PlayerLvUp/C_Button_Close");
    step(15);
    EXPECT_THAT(layers(), ElementsAre("UI_Main", "UI_ResourceMod"));
}

} // namespace
