/*
 * Drives the hero screen from unlocking a hero to levels, stars and skills, and checks both the
 * widgets and the stored hero. Stock and player level are set first, as they decide which buttons
 * work and whether a price is shown. Changes made while the screen is open test that it follows
 * the model by itself. Animations and purchases take time, so several tests act before these have
 * ended and then check that the result still goes to the right hero.
 */
#include "Classes/Core/Utils/XMLReader.h"
#include "tests/heroes/ArmyTest.h"
#include "tools/driver/Stage.h"

namespace ZQ_Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class HeroScreen : public ArmyTest
{
protected:
    void pick(int id) { tap(fmt::format("C_ScrollView_HeroList/Hero{}", id)); }
    std::string shownName() const { return text("C_Panel_Right/C_Label_Name"); }

    /// Opens the potion dialog for a hero of level 3 who can rise to level 5, at 100 experience a level.
    void openPotions()
    {
        begin();
        std::string levels;
        for (int level = 1; level <= 10; ++level)
            levels += fmt::format(R"(<Row ID="{}" Player="50" Hero="100" HeroHP="100"/>)", level);
        // Ten plain rows replace the level table, so the sums in the tests are easy to follow.
        // This has to happen before experience is added, which is turned into levels by this
        // table.
        XMLReader::loadFromText<XmlInfo_LevelUpInfo>(levels);
        set("level", 5);
        // With 100 a level, 200 experience takes hero 1 from level 1 to 3. The player's level 5 is
        // the most he can reach.
        requests::addHeroExp(1, 200);
        requests::addItem(ITEM_EXP_SMALL, 10);
        requests::addItem(ITEM_EXP_LARGE, 2);
        open(EVENT_OPEN_HERO);
        tap("C_Button_Levelup2");
    }

    /// The count, its experience and the level that it reaches.
    std::vector<int> preview() const
    {
        return {number("C_Panel_UseItem/C_AtlasLabel_Num"), number("C_AtlasLabel_Exp"),
                number("C_AtlasLabel_Level2")};
    }
};

TEST_F(HeroScreen, AHeroIsUnlockedLevelledStarredAndTrainedForGood)
{
    earlierRun([&] {
        begin();
        // Exactly enough fragments for the unlocking and the first star, so that none may be left
        // at the end.
        requests::addItem(fragmentItemOf(3), requests::starFragments(0) + requests::starFragments(1));
        requests::addItem(ITEM_EXP_LARGE, 5);
        open(EVENT_OPEN_HERO);
        pick(3);
        EXPECT_FALSE(isShown("C_Image_RMB_A"));
        // Equipment stays closed for a hero who is not owned yet.
        EXPECT_FALSE(isTappable("C_Button_Equip"));
        tap("C_Button_Open");
        EXPECT_EQ(shownName(), "Brum");

        tap("C_Button_Strengthen");
        EXPECT_FALSE(isTappable("Image_Skill2/C_Button_Levelup3"));
        EXPECT_FALSE(isTappable("Image_Skill3/C_Button_Levelup3"));
        tap("C_Button_Levelup");
        tap("C_Button_Levelup2");
        tap("C_Button_Sure");
        tap("C_Button_CloseItem");
        // One large potion is enough to reach 10, the player's own level. That leaves 4 of the 5,
        // as checked after the restart.
        EXPECT_EQ(number("C_AtlasLabel_Lv1"), 10);
        tap("C_Button_Advanced");
        EXPECT_EQ(percent("C_ProgressBar_StarRight"), 40);

        tap("C_Button_Strengthen");
        // Read before the skills are raised, to compare with afterwards.
        const int damage = number("Image_Skill1/C_AtlasLabel_Attack");
        for (int skill = 1; skill <= HERO_SKILLS; ++skill)
            tap(fmt::format("Image_Skill{}/C_Button_Levelup3", skill));
        EXPECT_GT(number("Image_Skill1/C_AtlasLabel_Attack"), damage);
        EXPECT_FALSE(isShown("Image_Skill3/C_Image_Open"));
        return Json();
    });
    startInMenus();
    const HeroDataInfo* hero = requests::heroInfo(3);
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT((std::vector{hero->getHeroLv(), hero->getStarLv(), hero->getSkillLv1(), hero->getSkillLv2(),
                             hero->getSkillLv3()}),
                ElementsAre(10, 2, 2, 2, 1));
    EXPECT_EQ(requests::itemCount(fragmentItemOf(3)), 0);
    EXPECT_EQ(requests::itemCount(ITEM_EXP_LARGE), 4);
}

