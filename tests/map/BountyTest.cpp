/*
 * Plays the bounty screen through taps and reads the result from its labels, images and tips. One
 * test raises the player's level and watches the difficulties unlock; the other uses up the day's
 * tries and moves the clock on.
 */
#include "Classes/Core/Utils/Tools.h"
#include "tests/map/CampaignTest.h"

namespace ZQ_Game {
namespace {

class BountyTest : public CampaignTest
{};

TEST_F(BountyTest, HarderBountiesOpenWithThePlayersLevel)
{
    startInMenus();
    for (const auto& [level, hardest] : {std::pair{29, 1}, {30, 2}, {49, 2}, {50, 3}}) {
        SCOPED_TRACE(level);
        set("level", level);
        open(EVENT_OPEN_BOUNTY);
        // A tap on a locked level leaves the selection where it was. At level 49 the first tap
        // moves it to 2 and the second does nothing, so the marker ends on the hardest open one.
        tap("C_Button_Level2");
        tap("C_Button_Level3");
        EXPECT_EQ(centre("C_Image_Sele").x, centre(fmt::format("C_Button_Level{}", hardest)).x);
        for (const int difficulty : {2, 3}) {
            EXPECT_EQ(isShown(fmt::format("C_Button_Level{}/C_Image_Lock", difficulty)),
                      difficulty > hardest);
            EXPECT_EQ(isShown(fmt::format("UI_Bounty/C_Image_Item{}", difficulty)), difficulty <= hardest);
        }
        tap("Button_9");
    }
}

TEST_F(BountyTest, TheDaysBountiesRunOutAndComeBack)
{
    startAtStage(19);
    set("level", 30);
    gameData().setBountyData();
    gameData().setBountyData();
    tap("C_Button_Reward");
    tap("C_Button_Combat");
    EXPECT_EQ(text("C_AtlasLabel_Time1"), "0");
    EXPECT_THAT(tips(), testing::ElementsAre(TIP_NO_CHALLENGE_LEFT));
    tap("Button_9");

    run("clock {}", Tools::SECONDS_PER_DAY);
    tap("C_Button_Reward");
    tap("C_Button_Level2");
    // Read before the tap, which leaves this screen.
    const int cost = std::stoi(text("UI_Bounty/C_AtlasLabel_Energy"));
    tap("C_Button_Combat");
    expectBattleToStart(GAME_TYPE_BOUNTY, FIRST_BOUNTY_STAGE + 1, cost);
}

} // namespace
} // namespace ZQ_Game
