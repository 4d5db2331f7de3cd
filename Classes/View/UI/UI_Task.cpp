/*
 * Lists the tasks that are open to the player, pays finished ones and leads from unfinished ones
 * to the screen where they advance. Each change rebuilds the list from the definitions and the
 * player's record, so the task and row vectors share one index, which the button and animation
 * callbacks carry. A claim that completes a task for good stamps its row and slides it out before
 * the rebuild, while any other claim rebuilds at once. Taps are blocked from the claim until the
 * rows are new.
 */
#include "Classes/View/UI/UI_Task.h"

#include "Classes/Control/MissionNames.h"
#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "engine/action/Actions.h"
#include "engine/ui/ScrollView.h"
#include "platform/services/Analytics.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr float ROW_GAP = 10;
constexpr int SUMMON_OPENING_STAGE = 9;

bool isClaimed(const TaskDataInfo& task)
{
    return task.getGetAll() == 1;
}

int prizeAt(const XmlInfo_Task& definition, int target)
{
    const std::vector<int>& targets = definition.getNumber();
    // A target that is not listed falls to the last tier, because the search stops one short of
    // the end. With targets 10, 20 and 50, a target of 20 gives tier 1, and both 50 and 70 give
    // tier 2. The empty list is tested first, as it has no last element to stop at.
    const auto tier =
        targets.empty() ? 0 : std::find(targets.begin(), targets.end() - 1, target) - targets.begin();
    return grownBy(definition.getItemNum(), definition.getItemNumAdd(), static_cast<int>(tier));
}

void reportClaim(const TaskDataInfo& before, const TaskDataInfo& after)
{
    const int taskId = before.getTaskId();
    platform::TDCCMission::onCompleted(missions::task(taskId, before.getTargetNum()));
    // A new mission begins only where a further target follows. Daily tasks and achievements
    // claimed to the end report just their completion.
    if (taskId > LAST_DAILY_TASK && !isClaimed(after) && after.getTargetNum() != 0)
        platform::TDCCMission::onBegin(missions::task(taskId, after.getTargetNum()));
}

} // namespace

void UI_Task::onInitFinish()
{
    bindCloseEvent("C_Button_Close");
    setIsHandleMsg(true);
    m_rowPattern = findWidget("C_Panel_Mission");
    // Read before fitWindow first shortens the list, since this height stays the upper limit for
    // every later layout.
    if (const Widget* list = findWidget("C_ScrollView_MissionList"))
        m_fullListHeight = list->getContentSize().height;
    setUi();
}

bool UI_Task::handleMsg(MsgData* msg)
{
    if (msg->getType() != MSG_TASK_CHANGED)
        return false;
    setUi();
    return true;
}

void UI_Task::initTaskData()
{
    m_tasks.clear();
    for (const XmlInfo_Task* definition : XMLReader::rows<XmlInfo_Task>()) {
        // A definition with a start battle of 5 is listed once getNotPassLevelId gives 6 or more.
        if (definition->getStartBattle() >= gameData().getNotPassLevelId())
            continue;
        TaskDataInfo* task = requests::taskInfo(definition->getID());
        // A claimed daily task stays in the list with its finish mark, while a claimed achievement
        // drops out.
        if (task && (!isClaimed(*task) || task->getTaskId() <= LAST_DAILY_TASK))
            m_tasks.emplace_back(task);
    }
    // Unclaimed tasks move to the front, and within both groups the order of the definitions is
    // kept.
    std::stable_partition(m_tasks.begin(), m_tasks.end(), [](const auto& task) { return !isClaimed(*task); });
}

void UI_Task::setUi()
{
    // The animations go with their rows, and would never report their end.
    m_completing.clear();
    // The vector is emptied in the same step, so no pointer to a removed row stays behind.
    for (Widget* row : std::exchange(m_rows, {}))
        row->removeFromParent();
    initTaskData();
    auto* list = findWidget<ui::ScrollView>("C_ScrollView_MissionList");
    if (!list || !m_rowPattern)
        return;

    m_rowPattern->setVisible(false);
    const float pitch = m_rowPattern->getContentSize().height + ROW_GAP;
    fitWindow(*list, pitch);
    // The inner area is at least as tall as the list, so that few rows still start at the top.
    // With a pitch of 100 and a height of 310, three rows sit at 210, 110 and 10.
    const float height = std::max(list->getContentSize().height, static_cast<float>(m_tasks.size()) * pitch);
    list->setInnerSize({list->getInnerSize().width, height});
    for (int index = 0; index < std::ssize(m_tasks); ++index) {
        Widget* row = m_rowPattern->clone();
        row->setName(fmt::format("Panel_Task{}", m_tasks[index]->getTaskId()));
        row->setVisible(true);
        row->setPositionY(height - static_cast<float>(index + 1) * pitch);
        list->addChild(row);
        m_rows.push_back(row);
        // showTask looks the row up by index, so the row must already be in m_rows.
        showTask(index);
    }
    m_takesTaps = true;
}

