/*
 * Opens the player's profile from the main menu and checks renaming, the sound switches, leaving
 * the game and linking a WeChat account. Values are read both from the widgets and from the game
 * data, since a change made here has to reach the model and the main menu behind the dialog as
 * well.
 */
#include "Classes/Core/TipId.h"
#include "protocol/Messages.h"
#include "tests/account/AccountTest.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

class ProfileTest : public AccountTest
{};

TEST_F(ProfileTest, RenamingTakesSevenCharactersAndNoForbiddenWord)
{
    startInMenus();
    openProfile();
    type("C_Button_Modify", "Wrennable");
    // The nine letters of Wrennable are cut to seven, and both screens show the result.
    EXPECT_EQ(text("UI_PlayerInfo/C_Label_Name"), "Wrennab");
    EXPECT_EQ(text("UI_Main/C_Label_Name"), "Wrennab");

    // Seven characters long, so it is not cut, and the forbidden word is found in the middle of
    // it.
    type("C_Button_Modify", "xadminx");
    EXPECT_THAT(tips(), Contains(TIP_SENSITIVE_NAME));
    EXPECT_EQ(gameData().getUserName(), "Wrennab");

    type("C_Button_Modify", "Pip");
    EXPECT_EQ(gameData().getUserName(), "Pip");
}

TEST_F(ProfileTest, ItShowsThePlayerAndSwitchesTheSounds)
{
    startInMenus();
    set("level", 2);
    set("exp", 3);
    openProfile();
    EXPECT_EQ(text("UI_PlayerInfo/C_AtlasLabel_Level"), "2");
    EXPECT_EQ(text("AtlasLabel_49"), "3");
    EXPECT_EQ(text("AtlasLabel_58"), std::to_string(gameData().getPlayerLvUpNeedExp()));
    EXPECT_EQ(text("C_AtlasLabel_PlayerID"), "1");
    // This test does not call offerWeChat(), so there is neither a button for linking nor a mark
    // of a linked account.
    EXPECT_FALSE(isShown("C_Button_BindQQ") || isShown("Image_BindQQWX"));

    tap("C_Button_On");
    EXPECT_FALSE(gameData().getMusicOpen());
    EXPECT_EQ(image("C_Button_On"), "Information_Img_Off.png");
    EXPECT_EQ(image("C_Button_On1"), "Information_Img_On.png");
    tap("C_Button_On1");
    EXPECT_FALSE(gameData().getSoundEffectOpen());
    EXPECT_EQ(image("C_Button_On1"), "Information_Img_Off.png");

    tap("C_Button_About");
    // The open panel keeps touches from the exit button below it, so it has to be closed first.
    EXPECT_FALSE(isTappable("C_Button_Exit"));
    tap("C_Panel_About/C_Button_Close");
    tap("C_Button_Exit");
    EXPECT_THAT(sentToHost(JNI_MSG_EXIT_DIALOG), SizeIs(1));
}

TEST_F(ProfileTest, VariantBOffersAGiftBeforeItLetsThePlayerGo)
{
    options.answers[JNI_MSG_AB_VALUE] = "0";
    startInMenus();
    openProfile();
    tap("C_Button_Exit");
    EXPECT_TRUE(hasLayer("UI_Gift"));
    // The gift comes in place of the host's exit dialog, not on top of it.
    EXPECT_THAT(sentToHost(JNI_MSG_EXIT_DIALOG), IsEmpty());
}

TEST_F(ProfileTest, LinkingRefreshesItWithoutASecondNameBox)
{
    offerWeChat();
    startInMenus();
    openProfile();
    tap("C_Button_BindQQ");
    EXPECT_THAT(sentToHost(JNI_MSG_WX_LOGIN), SizeIs(1));
    authorise("refused", 1);
    EXPECT_EQ(requestsSent(proto::BIND_USER), 0);

    authorise("mira");
    EXPECT_FALSE(isShown("C_Button_BindQQ"));
    EXPECT_TRUE(isShown("Image_BindQQWX"));
    EXPECT_EQ(text("UI_PlayerInfo/C_Label_Name"), "Hero1");
    // Linking fills the profile anew, and a second name box would show as a second child of this
    // button.
    EXPECT_EQ(driver::findWidgets("C_Button_Modify").at(0).widget->getChildrenCount(), 1);
}

} // namespace
