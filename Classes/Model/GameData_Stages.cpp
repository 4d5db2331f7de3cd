/*
 * Answers questions about stages: the chapter to show first, the bosses and monsters a battle can
 * bring, and how many objects are now in it. The battle queries depend on m_gameType and
 * m_stageId, so both must be set beforehand. A normal stage leads through its schedule rows to
 * wave texts, whose groups are merged into two parallel lists; endless mode takes its monsters
 * straight from the monster table.
 */
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/WaveFile.h"
#include "Classes/Model/WaveGroup.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SoldierPool.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

/// Higher ids of the monster table are bosses.
constexpr int LAST_MONSTER_ID = 1000;
constexpr int ENDLESS_MONSTERS_READY = 4;

/// Keeps the largest count of each monster, in order of first appearance.
void noteMonsters(const XmlInfo_AppearMInfo& schedule, std::vector<int>& ids, std::vector<int>& counts)
{
    for (const std::string& wave : Tools::splitStringByChar(schedule.getEnemyDispatch(), '#')) {
        for (const WaveGroup& group : WaveGroup::parse(wave)) {
            const int id = group.monsterId;
            const int count = group.normal + group.big;
            if (id <= 0)
                continue;
            const auto index = std::find(ids.begin(), ids.end(), id) - ids.begin();
            if (index == std::ssize(ids)) {
                ids.push_back(id);
                counts.push_back(0);
            }
            // Takes the largest group instead of a sum: groups of 3 and 5 give 5. Later schedules
            // of the stage are merged into the same lists.
            counts[index] = std::max(counts[index], count);
        }
    }
}

} // namespace

bool GameData::isPlayBattleFull() const
{
    return !XMLReader::row<XmlInfo_BattleInfo>(getNotPassLevelId() + 1);
}

int GameData::getDefaultSelectChapterId() const
{
    // While step 19 is open and not done, the first chapter is chosen whatever the progress.
    if (!getGuideByMask(GUIDE_MASK_19) && isFeatureOpen(GUIDE_ID_19))
        return 0;
    const int stage = getNotPassLevelId() - (isPlayBattleFull() ? 1 : 0);
    // Chapters count from 0, and the - 1 keeps the last stage of a chapter from dividing to the
    // next index.
    if (stage <= LAST_NORMAL_STAGE)
        return (stage - 1) / STAGES_PER_CHAPTER;
    return stage <= LAST_BOSS_STAGE ? stage - FIRST_BOSS_STAGE : stage;
}

bool GameData::isBossBattle(int stageId) const
{
    const auto* stage = XMLReader::row<XmlInfo_BattleInfo>(stageId);
    return stage &&
           std::any_of(stage->getBossID().begin(), stage->getBossID().end(), [](int id) { return id != 0; });
}

std::vector<int> GameData::getAppearBossIdListForBattle() const
{
    std::vector<int> ids;
    const auto* stage = XMLReader::row<XmlInfo_BattleInfo>(m_stageId);
    if (m_gameType == GAME_TYPE_ENDLESS || !stage)
        return ids;
    for (const int id : stage->getBossID()) {
        // Keeps the table's order and lists a boss once even if it fills several places.
        if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

std::vector<int> GameData::getAppearMonsterIdListForBattle(std::vector<int>& counts) const
{
    std::vector<int> ids;
    counts.clear();
    if (m_gameType == GAME_TYPE_ENDLESS) {
        for (const XmlInfo_MonsterInfo* monster : XMLReader::rows<XmlInfo_MonsterInfo>()) {
            if (monster->getID() <= LAST_MONSTER_ID)
                ids.push_back(monster->getID());
        }
        // No schedule is read for endless mode, so each monster gets a flat 4.
        counts.resize(ids.size(), ENDLESS_MONSTERS_READY);
    } else if (const auto* stage = XMLReader::row<XmlInfo_BattleInfo>(m_stageId)) {
        for (const int scheduleId : stage->getEnemyDispatchID()) {
            if (const auto* schedule = XMLReader::row<XmlInfo_AppearMInfo>(scheduleId))
                noteMonsters(*schedule, ids, counts);
        }
    }
    return ids;
}

void GameData::getGameObjNumInfo(int* soldiers, int* monsters) const
{
    // With no game type set neither output is written, so callers must give them a value
    // beforehand.
    if (m_gameType == GAME_TYPE_NONE)
        return;
    // The hero counts as a soldier.
    if (soldiers)
        *soldiers = static_cast<int>(SoldierPool::getInstance()->getBusyList().size()) + 1;
    if (monsters)
        *monsters = static_cast<int>(MonsterPool::getInstance()->getBusyList().size());
}

bool GameData::ReadToMxl(int waveId, WavePlan& plan) const
{
    return WaveFile::read(waveId, plan);
}

} // namespace ZQ_Game
