#pragma once

#include "Classes/Model/Data/IData.h"

namespace ZQ_Game {

/// Each stage's best stars and building count, and how often it was fought on its latest day.
class BattleRecordData final : public IData
{
public:
    BattleRecordData();

private:
    bool handleDataRequest(eDataReqId id, Ref* in, Ref** out) override;

    ChangeBattleInfoReq* info(int stageId);
    int attemptsToday(int stageId);
    /// Keeps the better results, and sets the attempts.
    void save(const ChangeBattleInfoReq& result, int attempts, int day);
};

} // namespace ZQ_Game
