#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "Classes/View/Game/Game_UI.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Digits.h"

#include <cmath>

namespace ZQ_Game {
namespace {

constexpr int TIMER_Z = 3;
constexpr int SKILL_COOL_DOWN_FRAMES = 45;
constexpr int UNAFFORDABLE_OPACITY = 155;
constexpr Color SILHOUETTE{0, 0, 0};
constexpr Color GREYED{166, 166, 166};
/// Until this stage is passed, a finger points at the first soldier whenever it can be called.
constexpr int LAST_COACHED_STAGE = 3;

float secondsOf(int frames)
{
    return static_cast<float>(frames) * Director::instance().getFrameInterval();
}

float hastened(float seconds)
{
    const float rhythm = gameData().getGameRhythmDelta();
    log::check(std::abs(rhythm) < 1);
    return seconds * (1 - rhythm);
}

void showAffordable(Widget* picture, bool affordable, Color otherwise)
{
    picture->setOpacity(affordable ? 255 : UNAFFORDABLE_OPACITY);
    picture->setColor(affordable ? TINT_NONE : otherwise);
}

} // namespace

void Game_UI::CoolingButton::coolDown(float seconds, std::function<void()> onReady) const
{
    button->setTouchEnabled(false);
    timer->stopAllActions();
    timer->setPercentage(100);
    timer->setVisible(true);
    const auto ready = [target = button, onReady = std::move(onReady)] {
        target->setTouchEnabled(true);
        if (onReady)
            onReady();
    };
    timer->runAction(act::sequence(act::progressFromTo(seconds, 100, 0), act::hide(), act::call(ready)));
}

bool Game_UI::Meter::show(int value)
{
    if (std::exchange(shown, value) == value)
        return false;
    const int percent = maximum > 0 ? value * 100 / maximum : 0;
    figure->setNumber(value);
    bar->setPercent(static_cast<float>(percent));
    return true;
}

void Game_UI::Meter::flashAlarm() const
{
    alarm->stopAllActions();
    alarm->setVisible(false);
    alarm->runAction(act::blink(0.8f, 3));
}

Game_UI::CoolingButton Game_UI::makeCoolingButton(std::string_view name, std::string_view picture,
                                                  std::string_view timer)
{
    Widget* button = findWidget(name);
    const CoolingButton made{button, findWidget(button, picture), ProgressTimer::create(timer)};
    made.timer->setReversed(true);
    made.timer->setPercentage(100);
    made.timer->setVisible(false);
    made.timer->setPosition(button->getContentSize().center());
    button->addChild(made.timer, TIMER_Z);
    return made;
}

Game_UI::Meter Game_UI::makeMeter(std::string_view name, int maximum)
{
    auto* bar = findWidget<ui::Gauge>(name);
    setTextAtlas(bar, "C_AtlasLabel_Energy2", maximum);
    return {bar, findWidget<ui::Digits>(bar, "C_AtlasLabel_Energy1"), findWidget(bar, "C_Image_Hint"),
            maximum};
}

void Game_UI::initSquad()
{
    const std::vector<int>& ids = battle().getCurBattleSoldierIds();
    for (int slot = 0; slot < SQUAD_SLOTS; ++slot) {
        const std::string name = fmt::format("C_Button_Solider{}", slot + 1);
        Widget* button = findWidget(name);
        const bool taken = slot < std::ssize(ids);
        for (const char* part : {"C_Image_Solider", "C_Image_Info", "C_Image_Type"})
            setWidgetVisible(button, part, taken);
        setWidgetVisible(button, "C_Image_Lock", !taken);
        if (!taken)
            continue;

        const sBattleSoldierInfo& soldier = battle().getSoldierInfo(ids[slot]);
        setImage(button, "C_Image_Type", fmt::format("Com_Img_SoliderType{}.png", soldier.type));
        setImage(button, "C_Image_Solider", soldierPicture(ids[slot]));
        setTextAtlas(button, "C_AtlasLabel_Level", soldier.level);
        setTextAtlas(button, "C_AtlasLabel_Energy", soldier.energy);
        m_squad.push_back({makeCoolingButton(name, "C_Image_Solider", CARD_TIMER), soldier.energy,
                           secondsOf(soldier.countDown)});
        button->setTouchHandler([this, slot](Widget*, ui::TouchPhase phase) {
            if (phase == ui::TouchPhase::Ended)
                createSoldier(slot);
        });
    }
    m_energy = makeMeter("C_Slider_Energy", m_hero->getMaxEnergy());
    updateEnergy();
}

void Game_UI::updateEnergy()
{
    if (!m_energy.show(static_cast<int>(m_hero->getCurEnergy())))
        return;
    bool anyAffordable = false;
    for (const SquadCard& card : m_squad) {
        showAffordable(card.picture, m_energy.shown >= card.cost, SILHOUETTE);
        showAvailability(*this, card.button, m_energy.shown >= card.cost, "C_AtlasLabel_Energy");
        anyAffordable |= m_energy.shown >= card.cost;
    }
    if (anyAffordable && !m_soldierCalled && isRunning() && getRunningGuide() != GUIDE_CALL_SOLDIER &&
        gameData().getNotPassLevelId() <= LAST_COACHED_STAGE && m_squad[0].button->isTouchEnabled())
        setShowGuidance(GUIDE_CALL_SOLDIER);
}

void Game_UI::createSoldier(int slot)
{
    if (slot < 0 || slot >= std::ssize(m_squad))
        return;
    const bool endsLesson = getRunningGuide() > 0 && gameData().getIntoStory() &&
                            battle().getPlatformState() == PLATFORM_STATE_PAUSED;
    if (!battle().isRunning() && !endsLesson)
        return;
    const int cost = m_squad[slot].cost;
    if (m_hero->getCurEnergy() < static_cast<float>(cost)) {
        m_energy.flashAlarm();
        // Nothing regenerates while the lesson holds the battle, so a squad that leads with a dearer soldier
        // would hold it for good: the tap still ends the lesson, and the battle goes on.
        if (endsLesson) {
            sendEvent(EVENT_RESUME);
            finishSquadGuide();
        }
        return;
    }
    if (endsLesson)
        sendEvent(EVENT_RESUME);
    if (getRunningGuide() > 0)
        finishSquadGuide();

    m_soldierCalled = true;
    showCreateSoldierCD(slot);
    sendEvent(EVENT_CALL_SOLDIER, slot, Bool::create(false));
    sendEvent(EVENT_USE_ENERGY, cost);
}

void Game_UI::finishSquadGuide()
{
    const int step = getRunningGuide();
    closeStory();
    gameData().removeStoryAndGuide(step);
    if (step == GUIDE_CALL_SOLDIER)
        removeButtonGuide();
    setRunningGuide(0);
}

void Game_UI::showCreateSoldierCD(int slot)
{
    m_squad[slot].coolDown(hastened(m_squad[slot].seconds));
}

void Game_UI::initSkills()
{
    const auto* row = XMLReader::row<XmlInfo_HeroInfo>(gameData().getSelectHeroId());
    m_firstSkill = initSkill(Hero::FIRST_SKILL, row ? row->getSkill1() : 0);
    m_thirdSkill = initSkill(Hero::THIRD_SKILL, row ? row->getSkill3() : 0);
    m_mana = makeMeter("C_Slider_Mana", m_hero->getMaxMana());
    updateMana();
}

Game_UI::CoolingButton Game_UI::initSkill(int which, int skillId)
{
    const CoolingButton made = makeCoolingButton(fmt::format("C_Button_Skill{}", which), "C_Image_Skill",
                                                 "Combat_Btn_Portrait_Normal_1.png");
    const Hero::SkillSlot& skill = m_hero->getSkillSlot(which);
    const bool learnt = which == Hero::FIRST_SKILL || skill.mana > 0;
    setImage(made.picture, fmt::format("Skill_Img_{}.png", skillId));
    setTextAtlas(made.button, "C_AtlasLabel_Energy", skill.mana);
    setTextAtlas(made.button, "C_AtlasLabel_Level", skill.level);
    setWidgetVisible(made.button, "Image_Cost", learnt);
    setWidgetVisible(made.button, "Image_Level", learnt);
    setWidgetVisible(made.button, "C_Image_Lock", !learnt);
    bindTouchEventListener(made.button, [this, which] { useSkill(which); });
    made.button->setTouchEnabled(learnt);
    return made;
}

void Game_UI::updateMana()
{
    if (!m_mana.show(static_cast<int>(m_hero->getCurMana())))
        return;
    const bool firstAffordable = m_mana.shown >= m_hero->getSkillSlot(Hero::FIRST_SKILL).mana;
    showAffordable(m_firstSkill.picture, firstAffordable, GREYED);
    const Hero::SkillSlot& third = m_hero->getSkillSlot(Hero::THIRD_SKILL);
    showAffordable(m_thirdSkill.picture, third.level > 0 && m_mana.shown >= third.mana, GREYED);
}

void Game_UI::updateSkillFinger()
{
    if (!m_skillFinger)
        return;
    const bool points = !m_skillCast && getRunningGuide() != GUIDE_CALL_SOLDIER &&
                        m_mana.shown >= m_hero->getSkillSlot(Hero::FIRST_SKILL).mana &&
                        m_firstSkill.button->isTouchEnabled();
    if (m_skillFinger->isVisible() != points) {
        m_skillFinger->setVisible(points);
        m_skillFinger->playAction();
    }
}

void Game_UI::useSkill(int which)
{
    if (!battle().isRunning())
        return;
    const bool first = which == Hero::FIRST_SKILL;
    const Hero::SkillSlot& skill = m_hero->getSkillSlot(which);
    const bool known = first || (which == Hero::THIRD_SKILL && skill.level > 0);
    if (!known || m_hero->getCurMana() < static_cast<float>(skill.mana)) {
        m_mana.flashAlarm();
        return;
    }
    m_skillCast |= first;
    (first ? m_firstSkill : m_thirdSkill).coolDown(hastened(secondsOf(SKILL_COOL_DOWN_FRAMES)));
    sendEvent(EVENT_USE_SKILL, which);
    sendEvent(EVENT_USE_MANA, skill.mana);
}

} // namespace ZQ_Game
