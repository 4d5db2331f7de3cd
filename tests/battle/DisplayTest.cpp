/*
 * Drives the battle screen, the pause dialog and the settlement by touches and events, and checks
 * what the widgets then show. A test enters a stage through the fixture, moves the game on by
 * frames, and compares widgets with the battle behind them. Forty-five frames make a second of
 * play, so most waits are sums of 45 with a few frames of slack on either side of the moment under
 * test.
 */
#include "Classes/Control/Context.h"
#include "Classes/Core/TipId.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/Pools/DropGoldPool.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Game/Game_Settlement.h"
#include "engine/scene/Director.h"
#include "tests/battle/BattleFixture.h"
#include "tools/driver/Stage.h"

namespace ZQ_Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Display : BattleFixture
{
    // Takes the first match; at() throws when the path finds nothing, so a wrong path fails the
    // test there.
    static Widget& widget(std::string_view path) { return *driver::findWidgets(path).at(0).widget; }

    // Call it once Game_Settlement is up, as the child is dereferenced without a check.
    static Game_Settlement& settlement()
    {
        return *Director::instance().getRunningScene()->getChildByTag<Game_Settlement>(TAG_GAME_SETTLEMENT);
    }
};

TEST_F(Display, ASoldierCostsEnergyAndThenCoolsDown)
{
    enter(6);
    const sBattleSoldierInfo& soldier = battle().getSoldierInfo(DEFAULT_SOLDIER);
    EXPECT_TRUE(isShown("C_Button_Solider2/C_Image_Lock"));
    tap("C_Button_Solider2");

    // Brings the energy to 3 below the cost, whatever has built up so far: at a cost of 20 with 5
    // in hand it adds 12, which leaves 17.
    hero().addEnergy(static_cast<float>(soldier.energy) - 3 - hero().getCurEnergy());
    tapNow("C_Button_Solider1");
    EXPECT_THAT(units("soldier"), ElementsAre());
    EXPECT_EQ(widget("C_Button_Solider1/C_Image_Solider").getOpacity(), 155);
    EXPECT_FALSE(widget("C_Button_Solider1").isBright()) << "what the energy does not cover looks it";
    EXPECT_EQ(widget("C_Button_Solider1/C_AtlasLabel_Energy").getColor(), TINT_COST_UNMET);
    stepUntil([&] { return isShown("C_Slider_Energy/C_Image_Hint"); }, 10);

    // Long enough for the missing 3 points to grow back, yet short enough that less than 5 is left
    // after paying.
    step(30);
    EXPECT_EQ(widget("C_Button_Solider1/C_Image_Solider").getOpacity(), 255);
    EXPECT_TRUE(widget("C_Button_Solider1").isBright());
    EXPECT_EQ(widget("C_Button_Solider1/C_AtlasLabel_Energy").getColor(), TINT_NONE);
    tapNow("C_Button_Solider1");
    EXPECT_EQ(units("soldier").size(), 1U);
    EXPECT_LT(hero().getCurEnergy(), 5);
    // Brackets the cooldown, which is counted in frames: the button is still blocked 3 frames
    // before countDown and free by one frame after it.
    step(soldier.countDown - 3);
    EXPECT_FALSE(isTappable("C_Button_Solider1"));
    step(4);
    EXPECT_TRUE(isTappable("C_Button_Solider1"));
}

TEST_F(Display, TheHeroWalksWhileAButtonIsHeldAndCastsForMana)
{
    enter(6);
    step(30);
    run("press C_Button_MoveForward");
    step(10);
    // The walk has to end here: the ten frames that follow would otherwise carry the hero past
    // 280.
    run("release");
    step(10);
    EXPECT_EQ(hero().getPositionX(), 280);

    // The top-up has to stop at the maximum, because the next check reads the skill's cost as the
    // gap between maximum and current mana. The tolerance of 0.5 leaves room for what grows back
    // meanwhile.
    hero().addMana(1000);
    tapNow("C_Button_Skill1");
    EXPECT_NEAR(hero().getMaxMana() - hero().getCurMana(), hero().getSkillSlot(Hero::FIRST_SKILL).mana, 0.5);
    EXPECT_FALSE(isTappable("C_Button_Skill1"));
    EXPECT_FALSE(isTappable("C_Button_Skill3"));
    hero().addMana(-1000);
    // The cooldown is over by now but the mana is drained, so the tap casts nothing: the button
    // stays tappable and the hint appears instead.
    step(46);
    tapNow("C_Button_Skill1");
    EXPECT_TRUE(isTappable("C_Button_Skill1"));
    stepUntil([&] { return isShown("C_Slider_Mana/C_Image_Hint"); }, 10);
}

