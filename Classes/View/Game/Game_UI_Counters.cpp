#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "Classes/View/Game/GameMainScene.h"
#include "Classes/View/Game/Game_UI.h"
#include "engine/action/Actions.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr float WARNING_SECONDS = 10;
constexpr Color WARNING_COLOR{255, 0, 0};
constexpr std::string_view CLOCK_PARTS[] = {"C_AtlasLabel_M", "C_AtlasLabel_S", "Image_37"};
constexpr float SWOLLEN = 1.5f;
constexpr float GOLD_SWELL_SECONDS = 0.2f;
/// Each frame, the gold counter makes up this part of what it lags.
constexpr int GOLD_CATCH_UP = 10;

Action* pulse(std::function<void()> atPeak = [] {})
{
    return act::sequence(act::scaleTo(0.3f, SWOLLEN), act::call(std::move(atPeak)), act::scaleTo(0.3f, 1));
}

std::string battleTitle()
{
    switch (gameData().getCurGameType()) {
    case GAME_TYPE_BOSS: return "Boss Battle";
    case GAME_TYPE_ENDLESS: return "Endless Battle";
    case GAME_TYPE_BOUNTY: return "Bounty";
    default: return fmt::format("Stage {}", gameData().getCurStageId());
    }
}

} // namespace

void Game_UI::stopBlinking(Widget* widget)
{
    widget->stopAllActions();
    widget->setOpacity(255);
}

void Game_UI::initHeading()
{
    setImage("C_Image_Hero", heroAvatarPicture(gameData().getSelectHeroId()));
    setText("C_Label_Stage", battleTitle());
    const GameMainScene* field = battle().getGameMainScene();
    if (const auto* place = field ? XMLReader::row<XmlInfo_SectionInfo>(field->getBgId()) : nullptr)
        setText("C_Label_Place", place->getName());
}

void Game_UI::initCounters()
{
    const PlatformModel& model = battle();
    if (PlatformModel::isEndless()) {
        for (const char* name : {"Image_TimeBG", "Image_37_0", "C_AtlasLabel_B1"})
            setWidgetVisible(name, false);
        setTextAtlas("C_AtlasLabel_B2", model.getMaxBuildingNum());
    } else {
        // The first building takes one off as it appears.
        m_buildingsLeft = model.countBuildings() + 1;
        setTextAtlas("C_AtlasLabel_B1", m_buildingsLeft);
        setTextAtlas("C_AtlasLabel_B2", model.countBuildings());
    }
    m_shownGold = model.getaddBattleGold();
    setWidgetVisible("Image_GoldBG", model.getIsGoldBattle());
    setTextAtlas("C_AtlasLabel_Gold", m_shownGold);
}

void Game_UI::noteNextTarget(bool boss)
{
    if (PlatformModel::isEndless()) {
        updateBattleBuindsNum();
    } else if (boss || updateBattleBuindsNum() > 0) {
        toAddBattleTime();
    } else {
        battle().setStarForGameEnd(m_clock);
        m_clock = 0;
    }
}

int Game_UI::updateBattleBuindsNum()
{
    if (PlatformModel::isEndless()) {
        bindWdgAction("C_AtlasLabel_B2", pulse([this] {
                          battle().setMaxBuildingNum(battle().getMaxBuildingNum() + 1);
                          setTextAtlas("C_AtlasLabel_B2", battle().getMaxBuildingNum());
                      }));
        return 1;
    }
    bindWdgAction("Image_37_0", pulse());
    bindWdgAction("C_AtlasLabel_B2", pulse());
    bindWdgAction("C_AtlasLabel_B1", pulse([this] { setTextAtlas("C_AtlasLabel_B1", m_buildingsLeft); }));
    return --m_buildingsLeft;
}

void Game_UI::toAddBattleTime()
{
    if (const XmlInfo_GameConfig* config = gameData().getGameConfigInfo())
        m_clock += static_cast<float>(config->getBattleBaseTime());
    // A story may hold the battle before its clock has ever run.
    showClock();
}

void Game_UI::updateBattleTime(float dt)
{
    if (PlatformModel::isEndless() || m_clock <= 0)
        return;
    m_clock -= dt * (1 + gameData().getGameRhythmDelta());
    if (m_clock > 0) {
        showClock();
        setClockWarning(m_clock < WARNING_SECONDS);
        return;
    }
    for (const std::string_view part : CLOCK_PARTS)
        stopBlinking(findWidget(part));
    postMessage(MSG_HERO_DOWN);
}

void Game_UI::showClock()
{
    const int seconds = static_cast<int>(m_clock);
    if (std::exchange(m_shownSeconds, seconds) == seconds)
        return;
    setTextAtlas("C_AtlasLabel_M", fmt::format("{:02}", seconds / 60));
    setTextAtlas("C_AtlasLabel_S", fmt::format("{:02}", seconds % 60));
}

void Game_UI::setClockWarning(bool on)
{
    if (std::exchange(m_clockWarning, on) == on)
        return;
    for (const std::string_view part : CLOCK_PARTS) {
        stopBlinking(findWidget(part));
        setWidgetColor(part, on ? WARNING_COLOR : TINT_NONE);
        if (on)
            bindWdgAction(part, act::forever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f))));
    }
}

void Game_UI::startGoldCount()
{
    if (std::exchange(m_countsGold, true))
        return;
    Widget* figure = findWidget("C_AtlasLabel_Gold");
    figure->stopAllActions();
    figure->setScale(1);
    figure->runAction(act::scaleTo(GOLD_SWELL_SECONDS, SWOLLEN));
}

void Game_UI::updateGoldCount()
{
    if (!m_countsGold)
        return;
    if (const int lag = battle().getaddBattleGold() - m_shownGold; lag > 0) {
        m_shownGold += std::max(1, lag / GOLD_CATCH_UP);
        setTextAtlas("C_AtlasLabel_Gold", m_shownGold);
    } else {
        m_countsGold = false;
        findWidget("C_AtlasLabel_Gold")->runAction(act::scaleTo(GOLD_SWELL_SECONDS, 1));
    }
}

} // namespace ZQ_Game