void UI_Task::fitWindow(ui::ScrollView& list, float pitch)
{
    // As tall as the rows, with room for one at least, up to the height that the screen was drawn with.
    const float rows = static_cast<float>(std::max<std::size_t>(m_tasks.size(), 1));
    // With a pitch of 100 and a full height of 500, two rows want 210, while six would want 610
    // and get 500.
    const float wanted = std::min(m_fullListHeight, rows * pitch + ROW_GAP);
    Widget* window = findWidget("Image_Window");
    // The difference is taken from the current height, so it is negative when more rows than last
    // time need the window to grow.
    shortenWindow(window, list.getContentSize().height - wanted, {&list, findWidget(window, "Image_Well")});
}

void UI_Task::showTask(int index)
{
    Widget* row = m_rows[index];
    const int taskId = m_tasks[index]->getTaskId();
    const int target = m_tasks[index]->getTargetNum();
    const XmlInfo_Task& definition = *XMLReader::row<XmlInfo_Task>(taskId);

    showItem(*this, row, definition.getItemID(), {}, "C_Image_Item");
    setTextAtlas(row, "C_AtlasLabel_Prize", prizeAt(definition, target));
    setWidgetVisible(row, "C_Image_Daily", taskId <= LAST_DAILY_TASK);
    // Titles repeat after the daily range: an achievement whose id is LAST_DAILY_TASK + 3 shares
    // the title picture of task 3.
    setImage(row, "C_Image_Title", fmt::format("Task_Img_Title_{}.png", taskId % LAST_DAILY_TASK));
    setImage(row, "C_Image_Desc", fmt::format("Task_Img_Desc_{}.png", taskId));
    setTextAtlas(row, "C_AtlasLabel_Number",
                 taskId == ACHIEVEMENT_BOSS ? target % LAST_NORMAL_STAGE : target);
    setWidgetVisible(row, "C_Image_Ci", definition.getType() != TASK_TYPE_BEST_VALUE);
    showProgress(index, definition);
}

void UI_Task::showProgress(int index, const XmlInfo_Task& definition)
{
    Widget* row = m_rows[index];
    const TaskDataInfo& task = *m_tasks[index];
    const bool reached = task.getConductNum() >= task.getTargetNum();
    // A best-value task counts as a single step: a best of 7 against a target of 10 shows 0 of 1,
    // and 1 of 1 once reached. Other tasks show their count, capped at the target, so 12 against 8
    // shows 8 of 8. The total is at least 1, which keeps the division below from dividing by zero.
    const int total = definition.getType() == TASK_TYPE_BEST_VALUE ? 1 : std::max(task.getTargetNum(), 1);
    const int done = reached ? total : total > 1 ? task.getConductNum() : 0;
    // Widened before the multiplication, because a count above some 21 million times 100 would
    // overflow an int. 3 of 8 gives 37 percent.
    setSliderPercent({row, "C_Slider_Completeness"}, static_cast<int>(std::int64_t{done} * 100 / total));
    setTextAtlas(row, "C_AtlasLabel_1", done);
    setTextAtlas(row, "C_AtlasLabel_2", total);

    setWidgetVisible(row, "C_Image_Finish", isClaimed(task));
    setWidgetVisible(row, "C_Button_Get", !isClaimed(task) && reached);
    setWidgetVisible(row, "C_Button_Go", !isClaimed(task) && !reached);
    // Taking the flag here blocks the buttons of all rows, so a second tap cannot claim again
    // while the stamp plays.
    bindTouchEventListener(row, "C_Button_Get", [this, index] {
        if (std::exchange(m_takesTaps, false))
            touchGetReward(index);
    });
    bindTouchEventListener(row, "C_Button_Go", [this, index] {
        if (m_takesTaps)
            touchGotoTask(index);
    });
}

