/*
 * Drives the screen that prepares a battle by tapping its cells, then compares the saved squad
 * with what is drawn. The owned soldiers, the squad and a second hero are set up before the screen
 * opens; taps then move soldiers between squad and reserve, and one shared check reads the game
 * data, the squad cells and the reserve list together. The tests on starting a battle read the
 * tips in the order they came up, so a refusal stays in the list for later checks.
 */
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "tests/map/CampaignTest.h"

namespace ZQ_Game {
namespace {

using testing::ElementsAre;

class SquadTest : public CampaignTest
{
protected:
    void openWith(int soldiersOwned, const std::vector<int>& squad)
    {
        startInMenus();
        // Starts at 2 because soldier 1 is already owned, so openWith(1, ...) adds nobody.
        for (int soldier = 2; soldier <= soldiersOwned; ++soldier)
            requests::addSoldier(soldier);
        gameData().setSquad(squad);
        requests::addNewHero(4);
        open(EVENT_OPEN_BATTLE_INFO, 1);
    }

    /// Once the cells have come to rest, the screen shows the saved squad and the other soldiers.
    void expectShown(const std::vector<int>& squad, const std::vector<int>& reserve)
    {
        step(20);
        EXPECT_EQ(gameData().getSquad(), squad);
        for (int slot = 1; slot <= SQUAD_SLOTS; ++slot) {
            const std::string button = fmt::format("C_Button_Solider{}", slot);
            // The squad fills the slots from the first without gaps: with {3, 4, 6}, slots 1 to 3
            // are tappable and slot 4 shows its grey image.
            const bool filled = slot <= std::ssize(squad);
            EXPECT_EQ(isTappable(button), filled) << button;
            EXPECT_EQ(isShown(fmt::format("C_Image_Gray{}", slot)), !filled) << button;
            if (filled) {
                EXPECT_EQ(image(button + "/C_Image_Solider"),
                          fmt::format("Dolls_Img_Dolls_{}.png", squad[slot - 1]));
            }
        }
        std::vector<int> listed;
        for (int soldier = 1; soldier <= 9; ++soldier) {
            if (isTappable(fmt::format("Button_Reserve{}", soldier)))
                listed.push_back(soldier);
        }
        EXPECT_EQ(listed, reserve);
    }
};

TEST_F(SquadTest, SoldiersMoveInAndOutInOrder)
{
    openWith(3, {1});
    // Soldier 3 goes in before 2, yet the squad ends up as {1, 2, 3}: it is ordered by number, not
    // by when each was tapped.
    tap("Button_Reserve3");
    tap("Button_Reserve2");
    expectShown({1, 2, 3}, {});
    tap("C_Button_Solider1");
    expectShown({2, 3}, {1});
}

TEST_F(SquadTest, AFullSquadSwaps)
{
    openWith(6, {1, 2, 3, 4});
    // With no free slot, picking 5 changes nothing that is saved. Just 5 remains tappable in the
    // reserve until a tap on the list itself brings 6 back.
    tap("Button_Reserve5");
    expectShown({1, 2, 3, 4}, {5});
    tap("C_ScrollView_SoliderList");
    expectShown({1, 2, 3, 4}, {5, 6});

    tap("Button_Reserve6");
    // Completes the swap: 2 leaves and 6 joins at its sorted place, the last, not in the slot that
    // 2 had.
    tap("C_Button_Solider2");
    expectShown({1, 3, 4, 6}, {2, 5});
}

TEST_F(SquadTest, HastyTapsNeverCorruptTheSquad)
{
    openWith(6, {1, 2, 3, 4});
    auto* screen = BaseControl::running()->getChildByTag<BaseWidgetLayer>(TAG_UI_BATTLE_INFO);
    screen->setCanRepeatTouchMaxTime(0);
    tap("Button_Reserve6");
    // The first tap swaps 2 for 6, giving {1, 3, 4, 6}; the second removes 1. The last hits the
    // cell of a soldier already in the squad and must not add 6 twice.
    for (const char* cell : {"C_Button_Solider2", "C_Button_Solider1", "Button_Reserve6"})
        tapNow(cell);
    expectShown({3, 4, 6}, {1, 2, 5});
}

TEST_F(SquadTest, AnotherHeroTakesTheLead)
{
    openWith(1, {1});
    tap("Button_OtherHero4");
    step(20);
    EXPECT_EQ(player("hero"), 4);
    EXPECT_EQ(image("Image_Stage/C_Image_Hero"), "Hero_Img_Avatar_4.png");
    EXPECT_TRUE(isTappable("Button_OtherHero1"));
    EXPECT_FALSE(isShown("Button_OtherHero4"));
}

TEST_F(SquadTest, ABattleNeedsASoldierAndVitality)
{
    openWith(1, {});
    // The missing soldier is reported and no vitality is spent.
    tap("C_Button_Challenge");
    EXPECT_EQ(player("vitality"), 100);
    tap("Button_Reserve1");
    set("vitality", 5);
    tap("C_Button_Challenge");
    EXPECT_THAT(tips(), ElementsAre(TIP_NO_SOLDIER, TIP_NO_VITALITY));
    dismissGift();

    set("vitality", 6);
    expectBattleToStart(GAME_TYPE_NORMAL, 1, 6);
}

TEST_F(SquadTest, AnEmptySquadDoesNotLockTheLessonsBattle)
{
    openWith(1, {});
    // The guidance row that points at "C_Button_Challenge".
    constexpr int CHALLENGE_GUIDANCE = 4;
    run("message {} {}", int{MSG_START_GUIDE}, CHALLENGE_GUIDANCE);
    step(40);
    ASSERT_FALSE(state()["finger"].isNull());
    tap("C_Button_Challenge");
    EXPECT_THAT(tips(), ElementsAre(TIP_NO_SOLDIER));
    // Even a refused tap must end the guidance, or the player could not reach the reserve to pick
    // a soldier.
    EXPECT_TRUE(state()["finger"].isNull());
    tap("Button_Reserve1");
    expectBattleToStart(GAME_TYPE_NORMAL, 1, 6);
}

} // namespace
} // namespace ZQ_Game
