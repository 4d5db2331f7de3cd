/*
 * Draws the soldier chosen in the barracks: figure, texts, chips, attributes and the two star
 * bars. SetSoldierInfo() changes the soldier, and setSoldierInfoForLevel() leads through
 * setSoldierAttribute() to setBtnState(), so the action button is updated last. Each draw also
 * stores in the bars the percentage of the next level, which runStarBar() later takes as its
 * target.
 */
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Soldier.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/HeroList.h"
#include "Classes/View/UI/UI_Soldier.h"
#include "engine/action/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Bar.h"

#include <algorithm>
#include <cmath>

namespace ZQ_Game {
namespace {

constexpr int FULL = 100;
/// Five stars and a full bar.
constexpr int STARS_WHEN_FULL = 6;
constexpr float PREVIEW_FADE_TIME = 0.8f;

// With 200 to a star, 450 leaves 50, which is 25 percent. From six stars' worth on, here 1200, the
// bar stays full instead of starting again. perStar must not be 0, which setShowSlider() checks.
int percentOfStar(int value, int perStar)
{
    return value / perStar >= STARS_WHEN_FULL ? FULL : value % perStar * FULL / perStar;
}

} // namespace

const XmlInfo_SoldierInfo* UI_Soldier::shownRow() const
{
    return XMLReader::row<XmlInfo_SoldierInfo>(m_nowShowId);
}

// A soldier without a level counts as level 1, so callers can pass level - 1 as the number of
// increments without going below 0.
int UI_Soldier::levelOf(int id)
{
    return std::max(1, requests::soldierLevel(id));
}

void UI_Soldier::SetSoldierInfo(int id)
{
    if (id == m_nowShowId)
        return;
    const Widget* button = listButton(id);
    if (Widget* mark = findWidget("C_ScrollView_Solider/C_Image_Select"); mark && button)
        mark->setPosition(button->getPosition());
    // Changed before the drawing steps, as they take the soldier from here.
    m_nowShowId = id;
    setSoldierAnim();
    setSoldierDesc();
    setSoldierInfoForLevel();
}

void UI_Soldier::setSoldierAnim()
{
    // The member is cleared as the node goes, so it keeps no dead pointer if no new figure is made
    // below.
    if (m_figure)
        std::exchange(m_figure, nullptr)->removeFromParent();
    Widget* holder = findWidget("Image_Spine/C_Image_Anim");
    if (Soldier* soldier = holder ? Soldier::create(m_nowShowId) : nullptr) {
        addNodeToWidget(holder, soldier, true, false);
        soldier->playLooping(ACTION_WAIT);
        m_figure = soldier;
    }
}

void UI_Soldier::setSoldierDesc()
{
    const XmlInfo_SoldierInfo* soldier = shownRow();
    if (!soldier)
        return;
    // Soldier 3 gets Dolls_Txt_Dolls_3.png when owned and Dolls_BtnTxt_Dolls_3.png otherwise.
    const char* lettering = m_upGradeState == STATE_OWNED ? "Txt" : "BtnTxt";
    setImage("Image_BaseInfo/C_Image_Name", fmt::format("Dolls_{}_Dolls_{}.png", lettering, m_nowShowId));
    setImage("Image_BaseInfo/C_Image_Desc", fmt::format("Dolls_Txt_Dolls_Desc_{}.png", m_nowShowId));
    setImage("C_Image_Skill", fmt::format("Dolls_Img_Skill_{}.png", soldier->getSkillID()));
    setTextAtlas("AtlasLabel_16", soldier->getOpenSkillLv());
    if (const auto* skill = XMLReader::row<XmlInfo_SmSkill>(soldier->getSkillID())) {
        setText("C_Label_SkillName", skill->getName());
        setText("C_Label_SkilllDesc", skill->getDesc());
    }
}

void UI_Soldier::setSoldierInfoForLevel()
{
    const XmlInfo_SoldierInfo* soldier = shownRow();
    if (!soldier)
        return;
    const bool owned = m_upGradeState == STATE_OWNED;
    setWidgetVisible("C_Panel_Unlock", !owned);
    setWidgetVisible("Label_Advice", owned);
    setSoldierAttribute();
    if (owned)
        return;
    const int chips = getSoldierPuzzleNum();
    setTextAtlas("C_AtlasLabel_Chip1", chips);
    setTextAtlas("C_AtlasLabel_Chip2", soldier->getOpen());
    setSliderPercent("C_Slider_Chip", barPercent(chips, soldier->getOpen()));
}

void UI_Soldier::setSoldierAttribute()
{
    const XmlInfo_SoldierInfo* soldier = shownRow();
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    if (!soldier || !config)
        return;
    const int level = levelOf(m_nowShowId);
    const int hp = grownBy(soldier->getBlood(), soldier->getBloodIncrement(), level - 1);
    const int attack = grownBy(soldier->getAttack(), soldier->getAttackIncrement(), level - 1);
    Widget* info = findWidget("C_Image_LevelUpInfo");
    setTextAtlas(info, "C_AtlasLabel_Level", level);
    setTextAtlas(info, "C_AtlasLabel_Energy",
                 grownBy(soldier->getEnergy(), soldier->getEnergyIncrement(), level - 1));
    setTextAtlas(info, "C_AtlasLabel_HP", hp);
    setTextAtlas(info, "C_AtlasLabel_Attack", attack);

    const bool grows = level < soldier->getMaxLevel();
    setWidgetVisible(info, "Panel_Next", grows);
    // The fields ending in 2 take the increments themselves, apart from the level: at level 4 with
    // 12 more hit points per level they read 5 and 12.
    setTextAtlas(info, "C_AtlasLabel_Level2", saturatingAdd(level, 1));
    setTextAtlas(info, "C_AtlasLabel_Energy2", soldier->getEnergyIncrement());
    setTextAtlas(info, "C_AtlasLabel_HP2", soldier->getBloodIncrement());
    setTextAtlas(info, "C_AtlasLabel_Attack2", soldier->getAttackIncrement());
    // At the top level the increment is 0, so the slider matches the timer and does not blink.
    setShowSlider(m_hpBar, hp, config->getSoliderHPMax(), grows ? soldier->getBloodIncrement() : 0);
    setShowSlider(m_attackBar, attack, config->getSoliderAtkMax(), grows ? soldier->getAttackIncrement() : 0);
    setBtnState();
}

// Gives a bar with both pointers set or an empty one with neither. The methods below rely on that
// and test just one of them.
UI_Soldier::StarBar UI_Soldier::makeStarBar(std::string_view sliderName)
{
    Widget* slider = findWidget(sliderName);
    ProgressTimer* timer = ProgressTimer::create("Com_Img_Slider_Yellow.png", ProgressTimer::Type::Bar);
    if (!slider || !timer)
        return {};
    addNodeToWidget(slider, timer);
    // Only the preview blinks, not the timer and the stars on it.
    slider->setCascadeOpacityEnabled(false);
    return {slider, timer};
}

// Stops a run in progress together with its closing call. That call is what clears m_lvUping, so
// this must not be reached while a level-up runs its bars.
void UI_Soldier::setShowSlider(StarBar& bar, int value, int perStar, int increment)
{
    if (!bar.slider || !log::check(perStar > 0))
        return;
    const int percent = percentOfStar(value, perStar);
    bar.nextPercent = percentOfStar(saturatingAdd(value, increment), perStar);
    bar.timer->stopAllActions();
    bar.timer->setPercentage(static_cast<float>(percent));
    // With 200 to a star, 380 and 40 more give 90 now and 10 next. The next level passes a star,
    // so the preview fills the bar instead of falling behind the timer.
    setSliderPercent(bar.slider, bar.nextPercent < percent ? FULL : bar.nextPercent);
    setLoadingBarPercent({bar.slider, "C_ProgressBar_Star"}, starPercent(value / perStar));

    bar.slider->stopAllActions();
    // A fade stopped halfway would leave the slider partly transparent.
    bar.slider->setOpacity(255);
    if (increment != 0)
        bar.slider->runAction(
            act::forever(act::sequence(act::fadeOut(PREVIEW_FADE_TIME), act::fadeIn(PREVIEW_FADE_TIME))));
}

void UI_Soldier::runStarBar(const StarBar& bar, float seconds, std::function<void()> onEnd)
{
    // onEnd has to run even without a bar, or m_lvUping would stay set.
    if (!bar.timer) {
        onEnd();
        return;
    }
    const float from = std::trunc(bar.timer->getPercentage());
    const auto to = static_cast<float>(bar.nextPercent);
    std::vector<Action*> steps;
    if (from > to) {
        // The time is shared out by distance, so both legs move at one speed: from 90 to 10 they
        // cover 10 each, and each gets half of the seconds.
        const float toStar = seconds * (FULL - from) / std::max(1.f, FULL - from + to);
        steps = {act::progressTo(toStar, FULL), act::call([this, bar] {
                     bar.timer->setPercentage(0);
                     setSliderPercent(bar.slider, bar.nextPercent);
                     if (auto* stars = findWidget<ui::Bar>(bar.slider, "C_ProgressBar_Star"))
                         stars->setPercent(stars->getPercent() + starPercent(1));
                 })};
        seconds -= toStar;
    }
    steps.push_back(act::progressTo(seconds, to));
    steps.push_back(act::call(std::move(onEnd)));
    bar.timer->stopAllActions();
    bar.timer->runAction(act::sequence(steps));
}

} // namespace ZQ_Game
