/*
 * Shows how a battle ended and sends the player on to the next screen. onInitFinish() picks the
 * win or the lose panel. On a win, InitShowUi() fills in stars, figures and items and sets the
 * experience bar back to its state before the battle, from where update() runs it forward.
 * rewindBar() must succeed before showBar() may run, as it sets the level's experience that
 * showBar() divides by. While m_closeLocked is set, leaveStage() ignores taps; the end of the win
 * animation clears it.
 */
#include "Classes/View/Game/Game_Settlement.h"

#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "engine/action/Actions.h"
#include "engine/ui/Bar.h"

#include <algorithm>
#include <cmath>

namespace ZQ_Game {
namespace {

constexpr std::string_view RETREAT_TITLE = "Retreat";

constexpr int ITEM_SLOTS = 4;
// The figures and the bar share this duration, so they finish counting at about the same time.
constexpr float COUNT_SECONDS = 1;
constexpr DigitStyle FIGURES{DIGITAL_LABEL_NUM2};
constexpr int LEVEL_UP_Z = 100;

/// The steps of the guide that a win may open, and that play on the main screen.
constexpr GameGuideMask MAIN_SCREEN_STEPS[] = {GUIDE_MASK_04, GUIDE_MASK_06, GUIDE_MASK_13,
                                               GUIDE_MASK_14, GUIDE_MASK_16, GUIDE_MASK_17,
                                               GUIDE_MASK_18, GUIDE_MASK_20, GUIDE_MASK_21};

eEnterUIParam screenOf(eGameType type)
{
    switch (type) {
    case GAME_TYPE_ENDLESS: return ENTER_UI_ENDLESS;
    case GAME_TYPE_BOUNTY: return ENTER_UI_BOUNTY;
    default: return ENTER_UI_BATTLE_MAP;
    }
}

/// 0 when there is no such level.
int expOfLevel(int level)
{
    const auto* row = XMLReader::row<XmlInfo_LevelUpInfo>(level);
    return row ? row->getHero() : 0;
}

} // namespace

void Game_Settlement::onInitFinish()
{
    setIsIngnoreKeyBack(true);
    // Any parameter other than 0 means a win.
    m_won = getExtInitParam() != 0;
    setWidgetVisible("C_Panel_Win", m_won);
    setWidgetVisible("C_Panel_Lose", !m_won);
    bindLeaving();
    removeButtonGuide();
    if (m_won)
        showWin();
    else
        playActionByName("AnimationLose");
}

void Game_Settlement::bindLeaving()
{
    // Only a normal stage closes through leaveStage(), with its lock and its look at the guide.
    // The other types send the event at once, with the screen that belongs to them.
    const eGameType type = gameData().getCurGameType();
    if (type == GAME_TYPE_NORMAL)
        bindTouchEventListener("C_Button_Close", [this] { leaveStage(); });
    else
        bindWdgTouchEvent("C_Button_Close", EVENT_LEAVE_BATTLE, screenOf(type));
    bindWdgTouchEvent("C_Button_Close2", EVENT_LEAVE_BATTLE, screenOf(type));
    bindWdgTouchEvent("C_Panel_Lose/C_Button_Hero", EVENT_LEAVE_BATTLE, ENTER_UI_HERO);
    // The smithy keeps the lock that the main menu and the hero screen put on it.
    showAvailability(*this, findWidget("C_Panel_Lose/C_Button_Equip"), gameData().isFeatureOpen(GUIDE_ID_14));
    bindTouchEventListener("C_Panel_Lose/C_Button_Equip", [this] {
        if (checkFeatureOpen(GUIDE_ID_14))
            sendEvent(EVENT_LEAVE_BATTLE, ENTER_UI_EQUIPMENT);
    });
    bindWdgTouchEvent("C_Panel_Lose/C_Button_Solider", EVENT_LEAVE_BATTLE, ENTER_UI_SOLDIER);
}

void Game_Settlement::showRetreat()
{
    setText("C_Panel_Lose/C_Label_Title", RETREAT_TITLE);
}

void Game_Settlement::leaveStage()
{
    if (m_closeLocked)
        return;
    // A due step changes the destination only after a win; a loss leads back to the map in any
    // case.
    const bool storyIsDue = std::any_of(std::begin(MAIN_SCREEN_STEPS), std::end(MAIN_SCREEN_STEPS),
                                        [](GameGuideMask step) { return gameData().storyToMainUI(step); });
    sendEvent(EVENT_LEAVE_BATTLE, m_won && storyIsDue ? ENTER_UI_MAIN : ENTER_UI_BATTLE_MAP);
}

void Game_Settlement::showWin()
{
    InitShowUi();
    playActionByName("AnimationWin", [this] {
        bindWdgAction("C_Button_Close/Image_15",
                      act::forever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f))));
        m_closeLocked = false;
    });

    GameData& player = gameData();
    // The first win on stage 1 marks three steps of the guide together. The first of them serves
    // as the test, so later wins there leave the guide alone.
    if (player.getCurStageId() == 1 && !player.getGuideByMask(GUIDE_MASK_01)) {
        for (const GameGuideMask step : {GUIDE_MASK_01, GUIDE_MASK_02, GUIDE_MASK_03})
            player.setGuidedByMask(step);
    }
}

