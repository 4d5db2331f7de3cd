/*
 * Decides which story or guide step may start, announces it by message, and tells whether tasks,
 * soldiers or heroes have something ready to claim. triggerGotoStory checks a step with
 * isStoryDue, records it as the current one, blocks touch and then posts the opening, for most
 * steps after a delay in frames. removeStoryAndGuide follows a chain of guidance rows until one
 * has no successor. The remaining queries compare progress and item counts with the tables.
 */
#include "Classes/Core/LayerTag.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

/// Time for a screen that has just opened to settle.
constexpr int SETTLE_FRAMES = 12;

/// How a step is announced.
struct Opening
{
    eMsgType message;
    int param;
    int delayFrames; ///< 0 is at once
};

Opening openingOf(eGameGuideID step)
{
    switch (step) {
    case GUIDE_ID_10: return {MSG_FEATURE_OPENED, TAG_UI_SUMMON, 0};
    case GUIDE_ID_14: return {MSG_FEATURE_OPENED, TAG_UI_EQUIPMENT, 1};
    case GUIDE_ID_16: return {MSG_FEATURE_OPENED, TAG_UI_STORE, 1};
    case GUIDE_ID_20: return {MSG_FEATURE_OPENED, TAG_UI_BOUNTY, 1};
    case GUIDE_ID_21: return {MSG_FEATURE_OPENED, NO_PARAM, 1};
    case GUIDE_ID_02:
    case GUIDE_ID_03:
    case GUIDE_ID_05:
    case GUIDE_ID_07:
    case GUIDE_ID_08:
    case GUIDE_ID_09:
    case GUIDE_ID_15:
    case GUIDE_ID_19: return {MSG_START_STORY, step, SETTLE_FRAMES};
    default: return {MSG_START_STORY, step, 1};
    }
}

/// The tasks that the player's progress has opened.
std::vector<const TaskDataInfo*> listedTasks(int progress)
{
    std::vector<const TaskDataInfo*> tasks;
    for (const XmlInfo_Task* row : XMLReader::rows<XmlInfo_Task>()) {
        // The comparison is strict: a task that starts at battle 5 is listed once progress reaches
        // 6.
        if (const TaskDataInfo* task =
                row->getStartBattle() < progress ? requests::taskInfo(row->getID()) : nullptr)
            tasks.push_back(task);
    }
    return tasks;
}

} // namespace

int GameData::getBattleIDForOpen(eGameGuideID step) const
{
    const auto* story = XMLReader::row<XmlInfo_Story>(step);
    return story ? story->getBattle() : 0;
}

// Apart from not being done yet, the first three steps depend only on progress and not on each
// other. Each later step also waits for the one before it to be marked done.
bool GameData::isStoryDue(eGameGuideID step) const
{
    if (getGuideByMask(guideMaskOf(step)))
        return false;
    if (step <= GUIDE_ID_03)
        return getNotPassLevelId() <= 1;
    return getGuideByMask(guideMaskOf(step - 1)) && XMLReader::row<XmlInfo_Story>(step) &&
           isFeatureOpen(step);
}

bool GameData::triggerGotoStory(GameGuideMask step, bool now)
{
    // isGuideStep must come first, as guideIdOf expects exactly one bit.
    if (!isGuideStep(step) || !isStoryDue(guideIdOf(step)))
        return false;
    m_nowStory = step;
    m_intoStory = true;
    postMessage(MSG_BLOCK_TOUCH);

    const Opening opening = openingOf(guideIdOf(step));
    // The now flag skips the delay for step 8 alone; that step otherwise waits 12 frames.
    if (opening.delayFrames == 0 || (now && step == GUIDE_MASK_08))
        postMessage(opening.message, opening.param);
    else
        MsgHelper::getInstance()->delayPostNotification(opening.delayFrames, opening.message, opening.param);
    // Tells the caller to pause, not whether a story began: other steps return false even when
    // they have just started.
    return step == GUIDE_MASK_03 || step == GUIDE_MASK_15;
}

void GameData::removeStoryAndGuide(int guidanceId)
{
    if (guidanceId < 1 || !m_intoGuide)
        return;
    postMessage(MSG_END_GUIDE);
    // m_intoGuide stays set while a following row takes over and is cleared at the end of the
    // chain, after which a further call does nothing.
    const auto* guidance = XMLReader::row<XmlInfo_Guidance>(guidanceId);
    if (guidance && guidance->getAfter() != 0)
        postMessage(MSG_START_GUIDE, guidance->getAfter());
    else
        m_intoGuide = false;
}

