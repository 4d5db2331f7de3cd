#pragma once

#include "Classes/Model/Data/IData.h"

namespace ZQ_Game {

/// Progress in the daily tasks, which start again each UTC day, and in the achievements, which have several
/// stages. A task gets its row with its first progress.
class TaskData final : public IData
{
public:
    TaskData();

private:
    bool handleDataRequest(eDataReqId id, Ref* in, Ref** out) override;

    /// Null without a row.
    TaskDataInfo* find(int taskId);
    void advance(int taskId, int amount);
    bool claim(int taskId);
    TaskDataInfo* info(int taskId);
    void writeProgress(int taskId, int progress);
};

} // namespace ZQ_Game
