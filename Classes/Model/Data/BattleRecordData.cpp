/*
 * Answers requests about stages from a table with one row for each battleId. Single values are
 * read through cell, which gives 0 for a stage without a row, so an unplayed stage needs no
 * special case. Results are stored through save: REQ_BATTLE_SAVE brings its own attempt count and
 * day, while REQ_BATTLE_RECORD counts one more attempt for today.
 */
#include "Classes/Model/Data/BattleRecordData.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/Tools.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

// Indexes into a Row, in the order of the column names given to the constructor; change both
// together.
enum Column { ID, STARS, ATTEMPTS, ATTEMPT_DAY, BUILDINGS };

} // namespace

BattleRecordData::BattleRecordData()
    : IData("BattleRecordData", {"battleId", "starNum", "dekaronNum", "dekaronDayNum", "maxbuilding"})
{}

bool BattleRecordData::handleDataRequest(eDataReqId id, Ref* in, Ref** out)
{
    switch (id) {
    case REQ_BATTLE_STARS: return withInt(in, [&](int stage) { answer(out, cell(stage, STARS)); });
    case REQ_BATTLE_TODAY_COUNT: return withInt(in, [&](int stage) { answer(out, attemptsToday(stage)); });
    case REQ_BATTLE_INFO: return withInt(in, [&](int stage) { answer(out, info(stage)); });
    case REQ_BATTLE_ENDLESS_BEST: return answer(out, cell(STAGE_ENDLESS, BUILDINGS));
    case REQ_BATTLE_SAVE:
        return with<ChangeBattleInfoReq>(
            in, [&](const auto& result) { save(result, result.getDekaronNum(), result.getDekaronDayNum()); });
    case REQ_BATTLE_RECORD:
        return with<ChangeBattleInfoReq>(in, [&](const auto& result) {
            save(result, saturatingAdd(attemptsToday(result.getBattleId()), 1), Tools::today());
        });
    case REQ_BATTLE_SET_COUNT:
        return with<ChangeBattleInfoReq>(in, [&](const auto& count) {
            if (findRow(count.getBattleId()))
                update(count.getBattleId(),
                       {{"dekaronNum", count.getDekaronNum()}, {"dekaronDayNum", count.getDekaronDayNum()}});
        });
    default: return false;
    }
}

ChangeBattleInfoReq* BattleRecordData::info(int stageId)
{
    // A stage without a row gives a record of zeros, its id included.
    const Row row = findRow(stageId).value_or(Row(BUILDINGS + 1));
    return make<ChangeBattleInfoReq>(row[ID], row[STARS], row[ATTEMPTS], row[ATTEMPT_DAY], row[BUILDINGS]);
}

int BattleRecordData::attemptsToday(int stageId)
{
    // The count belongs to the stored day. With 3 attempts stored for day 100, day 101 gives 0 and
    // REQ_BATTLE_RECORD then stores 1. A stored day later than today still counts.
    return cell(stageId, ATTEMPT_DAY) >= Tools::today() ? cell(stageId, ATTEMPTS) : 0;
}

void BattleRecordData::save(const ChangeBattleInfoReq& result, int attempts, int day)
{
    const int stageId = result.getBattleId();
    // A normal stage that earned no star leaves no trace, not even an attempt.
    if (result.getStarNum() == 0 && stageId >= 1 && stageId <= LAST_NORMAL_STAGE)
        return;
    const std::optional<Row> row = findRow(stageId);
    if (!row) {
        insert({stageId, result.getStarNum(), attempts, day, result.getMaxBuildingNum()});
        return;
    }
    update(stageId, {{"starNum", std::max((*row)[STARS], result.getStarNum())},
                     {"dekaronNum", attempts},
                     {"dekaronDayNum", day},
                     {"maxbuilding", std::max((*row)[BUILDINGS], result.getMaxBuildingNum())}});
}

} // namespace ZQ_Game
