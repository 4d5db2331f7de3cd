/*
 * Keeps the player's experience, VIP level, vitality and daily bounty count, reading costs and
 * limits from the tables and the saved record. Vitality refills by elapsed time: paying for a
 * stage starts a stamp once vitality is below the limit, and setRestoreVit turns the time since
 * then into points. The stamp is saved in two parts, days and seconds of the day, and 0 means no
 * refill is running.
 */
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

bool isStampPart(eVitStampPart part)
{
    return part == VIT_STAMP_DAY || part == VIT_STAMP_SECOND;
}

} // namespace

int GameData::getPlayerLvUpNeedExp() const
{
    const int level = getCurPlayerLv();
    const auto* step = XMLReader::row<XmlInfo_LevelUpInfo>(level);
    const bool hasNext = level < INT8_MAX && XMLReader::row<XmlInfo_LevelUpInfo>(level + 1);
    return step && hasNext ? step->getPlayer() : TOP_LEVEL;
}

bool GameData::addPlayerExp(int exp)
{
    const int oldLevel = getCurPlayerLv();
    std::int64_t total = std::int64_t{getCurPlayerExp()} + exp;
    // The need is read again after each rise because it depends on the saved level. With 80 saved,
    // 150 gained and needs of 100 and 120, two levels pass and 10 is stored. At the top level the
    // total simply accumulates.
    for (int need = getPlayerLvUpNeedExp(); need != TOP_LEVEL && total >= need;
         need = getPlayerLvUpNeedExp()) {
        total -= need;
        m_record.set(record::PLAYER_LEVEL, getCurPlayerLv() + 1);
    }
    m_record.set(record::PLAYER_EXP, total);
    return getCurPlayerLv() > oldLevel;
}

int GameData::getHeroLvUpExp(int level) const
{
    // A hero's need stands in the row of the level to reach, whereas the player's stands in the
    // row of the current level.
    const auto* next = XMLReader::row<XmlInfo_LevelUpInfo>(saturatingAdd(level, 1));
    return next ? next->getHero() : TOP_LEVEL;
}

int GameData::getPlayerVipLv(int* nextCost, int paid) const
{
    if (paid == 0)
        paid = getTotalMoney();
    int level = 0;
    // Rows must ascend by cost. With ids 1 and 2 costing 10 and 50, a payment of 30 stops at the
    // second row: level 1 and nextCost 50. At the top nextCost keeps the last cost.
    for (const XmlInfo_Vip* vip : XMLReader::rows<XmlInfo_Vip>()) {
        if (nextCost)
            *nextCost = vip->getCost();
        if (paid < vip->getCost())
            return vip->getID() - 1;
        level = vip->getID();
    }
    return level;
}

int GameData::getVipBattleGold(int dropGold) const
{
    const auto* vip = XMLReader::row<XmlInfo_Vip>(getPlayerVipLv());
    const int percent = 100 + (vip ? vip->getBattleGold() : 0);
    return percentOf(dropGold, percent);
}

int GameData::getVitalityCost(int stageId) const
{
    const auto* stage = XMLReader::row<XmlInfo_BattleInfo>(stageId);
    return stageId == STAGE_ENDLESS ? config().getForeverFood() : stage ? stage->getVitality() : 0;
}

bool GameData::setPlayerVitForPlayGame(int stageId, bool refund)
{
    const int cost = getVitalityCost(stageId);
    if (refund) {
        addConsume(CONSUME_VITALITY, cost);
        return true;
    }
    if (getVitality() < cost) {
        showTip(TIP_NO_VITALITY);
        return false;
    }
    addConsume(CONSUME_VITALITY, -cost);
    // A running stamp is kept, so paying again does not restart the period.
    if (getVitality() < config().getFood() && getVitalityStamp() == 0)
        setVitalityStamp(Tools::getCurrentDate_long());
    return true;
}

void GameData::setRestoreVit()
{
    const std::int64_t stamp = getVitalityStamp();
    const std::int64_t period = std::int64_t{config().getFoodRecover()} * 60;
    if (stamp == 0 || period <= 0)
        return;
    const std::int64_t points = (Tools::getCurrentDate_long() - stamp) / period;
    if (points < 1)
        return;

    const std::int64_t room = std::int64_t{config().getFood()} - getVitality();
    // Moves by whole periods to keep the remainder: with a period of 300 and 700 seconds elapsed,
    // 2 points move the stamp by 600. Filling up clears it.
    setVitalityStamp(points < room ? stamp + points * period : 0);
    if (room <= 0)
        return;
    addConsume(CONSUME_VITALITY, saturate(std::min(points, room)));
    postMessage(MSG_VITALITY_RESTORED);
}

int GameData::getLastRestoreVitTime(eVitStampPart part) const
{
    return isStampPart(part) ? m_record.get(record::VITALITY_STAMP[part]) : 0;
}

void GameData::setLastRestoreVitTime(eVitStampPart part, int value, const Notice& notice)
{
    if (log::check(isStampPart(part)))
        save(record::VITALITY_STAMP[part], value, notice);
}

std::int64_t GameData::getVitalityStamp() const
{
    return std::int64_t{getLastRestoreVitTime(VIT_STAMP_DAY)} * Tools::SECONDS_PER_DAY +
           getLastRestoreVitTime(VIT_STAMP_SECOND);
}

void GameData::setVitalityStamp(std::int64_t unixSeconds)
{
    setLastRestoreVitTime(VIT_STAMP_DAY, saturate(unixSeconds / Tools::SECONDS_PER_DAY));
    setLastRestoreVitTime(VIT_STAMP_SECOND, saturate(unixSeconds % Tools::SECONDS_PER_DAY));
}

int GameData::getCanBountyCount() const
{
    return getCurBountyTime() < Tools::today() ? 0 : getCurBountyCount();
}

void GameData::setBountyData()
{
    // Counted before the day moves on; otherwise an older day's count would pass as today's. An
    // old count of 3 becomes 1.
    const int count = getCanBountyCount() + 1;
    if (getCurBountyTime() < Tools::today())
        setCurBountyTime(Tools::today());
    setCurBountyCount(count);
}

} // namespace ZQ_Game