TEST_F(Display, TheClockWarnsRunsOutAndIsWoundByARevive)
{
    enter(6, R"(BuildingID="1")", R"(<Row ID="1" EnemyDispatch="0"/>)");
    // That is 45 * 50 - 5 = 2245 frames, just before the last ten seconds begin. Ten frames later
    // the limit is crossed and the digits lose their green.
    step(45 * (BASE_SECONDS - 10) - 5);
    EXPECT_EQ(clockText(), "00:10");
    EXPECT_EQ(widget("C_AtlasLabel_S").getColor().g, 255);
    step(10);
    EXPECT_EQ(widget("C_AtlasLabel_S").getColor().g, 0);

    waitFor("C_Panel_FH");
    tap("C_Panel_FH/C_Button_Sure");
    answerPayment();
    step(5);
    // The revive winds the clock back to the full 60 seconds, and the five frames since have
    // already begun the next second.
    EXPECT_EQ(clockText(), "00:59");
    EXPECT_EQ(widget("C_AtlasLabel_S").getColor().g, 255);
}

TEST_F(Display, TheReviveOfferGivesUpAfterSixSeconds)
{
    enter(6);
    fellHero();
    // Six seconds are 270 frames: at 267 the offer still stands and reads 0, at 271 the battle is
    // lost.
    step(6 * 45 - 3);
    EXPECT_EQ(text("C_AtlasLabel_Time"), "0");
    step(4);
    EXPECT_EQ(battleState(), PLATFORM_STATE_LOST);
    EXPECT_FALSE(isShown("C_Panel_FH"));
}

TEST_F(Display, TheSuperSkillBlinksInDangerAndIsBoughtDuringAPause)
{
    enter(6);
    step(30);
    EXPECT_EQ(widget("C_Button_Max").getOpacity(), 255);
    battle().generateMonster(1, {420, 210}, false);
    step(10);
    EXPECT_LT(widget("C_Button_Max").getOpacity(), 255);

    tap("C_Button_Max");
    EXPECT_TRUE(hasLayer("Game_Pause"));
    // An answer of 0 buys nothing, so the battle goes on without new soldiers. The answer of 1
    // below brings eight and clears the field of monsters.
    answerPayment(0);
    EXPECT_TRUE(battle().isRunning());
    EXPECT_THAT(units("soldier"), ElementsAre());

    tap("C_Button_Max");
    answerPayment(1);
    EXPECT_FALSE(hasLayer("Game_Pause"));
    EXPECT_EQ(units("soldier").size(), 8U);
    EXPECT_THAT(units("monster"), ElementsAre());
    EXPECT_FALSE(isTappable("C_Button_Max"));
}

TEST_F(Display, ThePauseDialogSwitchesAllSoundAndRetreats)
{
    enter(6);
    // With the effects alone switched off, the first tap must silence both. Flipping each setting
    // by itself would turn the effects back on.
    gameData().setSoundEffectOpen(false);
    tap("C_Button_Pause");
    EXPECT_EQ(image("C_Button_soundopen"), "Pause_Btn_Music_1.png");
    tap("C_Button_soundopen");
    EXPECT_FALSE(gameData().getMusicOpen() || gameData().getSoundEffectOpen());
    EXPECT_EQ(image("C_Button_soundopen"), "Pause_Btn_Music_0.png");
    tap("C_Button_soundopen");
    EXPECT_TRUE(gameData().getMusicOpen() && gameData().getSoundEffectOpen());

    tap("C_Button_exit");
    awaitSettlement();
    // A retreat leaves the stage's vitality with the player: 50 + 6 = 56.
    EXPECT_EQ(player("vitality"), 50 + STAGE_VITALITY);
    leave("C_Button_Solider");
    EXPECT_THAT(layers(), Contains("UI_Soldier"));
}

TEST_F(Display, TheDefeatScreenKeepsTheSmithysLockAndNamesARetreat)
{
    // Ends a battle by retreat or by defeat and tells whether the smithy's button is bright. It
    // stays on the settlement, so the caller can read the title and must then leave.
    const auto lose = [&](bool retreat) {
        enter(6);
        if (retreat)
            run("event {}", int(EVENT_QUIT_BATTLE));
        else
            run("message {} {}", int(MSG_BATTLE_OVER), int(PLATFORM_STATE_LOST));
        awaitSettlement();
        return widget("C_Panel_Lose/C_Button_Equip").isBright();
    };
    EXPECT_FALSE(lose(true));
    EXPECT_EQ(text("C_Panel_Lose/C_Label_Title"), "Retreat");
    tap("Game_Settlement/C_Button_Equip");
    step(5);
    EXPECT_THAT(tips(), Contains(TIP_FEATURE_LOCKED));
    EXPECT_EQ(Context::currentState(), CTX_STATE_BATTLE);
    leave("C_Button_Solider");

    set("stage", gameData().getBattleIDForOpen(GUIDE_ID_14) + 1);
    // The player now stands one stage past the one that opens the feature, so the same button is
    // lit and leads on.
    EXPECT_TRUE(lose(false));
    EXPECT_EQ(text("C_Panel_Lose/C_Label_Title"), "Defeat");
    leave("C_Button_Equip");
    EXPECT_THAT(layers(), Contains("UI_Equipment"));
}

