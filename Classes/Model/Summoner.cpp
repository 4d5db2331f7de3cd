/*
 * Decides what a summon brings, hands it to the player and reports it. The constructor sorts the
 * hero table into heroes still to be won and heroes whose fragments are useful. summon() then
 * advances the tasks, refreshes the first list, rolls, grants the result and sends the analytics
 * events. roll() and rollItems() change nothing but the result, so the player's data is touched
 * only around them.
 */
#include "Classes/Model/Summoner.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "platform/services/Analytics.h"

#include <fmt/core.h>

namespace ZQ_Game {
namespace {

/// A single draw's chance of a hero and, failing that, of fragments.
constexpr int RARE_PERCENT = 5;
constexpr int FRAGMENT_BUNDLE = 5;

// Both numbers equal TASK_SUMMON and ACHIEVEMENT_SUMMON in PlayerIds.h and have to change together
// with them.
constexpr int TASK_DAILY_SUMMONS = 3;
constexpr int TASK_TOTAL_SUMMONS = 103;

// The list must not be empty, which roll() checks before each call.
int pickFrom(const std::vector<int>& ids)
{
    return ids.size() == 1 ? ids.front() : ids[Tools::getRandom(0, static_cast<int>(ids.size()) - 1)];
}

void report(const SummonOrder& order, const SummonResult& result)
{
    const int price = order.free ? 0 : Ht2pHp::getInstance()->getChargePrice(order.getChargeId()).value_or(0);
    platform::TDCCTalkingDataGA::onEvent(order.once ? "单次召唤" : "十次召唤",
                                         {{"Price", std::to_string(price)}});

    std::map<std::string, std::string> won;
    if (result.heroId != 0)
        won["Hero_ID"] = std::to_string(result.heroId);
    for (std::size_t i = 0; i < result.items.size(); ++i)
        won[fmt::format("Item_{}_ID", i + 1)] = std::to_string(result.items[i].id);
    platform::TDCCTalkingDataGA::onEvent("召唤结果", won);
}

} // namespace

int SummonOrder::getChargeId() const
{
    return once ? CHARGE_SUMMON_ONCE : CHARGE_SUMMON_TEN;
}

Summoner::Summoner() : m_pool(gameData().getCurPlayerLv())
{
    for (const XmlInfo_HeroInfo* row : XMLReader::rows<XmlInfo_HeroInfo>()) {
        const HeroDataInfo* hero = requests::heroInfo(row->getID());
        if (!hero)
            m_unownedHeroes.push_back(row->getID());
        // A hero that is not owned enters both lists; an owned one with full stars enters neither.
        if (!hero || hero->getStarLv() < MAX_HERO_STAR)
            m_fragmentHeroes.push_back(row->getID());
    }
}

SummonResult Summoner::summon(const SummonOrder& order)
{
    updateTask(order.getDraws());
    // Besides the last summon, a payment that arrived late may have brought a hero.
    std::erase_if(m_unownedHeroes, [](int id) { return requests::heroInfo(id) != nullptr; });

    SummonResult result = roll(order);
    getAllCall(result);
    report(order, result);
    // The hero stays in m_unownedHeroes for now; the next summon() finds it owned and erases it
    // there.
    if (result.heroId != 0)
        m_fragmentHeroes.push_back(result.heroId);
    return result;
}

SummonResult Summoner::roll(const SummonOrder& order) const
{
    // Ten draws are lucky without a roll. With both lists filled they bring one hero, one bundle
    // of fragments and 10 - 2 = 8 items from the pool. A single draw that wins a hero has none
    // left for the rest.
    const auto isLucky = [&] { return !order.once || Tools::getRandom(1, 100) <= RARE_PERCENT; };
    SummonResult result;
    int draws = order.getDraws();
    // A guided order gets its hero even when the roll fails, as long as one is left to win.
    if (!m_unownedHeroes.empty() && (isLucky() || order.guided)) {
        result.heroId = pickFrom(m_unownedHeroes);
        --draws;
    }
    if (draws > 0 && !m_fragmentHeroes.empty() && isLucky()) {
        result.items.push_back({fragmentItemOf(pickFrom(m_fragmentHeroes)), FRAGMENT_BUNDLE});
        --draws;
    }
    rollItems(result, draws);
    return result;
}

void Summoner::rollItems(SummonResult& result, int draws) const
{
    std::set<int> drawn;
    for (const requests::ItemStack& item : result.items)
        drawn.insert(item.id);

    for (; draws > 0; --draws) {
        // The set also holds the fragments won before, so they are not drawn again. When nothing
        // new is left a repeat is accepted, and when the pool gives nothing at all the result
        // stays short.
        const XmlInfo_ItemGroup* group = m_pool.drawExcept(drawn);
        if (!group)
            group = m_pool.draw();
        if (!group)
            return;
        drawn.insert(group->getItemID());
        result.items.push_back({group->getItemID(), group->getDrawCount()});
    }
}

void Summoner::getAllCall(const SummonResult& result)
{
    if (result.heroId != 0)
        requests::addNewHero(result.heroId);
    for (const requests::ItemStack& item : result.items)
        requests::addItem(item.id, item.count);
}

void Summoner::updateTask(int draws)
{
    requests::advanceTask(TASK_DAILY_SUMMONS, draws);
    requests::advanceTask(TASK_TOTAL_SUMMONS, draws);
    postMessage(MSG_TASK_CHANGED);
}

} // namespace ZQ_Game