void Game_Settlement::InitShowUi()
{
    const PlatformModel& model = battle();
    for (int star = 1; star <= PlatformModel::MAX_STARS; ++star)
        setWidgetVisible(fmt::format("C_Panel_Win/C_Image_Star{}", star),
                         static_cast<int>(model.getgameStar()) >= star);
    setImage("C_Image_Tobrel", heroAvatarPicture(gameData().getSelectHeroId()));
    const HeroDataInfo* hero = requests::heroInfo(gameData().getSelectHeroId());
    m_bar = findWidget<ui::Slider>("C_Slider_Exp");
    if (!hero || !m_bar)
        return;
    setTextAtlas("C_AtlasLabel_Lv", hero->getHeroLv());
    // Both figures start at 0 and stay there when the stage has no row. The gain is then 0 too,
    // and the bar stands still.
    setTextAtlasCustom("Image_Exp", FIGURES, 0, {}, TEXT_LAYOUT_RIGHT);
    setTextAtlasCustom("Image_Coins", FIGURES, 0, {}, TEXT_LAYOUT_RIGHT);

    const XmlInfo_BattleInfo* stage = model.getCurBattleXmlInfo();
    const int gain = stage ? stage->getHeroEXP() : 0;
    if (stage) {
        setTextAtlasCustomRunEffect("Image_Exp", gain, COUNT_SECONDS);
        setTextAtlasCustomRunEffect("Image_Coins", model.getGoldForWin(), COUNT_SECONDS);
    }
    // When the rewind fails there is no valid level to draw, so the bar, the items and the
    // level-up effect are all left out.
    if (!rewindBar(hero->getHeroLv(), hero->getHeroExp(), gain))
        return;
    showBar();
    if (gain > 0)
        scheduleUpdate();
    InitShowGetItems();
    // The updates have not run yet, so m_shownLevel is still the level before the battle. A lower
    // one than the record's means that this win raised the hero.
    if (m_shownLevel < hero->getHeroLv())
        showLevelUp();
}

/// The hero's record holds the gain already, so the bar starts that far back.
bool Game_Settlement::rewindBar(int level, int exp, int gain)
{
    m_expGain = static_cast<float>(gain);
    m_expRate = m_expGain / COUNT_SECONDS;
    exp -= gain;
    // Each turn goes back one level and adds what that level takes. At level 5 with 30 points
    // after a gain of 100, the rest is -70; if level 4 takes 120, the bar starts at level 4 with
    // 50. A level without a row ends the search, which could otherwise go on below the first
    // level.
    while (exp < 0) {
        if (expOfLevel(--level) <= 0)
            return false;
        exp += expOfLevel(level);
    }
    m_shownLevel = level;
    m_shownExp = static_cast<float>(exp);
    m_levelExp = expOfLevel(level);
    return m_levelExp > 0;
}

void Game_Settlement::showBar()
{
    // The percentage is cut to a whole number, so the bar looks full only when the level's
    // experience is reached.
    m_bar->setPercent(std::trunc(m_shownExp * 100 / static_cast<float>(m_levelExp)));
    // At the player's level the bar stops full, whatever the hero keeps beyond it.
    setTextAtlasCustom(m_bar, FIGURES, std::min(static_cast<int>(m_shownExp), m_levelExp), m_levelExp);
}

void Game_Settlement::update(float dt)
{
    float gain = m_expRate * dt;
    m_expAdded += gain;
    // Whole points beyond the gain are taken back in the last frame. With a gain of 80 and frames
    // of 0.125 seconds, each adds 10; the eighth reaches 80, which is not yet more, and the ninth
    // gets 90, takes back 10, adds nothing and stops.
    if (m_expAdded > m_expGain) {
        gain -= std::trunc(m_expAdded - m_expGain);
        unscheduleUpdate();
    }
    m_shownExp += gain;
    // The surplus carries over into the next level: 150 points where 120 are needed leave 30. One
    // frame passes at most one level, and a hero at the player's level passes none.
    if (m_shownExp >= static_cast<float>(m_levelExp) && m_shownLevel < gameData().getCurPlayerLv()) {
        m_shownExp -= static_cast<float>(m_levelExp);
        m_levelExp = expOfLevel(++m_shownLevel);
    }
    showBar();
}

void Game_Settlement::InitShowGetItems()
{
    const std::vector<int>& ids = battle().getGetItemsIDForWin();
    const std::vector<int>& counts = battle().getGetItemsNumForWin();
    for (int slot = 0; slot < ITEM_SLOTS; ++slot) {
        Widget* cell = findWidget(fmt::format("Image_bg{}", slot + 1));
        // The index is tested before either list is read, and `counts` needs an entry for each id.
        // A slot past the end, or an item without a row, hides its cell and gets no tip.
        const bool filled =
            slot < std::ssize(ids) && showItem(*this, cell, ids[slot], counts[slot], "C_Image_Item");
        setWidgetVisible(cell, filled);
        if (filled)
            bindItemTip(*this, cell, ids[slot]);
    }
}

void Game_Settlement::showLevelUp()
{
    Widget* portrait = findWidget("Image_27");
    if (!portrait)
        return;
    AnimSprite* effect = AnimSprite::create(nullptr, ANIM_TYPE_EFFECT, EFFECT_HERO_LEVEL_UP);
    // The effect starts 10 above the middle of the portrait's upper edge, and as its child it
    // moves along with it.
    effect->setPosition(portrait->getContentSize().at({0.5f, 1}) + Vec2(0, 10));
    portrait->addChild(effect, LEVEL_UP_Z);
    effect->playAction();
}

} // namespace ZQ_Game