bool GameData::storyToMainUI(GameGuideMask step) const
{
    constexpr std::uint32_t AFTER_ANY_WIN = GUIDE_MASK_04 | GUIDE_MASK_06 | GUIDE_MASK_14 | GUIDE_MASK_16;
    constexpr std::uint32_t AFTER_FIRST_WIN =
        GUIDE_MASK_13 | GUIDE_MASK_17 | GUIDE_MASK_18 | GUIDE_MASK_20 | GUIDE_MASK_21;
    if (!isGuideStep(step) || getGuideByMask(step))
        return false;
    const auto* story = XMLReader::row<XmlInfo_Story>(guideIdOf(step));
    // Steps of the second group need m_addNoPassLv; those of the first do not. Either way the
    // step's story must name the current stage.
    const std::uint32_t steps = m_addNoPassLv ? AFTER_ANY_WIN | AFTER_FIRST_WIN : AFTER_ANY_WIN;
    return (steps & step) != 0 && story && story->getBattle() == m_stageId;
}

bool GameData::getTaskHitState() const
{
    const auto tasks = listedTasks(getNotPassLevelId());
    return std::any_of(tasks.begin(), tasks.end(), [](const TaskDataInfo* task) {
        return task->getConductNum() >= task->getTargetNum() && task->getGetAll() != 1;
    });
}

bool GameData::getSoldierHitState() const
{
    const int chips = requests::itemCount(ITEM_SOLDIER_CHIP);
    const auto soldiers = XMLReader::rows<XmlInfo_SoldierInfo>();
    return std::any_of(soldiers.begin(), soldiers.end(), [chips](const XmlInfo_SoldierInfo* soldier) {
        return soldier->getOpen() <= chips && !requests::ownsSoldier(soldier->getID());
    });
}

bool GameData::getHeroHitState() const
{
    if (config().getHeroDebris().empty())
        return false;
    const auto heroes = XMLReader::rows<XmlInfo_HeroInfo>();
    return std::any_of(heroes.begin(), heroes.end(), [](const XmlInfo_HeroInfo* row) {
        const HeroDataInfo* hero = requests::heroInfo(row->getID());
        // A hero not yet owned counts as star 0, so having enough fragments for that first step
        // also raises the hint.
        const int star = hero ? hero->getStarLv() : 0;
        return star < MAX_HERO_STAR &&
               requests::itemCount(fragmentItemOf(row->getID())) >= requests::starFragments(star);
    });
}

std::vector<int> GameData::getOpenTaskIdForNow(std::vector<int>& targets) const
{
    std::vector<int> ids;
    targets.clear();
    for (const TaskDataInfo* task : listedTasks(getNotPassLevelId())) {
        if (task->getGetAll() != 0)
            continue;
        ids.push_back(task->getTaskId());
        // Targets run parallel to the ids, with 0 in place of the target for daily tasks.
        targets.push_back(task->getTaskId() <= LAST_DAILY_TASK ? 0 : task->getTargetNum());
    }
    return ids;
}

std::string GameData::getShowItemName(int itemId, int kind) const
{
    // The id range decides first; kind matters only above ITEM_MATERIAL_BASE and up to
    // ITEM_FRAGMENT_BASE. An unknown kind there, or a missing row for kinds 1 and 3, gives an
    // empty name.
    if (itemId <= ITEM_MATERIAL_BASE)
        return fmt::format("Name_Txt_{}.png", itemId);
    if (itemId > ITEM_FRAGMENT_BASE)
        return fmt::format("Hero_Txt_Avatar_Chip_{}.png", itemId % ITEM_FRAGMENT_BASE);
    if (kind == 2)
        return fmt::format("Name_Txt_2_{}.png", itemId / ITEM_MATERIAL_BASE);
    const auto* item = XMLReader::row<XmlInfo_ItemInfo>(itemId);
    if (item && kind == 1)
        return fmt::format("Name_Txt_1_{}.png", item->getIcon() % 10);
    if (item && kind == 3)
        return fmt::format("Name_Txt_3_{}.png", item->getGroundType());
    return {};
}

} // namespace ZQ_Game