TEST_F(Display, TheGoldCounterCatchesUpWithTheCoins)
{
    enter(3001, R"(BuildingID="4")");
    battle().callDropGold(3, {500, 210}, PlatformModel::GOLD_SHARE);
    battle().callDropGold(1, {500, 210}, 200);
    step(100);
    // The coins are still on their way. Once they land, the three shares add 9 to the 200.
    EXPECT_EQ(text("C_AtlasLabel_Gold"), "0");
    step(100);
    EXPECT_EQ(text("C_AtlasLabel_Gold"), "209");
}

TEST_F(Display, ACoinHoldsStillThroughAPauseAndThenFliesOn)
{
    enter(3001, R"(BuildingID="4")", NO_WAVES);
    battle().callDropGold(1, {500, 210}, 40);
    const IObject& coin = *DropGoldPool::getInstance()->getBusyList().front();
    step(20);
    run("event {}", int(EVENT_PAUSE));
    step();
    const Vec2 held = coin.getPosition();
    // Longer than the whole flight, which ends within 180 unpaused frames, so a coin that ignored
    // the pause would have landed.
    step(300);
    EXPECT_EQ(coin.getPosition(), held);
    EXPECT_EQ(battle().getaddBattleGold(), 0);

    run("event {}", int(EVENT_RESUME));
    step(10);
    EXPECT_NE(coin.getPosition(), held);
    step(150);
    EXPECT_EQ(battle().getaddBattleGold(), 40);
}

TEST_F(Display, TheSettlementFillsTheBarAcrossALevelAndShowsFourItems)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_LevelUpInfo>(R"(<Row ID="1" Hero="100" HeroHP="400"/>
        <Row ID="2" Hero="200" HeroHP="400"/> <Row ID="20" Player="999"/>)");
    // With the 120 from the win this makes 150: level 1 takes 100, and 50 remain in level 2.
    requests::addHeroExp(DEFAULT_HERO, 30);
    // Five kinds drop but four are shown, so the fourth place holds item 13 with its count of 4.
    enter(6, R"(BuildingID="1" HeroEXP="120" DropItemID="3,11,12,13,4" DropItemCount="1,2,3,4,5")");
    destroyTarget();
    waitFor("Game_Settlement");
    EXPECT_EQ(settlement().getShowLv(), 1);
    EXPECT_NEAR(settlement().getShowExp(), 30, 3);

    step(30);
    tapNow("Game_Settlement/C_Button_Close");
    step(40);
    ASSERT_EQ(Context::currentState(), CTX_STATE_BATTLE)
        << "there is no leaving before the stars have landed";
    EXPECT_EQ(settlement().getShowLv(), 2);
    EXPECT_EQ(static_cast<int>(settlement().getShowExp()), 50);
    EXPECT_EQ(text("C_AtlasLabel_Lv"), "2");
    EXPECT_TRUE(isShown("C_Image_Star3"));
    EXPECT_EQ(image("Image_bg4/C_Image_Item"), "Image_Item_13.png");
    EXPECT_EQ(text("Image_bg4/C_AtlasLabel_Num"), "4");

    run("press Image_bg2");
    step();
    EXPECT_NE(settlement().getChildByTag(TAG_ITEM_TIP_POPUP), nullptr);
    run("release");
    step();
    EXPECT_EQ(settlement().getChildByTag(TAG_ITEM_TIP_POPUP), nullptr);
}

TEST_F(Display, AtThePlayersLevelTheSettlementsBarStopsFull)
{
    prepare();
    set("level", 1);
    // The hero may not outgrow the player's level 1, so the 150 points stay there although the
    // level asks for 100.
    XMLReader::loadFromText<XmlInfo_LevelUpInfo>(R"(<Row ID="1" Hero="100" HeroHP="400" Player="999"/>
        <Row ID="2" Hero="200" HeroHP="400" Player="999"/>)");
    requests::addHeroExp(DEFAULT_HERO, 30);
    enter(6, R"(BuildingID="1" HeroEXP="120")");
    destroyTarget();
    waitFor("Game_Settlement");
    step(70);
    EXPECT_EQ(settlement().getShowLv(), 1);
    EXPECT_NEAR(settlement().getShowExp(), 150, 3) << "the hero keeps what its level cannot hold";
    const TextAtlasCustom* label = nullptr;
    // Keeps the first child of that type and passes over the rest.
    for (Node* child : widget("C_Slider_Exp").getChildren())
        label = label ? label : dynamic_cast<const TextAtlasCustom*>(child);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getBarCurrent(), 100) << "never past the bar's maximum";
    EXPECT_EQ(label->getValue(), 100);
}

TEST_F(Display, AWinThatOpensALessonLeadsToTheMainScreen)
{
    prepare();
    set("guide", GUIDE_MASK_04 - 1);
    // The guide stands just short of the lesson that this stage opens, so closing the settlement
    // must not lead back to the stage list.
    enter(gameData().getBattleIDForOpen(GUIDE_ID_04));
    destroyTarget();
    awaitSettlement();
    leave("C_Button_Close");
    EXPECT_FALSE(hasLayer("UI_Battle"));
}

} // namespace
} // namespace ZQ_Game