TEST_F(HeroScreen, TheHeroPaidForIsGrantedWhateverThePlayerDoes)
{
    chooseVariantB();
    begin();
    open(EVENT_OPEN_HERO);
    pick(3);
    EXPECT_FALSE(isShown("C_Image_RMB_A"));
    // The price is an optional, and an empty one never equals a number, so a charge without a
    // price fails here.
    EXPECT_EQ(number("C_Image_RMB_B/C_AtlasLabel_RMB"),
              Ht2pHp::getInstance()->getChargePrice(CHARGE_HERO_UNLOCK));
    tap("C_Button_Open");
    // Another stranger is shown when the payment for hero 3 is answered. Hero 3 must be granted,
    // and the selection must stay where the player put it.
    pick(2);
    answerPayment();
    EXPECT_THAT(requests::ownedHeroes(), ElementsAre(1, 3));
    EXPECT_EQ(shownName(), "Sela");

    tap("C_Button_Open");
    // Hero 2 is bought this time, and the screen is closed before the answer.
    close();
    answerPayment();
    EXPECT_THAT(requests::ownedHeroes(), testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(HeroScreen, FragmentsOfTheShownStrangerTakeThePriceAway)
{
    begin();
    open(EVENT_OPEN_HERO);
    pick(2);
    EXPECT_TRUE(isShown("C_Image_RMB_A"));
    // The fragments arrive with the screen already open, so it has to drop the price without being
    // opened again. Exactly the needed number fills the bar to 100.
    requests::addItem(fragmentItemOf(2), requests::starFragments(0));
    EXPECT_TRUE(isShown("C_Image_UnLock"));
    EXPECT_FALSE(isShown("C_Image_RMB_A"));
    EXPECT_EQ(percent("Hero2/C_Slider_Puzzle"), 100);
}

TEST_F(HeroScreen, ARebuildWhileTheListFillsMakesEachEntryOnce)
{
    begin();
    // The event is run directly because open() would wait 30 steps, by which time the list is
    // full. After 4 steps it must still be filling, or the test would prove nothing.
    run("event {} 9", int(EVENT_OPEN_HERO));
    step(4);
    EXPECT_LT(driver::findWidgets("C_ScrollView_HeroList/Image_Frame").size(), 10U);
    // A new hero rebuilds the half-filled list. If the first filling went on beside the second,
    // there would be more than 10 frames.
    requests::addNewHero(7);
    step(30);
    EXPECT_EQ(driver::findWidgets("C_ScrollView_HeroList/Image_Frame").size(), 10U);
    EXPECT_EQ(shownName(), "Pip");
    EXPECT_TRUE(isTappable("Hero9"));
}

TEST_F(HeroScreen, StarsWithoutFragmentsLeadToTheSummonOnceItIsOpen)
{
    begin();
    set("stage", 3);
    open(EVENT_OPEN_HERO);
    // At stage 3, stars and equipment are both still locked, and the third tap finds no potions.
    // The tips must come in the order of the taps.
    tap("C_Button_Advanced");
    tap("C_Button_Equip");
    tap("C_Button_Levelup2");
    EXPECT_THAT(tips(), ElementsAre(TIP_FEATURE_LOCKED, TIP_FEATURE_LOCKED, TIP_NO_EXP_ITEM));
    // The missing potions bring the potion gift's offer over the screen.
    ASSERT_TRUE(hasLayer("UI_Gift"));
    // The offer lies over the screen and has to go before the next tap.
    tap("UI_Gift/C_Button_Close");
    set("stage", 20);
    // The same button now leads to the summon, and the star level stays as it was.
    tap("C_Button_Advanced");
    EXPECT_TRUE(hasLayer("UI_Summon"));
    EXPECT_EQ(requests::heroInfo(1)->getStarLv(), 1);
}

TEST_F(HeroScreen, PotionsFillNoMoreThanTheBarOfThePlayersLevel)
{
    openPotions();
    // Three small potions give 300: 100 each for levels 4 and 5, and 100 more to fill the bar of
    // level 5. A fourth would have no room, so Plus answers with a tip.
    EXPECT_THAT(preview(), ElementsAre(3, 300, 5));
    EXPECT_FALSE(isShown("C_Label_Capped"));
    tap("C_Button_Plus");
    EXPECT_THAT(tips(), ElementsAre(TIP_LEVEL_CAP));
    tap("C_Button_Minus");
    tap("C_Button_Minus");
    EXPECT_THAT(preview(), ElementsAre(1, 100, 4));
    tap("C_Button_Minus");
    tap("C_Button_Minus");
    const auto drinkLooksAvailable = [] {
        return driver::findWidget("C_Button_Sure").value().widget->isBright();
    };
    // With nothing chosen the button looks dull but still takes the tap, so that a tip can say
    // why.
    EXPECT_FALSE(drinkLooksAvailable());
    tap("C_Button_Sure");
    EXPECT_THAT(tips(), Contains(TIP_NOT_ENOUGH_ITEM));
    tap("C_Image_Item3");
    EXPECT_THAT(preview(), ElementsAre(1, 300, 5));
    EXPECT_TRUE(isShown("C_Label_Capped")) << "a cask worth 3000 gives only 300";
    EXPECT_TRUE(drinkLooksAvailable());

    tap("C_Button_Sure");
    // The button is still held by the running bar after 40 steps, and is free 15 steps later.
    step(40);
    EXPECT_FALSE(isTappable("C_Button_Sure"));
    step(15);
    EXPECT_TRUE(isTappable("C_Button_Sure"));
    // The bar is full, so no potion is proposed any more.
    EXPECT_THAT(preview(), ElementsAre(0, 0, 5));
    EXPECT_EQ(number("C_Image_Item3/C_AtlasLabel_Number"), 1);

    // The full bar is spent as soon as the player's own level allows.
    tap("C_Button_CloseItem");
    set("level", 6);
    // Hero 1 stood at level 5 with a full bar of 100. Once the player is at level 6, opening the
    // dialog turns that into level 6 without another potion.
    tap("C_Button_Levelup2");
    EXPECT_EQ(number("C_AtlasLabel_Lv1"), 6);
    EXPECT_EQ(number("Hero1/C_AtlasLabel_Level"), 6);
}

TEST_F(HeroScreen, PickingAStrangerEndsTheBarsRun)
{
    openPotions();
    tap("C_Button_Sure");
    tap("C_Button_CloseItem");
    // The bar is still running for hero 1 when a hero who is not owned is picked. The 60 steps
    // outlast the run, which must not touch the new selection.
    pick(2);
    step(60);
    EXPECT_TRUE(isShown("C_Image_UnLock"));
    requests::addNewHero(2);
    tap("C_Button_Levelup2");
    step(20);
    EXPECT_TRUE(isTappable("C_Button_Sure"));
    // Hero 2 starts at level 1: four potions reach level 5 and a fifth fills its bar. A dialog
    // still held by the old run would fail here.
    EXPECT_THAT(preview(), ElementsAre(5, 500, 5));
}

// The parameter is the last hero owned: 1 leaves the player with the first hero alone, 4 adds a
// second.
class HeroGuide : public HeroScreen, public testing::WithParamInterface<int>
{};

TEST_P(HeroGuide, LeadsToThePotionsWithOneHeroOrTwo)
{
    const int lastOwned = GetParam();
    begin();
    requests::addNewHero(lastOwned);
    requests::addItem(ITEM_EXP_SMALL, 1);
    open(EVENT_OPEN_HERO);
    guide(GUIDE_MASK_11, 17);
    // With a second hero the guide needs one more tap before the potions are open.
    if (lastOwned != DEFAULT_HERO)
        tapFinger();
    tapFinger();
    EXPECT_FALSE(hasFinger());
    EXPECT_TRUE(gameData().getGuideByMask(GUIDE_MASK_11));
    tap("C_Button_Sure");
    // The single small potion must go to the last owned hero, and takes him from level 1 to 2.
    EXPECT_EQ(requests::heroInfo(lastOwned)->getHeroLv(), 2);
    tap("C_Button_CloseItem");
    close();
    // Closing the screen after the finished step starts the next part of the story.
    EXPECT_THAT(messages(MSG_START_STORY), ElementsAre(GUIDE_ID_12));
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroGuide, testing::Values(1, 4));

TEST_F(HeroScreen, TheGuideShowsTheSkills)
{
    begin();
    open(EVENT_OPEN_HERO);
    guide(GUIDE_MASK_17, 27);
    tapFinger();
    EXPECT_TRUE(isShown("C_Panel_Skill"));
    EXPECT_TRUE(gameData().getGuideByMask(GUIDE_MASK_17));
    EXPECT_FALSE(hasFinger());
}

} // namespace
} // namespace ZQ_Game
