/*
 * Unlocks soldiers one after another and raises their levels for gold. A soldier is owned exactly
 * when it has a row, and cell() gives 0 without one, so level 0 stands for not owned. Unlocking
 * and direct grants end in the same insert, while levelling goes through its refusals before it
 * takes gold.
 */
#include "Classes/Model/Data/SoldierData.h"

#include "Classes/Core/TipId.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"

namespace ZQ_Game {
namespace {

enum Column { ID, LEVEL };

} // namespace

SoldierData::SoldierData() : IData("SoldierData", {"soldierId", "soldierLv"}) {}

SqlValues SoldierData::defaultRow() const
{
    return {DEFAULT_SOLDIER, 1};
}

bool SoldierData::handleDataRequest(eDataReqId id, Ref* in, Ref** out)
{
    switch (id) {
    case REQ_SOLDIER_UNLOCK: return withInt(in, [&](int soldier) { unlock(soldier); });
    case REQ_SOLDIER_ADD: return withInt(in, [&](int soldier) { add(soldier); });
    case REQ_SOLDIER_LEVEL_UP: return withInt(in, [&](int soldier) { answer(out, levelUp(soldier)); });
    case REQ_SOLDIER_OWNED:
        return withInt(in, [&](int soldier) { answer(out, Bool::create(owns(soldier))); });
    case REQ_SOLDIER_LEVEL: return withInt(in, [&](int soldier) { answer(out, cell(soldier, LEVEL)); });
    case REQ_SOLDIER_LEVEL_UP_PRICE:
        return withInt(in, [&](int soldier) {
            answer(out, getSoldierLvUpGold(soldier, cell(soldier, LEVEL)).value_or(0));
        });
    default: return false;
    }
}

std::optional<int> SoldierData::getSoldierLvUpGold(int soldierId, int level)
{
    const auto* soldier = XMLReader::row<XmlInfo_SoldierInfo>(soldierId);
    if (!soldier)
        return std::nullopt;
    // Tested before the top level, so a known soldier without a row is priced 0.
    if (level <= 0)
        return 0;
    if (level >= soldier->getMaxLevel())
        return GameData::TOP_LEVEL;
    return grownBy(soldier->getBaseGold(), soldier->getGoldIncrement(), level - 1);
}

void SoldierData::unlock(int soldierId)
{
    // Soldier 4 needs soldier 3. The saturating step keeps the lowest int from overflowing.
    if (!owns(saturatingAdd(soldierId, -1))) {
        announce(MSG_SHOW_TIP, TIP_PREV_SOLDIER_LOCKED);
        return;
    }
    const auto* soldier = XMLReader::row<XmlInfo_SoldierInfo>(soldierId);
    if (!soldier || owns(soldierId))
        return;
    // Last of the conditions because it takes the chips: a soldier already owned must not cost
    // any. An opening cost of 0 skips it.
    if (soldier->getOpen() > 0 && !requests::useItem(ITEM_SOLDIER_CHIP, soldier->getOpen()))
        return;
    add(soldierId);
}

void SoldierData::add(int soldierId)
{
    // Granting an owned soldier again must not put it back to level 1.
    if (owns(soldierId))
        return;
    insert({soldierId, 1});
    announce(MSG_SOLDIER_UNLOCKED);
}

std::optional<int> SoldierData::levelUp(int soldierId)
{
    const int level = cell(soldierId, LEVEL);
    const std::optional<int> price = getSoldierLvUpGold(soldierId, level);
    // The price alone can't refuse a soldier that is not owned, since its level 0 gives a price of
    // 0.
    if (!owns(soldierId) || !price)
        return 0;
    // TOP_LEVEL is a marker of -1, so it has to be caught before the price is used as gold.
    if (*price == GameData::TOP_LEVEL)
        return std::nullopt;
    // At player level 5 a soldier can go from 4 to 5, but not from 5 to 6.
    if (level >= gameData().getCurPlayerLv()) {
        announce(MSG_SHOW_TIP, TIP_LEVEL_CAP);
        return 0;
    }
    if (!canAfford(*price))
        return 0;
    pay(*price, "小伙伴升级");
    update(soldierId, {{"soldierLv", level + 1}});
    announce(MSG_SOLDIER_LEVEL_UP, NO_PARAM, SOUND_SOLIDER_LEVELUP);
    return 1;
}

} // namespace ZQ_Game