void UI_Task::touchGetReward(int index)
{
    // A rebuild during the calls below would clear m_tasks, and this reference keeps the task
    // alive until it has been reported.
    const RefPtr<TaskDataInfo> shown = m_tasks[index];
    if (!requests::claimTask(shown->getTaskId())) {
        setUi();
        return;
    }
    postMessage(MSG_TASK_REWARDED);
    const TaskDataInfo* updated = requests::taskInfo(shown->getTaskId());
    if (updated)
        reportClaim(*shown, *updated);
    // Only a task claimed to the end gets the stamp; one with a further target is redrawn with it.
    // The index is tested again in case a rebuild has left fewer rows.
    if (!updated || !isClaimed(*updated) || index >= std::ssize(m_rows)) {
        setUi();
        return;
    }

    setWidgetVisible(m_rows[index], "C_Button_Get", false);
    Widget* stamp = findWidget(m_rows[index], "C_Image_Finish");
    setWidgetVisible(stamp, true);
    setWidgetScale(stamp, 3);
    bindWdgAction(stamp, act::sequence(act::scaleTo(0.3f, 1), act::scaleTo(0.1f, 1.3f), act::scaleTo(0.1f, 1),
                                       act::call([this, index] { taskCompleteActionCallBack(index); })));
    m_completing.push_back(index);
}

void UI_Task::taskCompleteActionCallBack(int index)
{
    // The last row has nothing below it to move up, so it goes straight to the refresh.
    if (m_rows[index] == m_rows.back()) {
        taskCompleteRefreshUi(index);
        return;
    }
    const Size size = m_rows[index]->getContentSize();
    const float y = m_rows[index]->getPositionY();
    // A short pull to the left, then out to the right: a row 600 wide moves to -50 and then to
    // 600.
    m_rows[index]->runAction(
        act::sequence(act::moveTo(0.15f, {-size.width / 12, y}), act::moveTo(0.3f, {size.width, y})));
    // The rows below start to rise after 0.4 s, just before the slide of 0.45 s ends. Only the
    // last of them carries the refresh, so it is called once for each claimed row.
    for (auto row = m_rows.begin() + index + 1; row != m_rows.end(); ++row) {
        Action* rise = act::sequence(act::delay(0.4f), act::moveBy(0.3f, {0, size.height}));
        if (*row == m_rows.back())
            rise = act::sequence(rise, act::call([this, index] { taskCompleteRefreshUi(index); }));
        (*row)->runAction(rise);
    }
}

void UI_Task::taskCompleteRefreshUi(int index)
{
    // The rebuild waits for the last row in motion, since it removes every row together with its
    // animation.
    std::erase(m_completing, index);
    if (m_completing.empty())
        setUi();
}

void UI_Task::touchGotoTask(int index)
{
    const int nextStage = gameData().getNotPassLevelId();
    switch (m_tasks[index]->getTaskId()) {
    case TASK_STAGES: sendEvent(EVENT_OPEN_BATTLE_MAP); break;
    case TASK_BOSS:
        // Chapter 1 opens the first boss stage and chapter 3 the one two further on. The lower
        // bound keeps a chapter of 0 at the first.
        sendEvent(EVENT_OPEN_BATTLE_MAP, FIRST_BOSS_STAGE + std::max(chapterOf(nextStage) - 1, 0));
        break;
    case TASK_SUMMON:
    case ACHIEVEMENT_SUMMON:
        // Opens from stage 10 on, that is, with stage 9 no longer the next one; until then the tip
        // names stage 9.
        if (nextStage > SUMMON_OPENING_STAGE)
            sendEvent(EVENT_OPEN_SUMMON);
        else
            showTip(TIP_FEATURE_LOCKED, SUMMON_OPENING_STAGE);
        break;
    case TASK_BOUNTY:
    case ACHIEVEMENT_BOUNTY: sendEvent(EVENT_OPEN_BOUNTY); break;
    case TASK_ENDLESS:
    case ACHIEVEMENT_ENDLESS: sendEvent(EVENT_OPEN_BATTLE_STATE, STAGE_ENDLESS); break;
    case ACHIEVEMENT_STAGE:
    case ACHIEVEMENT_BOSS: sendEvent(EVENT_OPEN_BATTLE_MAP, m_tasks[index]->getTargetNum()); break;
    default: break;
    }
}

} // namespace ZQ_Game
