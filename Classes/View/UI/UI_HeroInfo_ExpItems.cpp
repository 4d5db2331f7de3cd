/*
 * Turns potions into experience in a dialog, then runs the bar from the old state to the new.
 * Choosing a potion or count sets m_selectUseIndex, m_useTotal, m_useCount and m_useGain, which
 * useProps() spends. The hero has the experience before the run begins, so update() changes
 * nothing but the display. A nonzero m_actionLv marks a run in progress, and endExpAction() clears
 * it.
 */
#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "Classes/View/UI/UI_HeroInfo.h"
#include "engine/action/Actions.h"

#include <algorithm>
#include <array>

namespace ZQ_Game {
namespace {

constexpr std::string_view PANEL = "C_Panel_UseItem";
// In the order of the potion indexes, which count from 1; potionItem() needs the item ids to
// follow one another in the same order.
constexpr std::array POTION_EXP = {100, 500, 3000};
constexpr int POTIONS = POTION_EXP.size();
// A gain of 450 moves the bar by 9 a frame.
constexpr float RUN_FRAMES = 50;
constexpr int EFFECT_Z = 100;
constexpr int FULL = 100;

int potionItem(int index)
{
    return ITEM_EXP_SMALL + index - 1;
}

std::string potionCell(int index)
{
    return fmt::format("C_Image_Item{}", index);
}

std::int64_t expPerPotion(int index)
{
    // Index 0, for no choice, gives 0, which getDefultUseNum() tests before it divides.
    return index >= 1 && index <= POTIONS ? POTION_EXP[index - 1] : 0;
}

/// From that level to the next; 0 for a level that the table lacks.
int expOfLevel(int level)
{
    const auto* row = XMLReader::row<XmlInfo_LevelUpInfo>(level);
    return row ? row->getHero() : 0;
}

/// A hero can rise to the player's level and fill the bar there. This is the experience that takes.
std::int64_t roomForExp(const HeroDataInfo& hero)
{
    // A hero above the player's level can still fill the bar of its own level.
    const int cap = std::max(hero.getHeroLv(), gameData().getCurPlayerLv());
    // Example: a hero at level 3 with 50 experience, a player at level 4, and levels that take 200
    // and 300. The room is -50 + 200 + 300 = 450.
    std::int64_t room = -std::int64_t{hero.getHeroExp()};
    for (int level = hero.getHeroLv(); level <= cap && expOfLevel(level) > 0; ++level)
        room += expOfLevel(level);
    // Experience beyond a full bar at the cap would make the room negative.
    return std::max<std::int64_t>(room, 0);
}

int levelReached(const HeroDataInfo& hero, int gain)
{
    int level = hero.getHeroLv();
    std::int64_t exp = std::int64_t{hero.getHeroExp()} + gain;
    // Stops at the player's level even with a full bar. In the example above, a gain of 450 makes
    // 500; 200 go to reach level 4, and 300 stay there.
    while (level < gameData().getCurPlayerLv() && expOfLevel(level) > 0 && exp >= expOfLevel(level))
        exp -= expOfLevel(level++);
    return level;
}

} // namespace

void UI_HeroInfo::bindUsePropPanel()
{
    for (int index = 1; index <= POTIONS; ++index)
        bindTouchEventListener({PANEL, potionCell(index)}, [this, index] { chooseUseProp(index); });
    bindTouchEventListener("C_Button_CloseItem", [this] { showChildDialog(PANEL, false); });
    bindTouchEventListener("C_Button_Sure", [this] { useProps(); });
    for (const bool add : {true, false}) {
        bindHoldToRepeat(findWidget(add ? "C_Button_Plus" : "C_Button_Minus"), [this, add] {
            // Set before the call, because updateAutoUse() reads the direction from it.
            m_touchAdd = add;
            updateAutoUse();
        });
    }
}

void UI_HeroInfo::showUsePropToLvUp()
{
    const int firstOwned = setShowUsePropNumbers();
    if (firstOwned == 0) {
        showTip(TIP_NO_EXP_ITEM);
        return;
    }
    // Ends a run still in progress, which also enables the confirm button again.
    endExpAction();
    showChildDialog(PANEL, true);
    setWidgetScale({PANEL, "Image_12"}, 0);
    bindWdgAction({PANEL, "Image_12"},
                  act::sequence(act::scaleTo(0.2f, 1.1f), act::scaleTo(0.08f, 0.9f), act::scaleTo(0.08f, 1)));
    setImage("C_Image_HeroIcon", heroAvatarPicture(m_showHeroId));
    // Otherwise setShowUsePropType() would return early for the potion chosen last time and keep
    // its old stock.
    m_selectUseIndex = 0;
    chooseUseProp(firstOwned);
}

int UI_HeroInfo::setShowUsePropNumbers()
{
    int firstOwned = 0;
    // Counts down so that the smallest owned potion is left in firstOwned: with stocks of 0, 4 and
    // 2 the result is 2.
    for (int index = POTIONS; index >= 1; --index) {
        const int count = requests::itemCount(potionItem(index));
        setTextAtlas(findWidget({PANEL, potionCell(index)}), "C_AtlasLabel_Number", count);
        if (count > 0)
            firstOwned = index;
    }
    m_hasExpItem = firstOwned != 0;
    return firstOwned;
}

void UI_HeroInfo::setShowUsePropType(int index)
{
    if (index == m_selectUseIndex)
        return;
    m_selectUseIndex = index;
    m_useTotal = requests::itemCount(potionItem(index));
    const Widget* cell = findWidget({PANEL, potionCell(index)});
    if (Widget* mark = findWidget({PANEL, "C_Image_Select"}); mark && cell)
        mark->setPosition(cell->getPosition());
}

void UI_HeroInfo::recountUseProps()
{
    if (const Widget* panel = findWidget(PANEL); !panel || !panel->isVisible())
        return;
    setShowUsePropNumbers();
    // Zeroing the choice forces the stock of the same potion to be read again. The chosen count
    // stays as it is, so it can now exceed the stock, and useProps() checks it.
    setShowUsePropType(std::exchange(m_selectUseIndex, 0));
    showAvailability(*this, findWidget({PANEL, "C_Button_Plus"}), m_useCount < m_useTotal);
}

void UI_HeroInfo::chooseUseProp(int index)
{
    setShowUsePropType(index);
    m_useCount = getDefultUseNum();
    setShowUsePropInfo(m_useCount);
}

int UI_HeroInfo::getDefultUseNum() const
{
    const std::int64_t each = expPerPotion(m_selectUseIndex);
    if (!m_hero || each == 0)
        return 0;
    // Rounded up, so that the last potion fills the bar: a room of 450 and potions of 100 give
    // (450 + 99) / 100 = 5, or the stock if that is smaller.
    return std::min(m_useTotal, saturate((roomForExp(*m_hero) + each - 1) / each));
}

void UI_HeroInfo::setShowUsePropInfo(int count)
{
    if (!m_hero)
        return;
    const std::int64_t each = expPerPotion(m_selectUseIndex);
    const std::int64_t room = roomForExp(*m_hero);
    // Only a raise is refused. chooseUseProp() sets m_useCount to the same count beforehand, so
    // its call passes even when the room is used up.
    if (count > m_useCount && each * m_useCount >= room) {
        showTip(TIP_LEVEL_CAP);
        return;
    }
    m_useCount = count;
    // Five potions of 100 in a room of 450 count as 450; the other 50 are lost, and the label
    // below says so.
    m_useGain = saturate(std::min(each * count, room));
    // The potions would give more than the player's level lets the hero keep.
    setWidgetVisible({PANEL, "C_Label_Capped"}, each * count > room);

    Widget* panel = findWidget(PANEL);
    setTextAtlas(panel, "C_AtlasLabel_Num", count);
    showAvailability(*this, findWidget(panel, "C_Button_Minus"), count >= 1);
    // One more would be refused when the level cap already takes all the gain.
    showAvailability(*this, findWidget(panel, "C_Button_Plus"), count < m_useTotal && each * count < room);
    showAvailability(*this, findWidget(panel, "C_Button_Sure"),
                     m_hasExpItem && count >= 1 && count <= m_useTotal);
    setTextAtlas(panel, "C_AtlasLabel_Exp", m_useGain);
    setTextAtlas(panel, "C_AtlasLabel_Level1", m_hero->getHeroLv());
    setTextAtlas(panel, "C_AtlasLabel_Level2", levelReached(*m_hero, m_useGain));
    const int exp = m_hero->getHeroExp();
    const int needed = expOfLevel(m_hero->getHeroLv());
    showExpBars(exp, needed, barPercent(saturatingAdd(exp, m_useGain), needed));
}

void UI_HeroInfo::showExpBars(int exp, int needed, int previewPercent)
{
    setSliderPercent({PANEL, "C_Slider_Exp"}, barPercent(exp, needed));
    // Experience kept beyond a capped level shows as a full bar.
    setTextAtlasCustom({PANEL, "C_Slider_Exp"}, {DIGITAL_LABEL_NUM1}, std::min(exp, needed), needed);
    setSliderPercent({PANEL, "C_Slider_Exp2"}, previewPercent);
}

void UI_HeroInfo::updateAutoUse()
{
    // Checks the stock and zero only; the level cap is left to setShowUsePropInfo().
    if (m_touchAdd ? m_useCount < m_useTotal : m_useCount > 0)
        setShowUsePropInfo(m_useCount + (m_touchAdd ? 1 : -1));
}

void UI_HeroInfo::useProps()
{
    if (!m_hasExpItem || m_useCount < 1 || m_useCount > m_useTotal) {
        showTip(m_hasExpItem ? TIP_NOT_ENOUGH_ITEM : TIP_NO_EXP_ITEM);
        return;
    }
    // Keeps the old record for the comparison and the start of the run. This relies on
    // getShowHeroInfo() fetching another object, not this one changed in place.
    const RefPtr<HeroDataInfo> before = m_hero;
    if (!before || !requests::useItem(potionItem(m_selectUseIndex), m_useCount))
        return;
    // Granted only once the potions are spent. The calls that follow leave m_useGain alone, so the
    // step of the run can still be taken from it.
    requests::addHeroExp(m_showHeroId, m_useGain);
    getShowHeroInfo();
    recountUseProps();
    showAllHeroList(false);
    showHeroDataInfo();
    if (m_hero && m_hero->getHeroLv() > before->getHeroLv())
        playLevelUpEffect();

    m_actionAddExp = static_cast<float>(m_useGain) / RUN_FRAMES;
    m_actionExp = static_cast<float>(before->getHeroExp());
    m_actionLv = before->getHeroLv();
    // Keeps a second use from starting during the run; endExpAction() enables the button again.
    setWidgetTouchEnabled("C_Button_Sure", false);
    scheduleUpdate();
}

void UI_HeroInfo::playLevelUpEffect()
{
    // Made once and then hidden between uses. Without a holder the effect is left out, and the run
    // goes on.
    if (!m_levelUpEffect) {
        Widget* holder = findWidget("Image_65");
        if (!holder)
            return;
        m_levelUpEffect = AnimSprite::create(nullptr, ANIM_TYPE_EFFECT, EFFECT_HERO_LEVEL_UP);
        m_levelUpEffect->setLocalZOrder(EFFECT_Z);
        addNodeToWidget(holder, m_levelUpEffect);
    }
    m_levelUpEffect->setVisible(true);
    m_levelUpEffect->playAction();
}

void UI_HeroInfo::update(float /*dt*/)
{
    // Without a hero, a step or a table row the run could not reach its end.
    if (!m_hero || m_actionAddExp <= 0 || expOfLevel(m_actionLv) == 0) {
        endExpAction();
        return;
    }
    const int level = m_hero->getHeroLv();
    m_actionExp += m_actionAddExp;
    // One level a frame at most; what is left over carries on to the next. From 50 of 200 in steps
    // of 9, the 17th frame reaches 203 and goes on at level 4 with 3.
    if (const auto needed = static_cast<float>(expOfLevel(m_actionLv));
        m_actionExp >= needed && m_actionLv < level) {
        m_actionExp -= needed;
        ++m_actionLv;
    }
    // Both have to be reached, because the experience starts low again at each level: 60 at level
    // 3 is not yet the end for a hero at level 4 with 20.
    if (m_actionExp >= static_cast<float>(m_hero->getHeroExp()) && m_actionLv >= level) {
        endExpAction();
        return;
    }
    // The preview bar stays full while levels remain, then shows where the run will stop.
    showExpBars(static_cast<int>(m_actionExp), expOfLevel(m_actionLv),
                m_actionLv < level ? FULL : barPercent(m_hero->getHeroExp(), expOfLevel(level)));
}

void UI_HeroInfo::endExpAction()
{
    unscheduleUpdate();
    // Without a run there is nothing to reset, so callers need not check first.
    if (m_actionLv == 0)
        return;
    m_actionAddExp = m_actionExp = 0;
    // The count is zeroed before setShowUsePropInfo(0), which then redraws the dialog from the
    // hero's present state and sees no raise to refuse.
    m_actionLv = m_useCount = 0;
    setWidgetTouchEnabled("C_Button_Sure", true);
    setShowUsePropInfo(0);
    if (m_levelUpEffect)
        m_levelUpEffect->setVisible(false);
}

} // namespace ZQ_Game
