/*
 * Tracks task progress and pays the rewards. Progress creates or updates a task's row, and a claim
 * moves it to the next target or marks it as finished. Daily tasks and achievements share the
 * table and are told apart by id; a daily row from an earlier day is out of date and is renewed
 * when progress or a query next reaches it, not at midnight.
 */
#include "Classes/Model/Data/TaskData.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/PlayerRequests.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

enum Column { ID, PROGRESS, TARGET, CHANGE_DAY, CLAIMED };

bool isDaily(int taskId)
{
    return taskId <= LAST_DAILY_TASK;
}

bool isFromEarlierDay(const TaskDataInfo& stored, int today)
{
    // Achievements never expire. A stored day equal to or later than today also leaves the row as
    // it is.
    return isDaily(stored.getTaskId()) && stored.getChangeDays() < today;
}

int firstTarget(const XmlInfo_Task& task)
{
    return task.getNumber().empty() ? 0 : task.getNumber().front();
}

int firstProgress(const XmlInfo_Task& task, int amount)
{
    if (task.getType() == TASK_TYPE_BEST_VALUE)
        return amount;
    return task.getType() == TASK_TYPE_EVENT_COUNT ? 1 : 0;
}

int furtherProgress(const XmlInfo_Task& task, const TaskDataInfo& stored, int amount, int today)
{
    if (task.getType() == TASK_TYPE_EVENT_COUNT)
        return isFromEarlierDay(stored, today) ? 1 : saturatingAdd(stored.getConductNum(), amount);
    // An achievement keeps its best: with 12 stored, a 9 changes nothing and a 15 replaces it.
    if (task.getType() == TASK_TYPE_BEST_VALUE && !isDaily(task.getID()))
        return std::max(stored.getConductNum(), amount);
    return 0;
}

// The outcome of a claim: the stage scales the reward, counted from 0, and the other two go into
// the row.
struct Claim
{
    int stage = 0;
    bool last = true;
    int nextTarget = 0;
};

Claim claimAt(const XmlInfo_Task& task, int target)
{
    // A daily task has a single stage. Its target is kept, since the same row serves again on a
    // later day.
    if (isDaily(task.getID()))
        return {0, true, target};
    const std::vector<int>& targets = task.getNumber();
    const auto reached = std::find(targets.begin(), targets.end(), target);
    const int stage = static_cast<int>(reached - targets.begin());
    if (reached == targets.end())
        return {stage, false, target};
    const bool last = reached + 1 == targets.end();
    // With targets 10, 50 and 100, reaching 10 is stage 0 and leads to 50; reaching 100 is stage
    // 2, the last, and leaves 0. The next element is read only when there is one.
    return {stage, last, last ? 0 : reached[1]};
}

} // namespace

TaskData::TaskData() : IData("TaskData", {"taskId", "conductNum", "targetNum", "changeDays", "getAll"}) {}

bool TaskData::handleDataRequest(eDataReqId id, Ref* in, Ref** out)
{
    switch (id) {
    case REQ_TASK_PROGRESS:
        return with<TaskRefreshDataInfo>(
            in, [&](const auto& step) { advance(step.getnTaskId(), step.getnChangeData()); });
    case REQ_TASK_CLAIM: return withInt(in, [&](int taskId) { answer(out, claim(taskId) ? 1 : 0); });
    case REQ_TASK_INFO: return withInt(in, [&](int taskId) { answer(out, info(taskId)); });
    default: return false;
    }
}

TaskDataInfo* TaskData::find(int taskId)
{
    const std::optional<Row> found = findRow(taskId);
    if (!found)
        return nullptr;
    const Row& row = *found;
    return make<TaskDataInfo>(row[ID], row[PROGRESS], row[TARGET], row[CHANGE_DAY], row[CLAIMED]);
}

void TaskData::advance(int taskId, int amount)
{
    const auto* task = XMLReader::row<XmlInfo_Task>(taskId);
    if (!task)
        return;
    const TaskDataInfo* stored = find(taskId);
    if (!stored)
        insert({taskId, firstProgress(*task, amount), firstTarget(*task), Tools::today(), 0});
    else if (stored->getGetAll() != 1 || isFromEarlierDay(*stored, Tools::today()))
        writeProgress(taskId, furtherProgress(*task, *stored, amount, Tools::today()));
}

bool TaskData::claim(int taskId)
{
    const auto* task = XMLReader::row<XmlInfo_Task>(taskId);
    const TaskDataInfo* stored = find(taskId);
    if (!task || !stored || stored->getGetAll() == 1 || stored->getConductNum() < stored->getTargetNum())
        return false;
    const Claim claim = claimAt(*task, stored->getTargetNum());
    // The progress is left alone, so it counts towards the next stage: with 60 done and targets 10
    // and 50, two claims in a row succeed.
    update(taskId,
           {{"targetNum", claim.nextTarget}, {"changeDays", Tools::today()}, {"getAll", claim.last ? 1 : 0}});
    requests::addItem(task->getItemID(), grownBy(task->getItemNum(), task->getItemNumAdd(), claim.stage));
    return true;
}

// A query can write: it resets an outdated daily row. A task without a row is answered with a
// fresh start, and no row is inserted.
TaskDataInfo* TaskData::info(int taskId)
{
    TaskDataInfo* stored = find(taskId);
    if (!stored) {
        const auto* task = XMLReader::row<XmlInfo_Task>(taskId);
        return task ? make<TaskDataInfo>(taskId, 0, firstTarget(*task), Tools::today(), 0) : nullptr;
    }
    if (!isFromEarlierDay(*stored, Tools::today()))
        return stored;
    writeProgress(taskId, 0);
    // The object read earlier still holds the old progress, so the answer is built anew.
    return make<TaskDataInfo>(taskId, 0, stored->getTargetNum(), Tools::today(), 0);
}

// This also reopens the task by clearing its claimed mark, so callers must not bring a daily task
// claimed today or a finished achievement here.
void TaskData::writeProgress(int taskId, int progress)
{
    update(taskId, {{"conductNum", progress}, {"changeDays", Tools::today()}, {"getAll", 0}});
}

} // namespace ZQ_Game
