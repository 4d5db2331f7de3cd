/*
 * Applies the rules for guide steps, gold and vitality, the daily gift and the lucky wheel to the
 * record. The wheel works in two calls: calcNextDrawResult charges the points and leaves a prize
 * unclaimed, then receiveDrawAward hands it out through grantItem.
 */
#include "Classes/Core/BaseClass/Data/BaseDataSave.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "platform/services/Analytics.h"

#include <algorithm>
#include <utility>

namespace ZQ_Game {

void BaseDataSave::setGuidedByMask(GameGuideMask step)
{
    // A step already done returns here, so it is neither written nor reported again.
    if (!log::check(isGuideStep(step)) || getGuideByMask(step))
        return;
    m_record.set(record::GUIDE_MASK, getGuideResult() | step);
    realFlushData();
    platform::TDCCMission::onCompleted(fmt::format("Guidance_{:02}", static_cast<int>(guideIdOf(step))));
}

void BaseDataSave::skipGuide()
{
    // With all bits set, getGuideByMask answers true for any step.
    m_record.set(record::GUIDE_MASK, UINT32_MAX);
    flushData();
}

void BaseDataSave::setConsumeNum(eConsumeType type, int value, const Notice& notice)
{
    m_record.setCounter(type, value);
    changed(notice);
}

void BaseDataSave::addConsume(eConsumeType type, int delta)
{
    // With 30 gold, a delta of -50 gives -20, which is stored as 0. A delta of 0 posts nothing.
    if (delta != 0)
        setConsumeNum(type, std::max(0, saturatingAdd(getConsumeNum(type), delta)),
                      {MSG_CONSUME_CHANGED, type});
}

void BaseDataSave::grantItem(int itemId, int count)
{
    if (isCounterItem(itemId))
        addConsume(eConsumeType(itemId), count);
    else
        requests::addItem(itemId, count);
}

bool BaseDataSave::dailyRefreash()
{
    const std::int64_t now = Tools::getCurrentDate_long();
    const std::int64_t last = m_record.get(record::DAILY_REFRESH_TIME);
    // A stored time of 0 means no day is on record: the gift is opened, yet the result is false.
    if (last != 0 && !Tools::isBiggerOneDay(last, now))
        return false;
    m_record.set(record::DAILY_REFRESH_TIME, now);
    m_record.set(record::DAILY_GIFT_BOUGHT, false);
    return last != 0;
}

bool BaseDataSave::canBsg() const
{
    return m_record.get(record::DAILY_GIFT_BOUGHT) == 0 && gameData().getShowAorB() == VARIANT_A;
}

void BaseDataSave::calcNextDrawResult()
{
    // Raising the kills to DRAW_POINTS first keeps the result from falling below 0.
    m_record.set(record::KILLS, std::max(m_record.get(record::KILLS), DRAW_POINTS) - DRAW_POINTS);
    m_previousDraw = std::exchange(m_currentDraw, 0);

    const auto prizes = XMLReader::rows<XmlInfo_DrawInfo>();
    int total = 0;
    for (const XmlInfo_DrawInfo* prize : prizes)
        total = saturatingAdd(total, prize->getWeight());
    // Each weight is taken off the roll until it reaches 0 or less. With weights 10, 30 and 60, a
    // roll of 35 becomes 25, then -5, and position 2 wins.
    std::int64_t roll = Tools::getRandom(0, total);
    for (int i = 0; i < std::ssize(prizes) && m_currentDraw == 0; ++i) {
        roll -= prizes[i]->getWeight();
        if (roll <= 0)
            m_currentDraw = i + 1;
    }
    m_drawUnclaimed = true;
}

void BaseDataSave::receiveDrawAward()
{
    // Clearing the flag while testing it makes a second call grant nothing.
    if (!std::exchange(m_drawUnclaimed, false))
        return;
    // The points spent reach the disk before the prize does, and a prize of gold or vitality right after.
    realFlushData();
    const auto prizes = XMLReader::rows<XmlInfo_DrawInfo>();
    if (m_currentDraw >= 1 && m_currentDraw <= std::ssize(prizes))
        grantItem(prizes[m_currentDraw - 1]->getItemID(), prizes[m_currentDraw - 1]->getCount());
    // A prize for the backpack leaves the counters alone and needs no second write.
    if (countersUnsaved())
        realFlushData();
}

} // namespace ZQ_Game
