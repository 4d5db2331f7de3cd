/*
 * Plays waves as monsters walking across the preview. startPreview resets the state, and from then
 * on each frame releases a few waiting monsters, moves those on show and counts down to the next
 * wave. ShowMonsterEffect only appends to m_pendingWaves, so a wave that is still being released
 * finishes before the next one starts.
 */
#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Monster.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/WaveGroup.h"
#include "Classes/View/UI/UI_SetLevelMonster.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr int MOST_MONSTERS_A_FRAME = 4;
/// Monsters start this far beyond the preview's right edge at most, and this far up.
constexpr int START_SPREAD = 500;
constexpr int LANE_HEIGHT = 150;

} // namespace

void UI_SetLevelMonster::startPreview(bool allWaves)
{
    m_preview->removeAllChildren();
    m_pendingWaves.clear();
    m_previewsAll = allWaves;
    m_nextPreviewRow = allWaves ? 0 : NO_ROW;
    // A count of 1 drops to 0 at the next countdown, so the first wave is due at once.
    m_framesToNextWave = 1;
}

void UI_SetLevelMonster::update(float dt)
{
    releaseMonsters();
    // The loop runs over a copy that holds references, so it stays valid even if a move takes a
    // monster out of the preview.
    for (const RefPtr<Node>& child : m_preview->copyChildren()) {
        if (auto* monster = dynamic_cast<Monster*>(child.get()))
            monster->MonsterMove(dt);
    }
    updateAppearMonsterCD();
}

void UI_SetLevelMonster::updateAppearMonsterCD()
{
    // 0 means idle and is not counted down further. A single preview, or the last wave of a full
    // one, leaves the count there.
    if (m_framesToNextWave < 1 || --m_framesToNextWave > 0)
        return;
    ShowMonsterEffect(m_previewsAll ? m_nextPreviewRow : m_selectedRow);
    if (m_previewsAll && m_nextPreviewRow + 1 < rowCount()) {
        // A start of 300 and a reduction of 50 give waits of 300, 250 and 200, and a minimum of
        // 220 raises the last to 220. The fields accept free numbers, so the product is made in 64
        // bits and then limited to an int.
        const int shortened =
            saturate(GetStarInterval() - std::int64_t{m_nextPreviewRow} * GetReduceInterval());
        // With no frames to wait, the next wave would never come.
        m_framesToNextWave = std::max({shortened, GetMinInterval(), 1});
        ++m_nextPreviewRow;
    }
}

void UI_SetLevelMonster::ShowMonsterEffect(int row)
{
    // With nothing selected, a single preview passes NO_ROW and gets all waves joined by '#',
    // hence the split.
    for (const std::string& wave : Tools::splitStringByChar(GetSelectWaveStringValue(row), '#')) {
        if (const std::vector<int> monsters = WaveGroup::monstersOf(wave); !monsters.empty())
            m_pendingWaves.emplace_back(monsters.begin(), monsters.end());
    }
}

void UI_SetLevelMonster::releaseMonsters()
{
    if (m_pendingWaves.empty())
        return;
    std::deque<int>& wave = m_pendingWaves.front();
    // The batch size is random, and the loop ends early when the wave runs out.
    for (int count = Tools::getRandom(1, MOST_MONSTERS_A_FRAME); count > 0 && !wave.empty(); --count) {
        addPreviewMonster(wave.front());
        wave.pop_front();
    }
    if (wave.empty())
        m_pendingWaves.pop_front();
}

void UI_SetLevelMonster::addPreviewMonster(int signedId)
{
    // The file may name a monster that the table lacks.
    const int id = std::abs(signedId);
    // The sign only marks a big monster: -12 creates monster 12 and enlarges it below.
    Monster* monster = id < BOSS_ID_BASE ? Monster::create(id) : nullptr;
    if (!monster)
        return;
    monster->setPosition(GetRandMonsterPos());
    monster->setIsCanMove(true);
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    if (signedId < 0 && log::check(config != nullptr))
        monster->setScale(static_cast<float>(config->getBigMonsterScaleTimes()) / 100);
    // Monsters lower down get the higher order: y 0 gives 150, and y 150 gives 0.
    m_preview->addChild(monster, LANE_HEIGHT - static_cast<int>(monster->getPosition().y));
}

Vec2 UI_SetLevelMonster::GetRandMonsterPos() const
{
    const float x = m_preview->getContentSize().width + static_cast<float>(Tools::getRandom(0, START_SPREAD));
    return {x, static_cast<float>(Tools::getRandom(0, LANE_HEIGHT))};
}

} // namespace ZQ_Game
