/*
 * Answers item requests from a table of ids and counts. A request is unpacked, checked against
 * what is owned and ends in at most one insert, update or erase. Stored counts stay above zero, so
 * a missing row means that none is owned. Items that isCounterItem() picks out get no row: their
 * change goes to the player's record after the commit.
 */
#include "Classes/Model/Data/ItemData.h"

#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "platform/services/Analytics.h"

#include <climits>

namespace ZQ_Game {
namespace {

enum Column { ID, COUNT };

} // namespace

ItemData::ItemData() : IData("ItemData", {"itemId", "itemNum"}) {}

bool ItemData::handleDataRequest(eDataReqId id, Ref* in, Ref** out)
{
    const auto withItems = [in](auto handler) {
        return with<ChangeItemDataReq>(
            in, [&](const auto& items) { handler(items.getItemId(), items.getItemNum()); });
    };
    switch (id) {
    case REQ_ITEM_COUNT: return withInt(in, [&](int itemId) { answer(out, cell(itemId, COUNT)); });
    case REQ_ITEM_ADD: return withItems([&](int itemId, int count) { add(itemId, count); });
    case REQ_ITEM_USE:
        return withItems([&](int itemId, int count) { answer(out, use(itemId, count) ? 1 : 0); });
    case REQ_ITEM_SELL: return withItems([&](int itemId, int count) { sell(itemId, count); });
    case REQ_ITEM_LIST_ALL: return answer(out, list(INT_MIN, INT_MAX));
    case REQ_ITEM_LIST_DEBRIS: return answer(out, list(ITEM_FRAGMENT_BASE + 1, INT_MAX));
    // The bounds are inclusive, so ITEM_FRAGMENT_BASE itself is in neither this list nor the
    // debris list.
    case REQ_ITEM_LIST_MATERIAL: return answer(out, list(ITEM_MATERIAL_BASE + 1, ITEM_FRAGMENT_BASE - 1));
    case REQ_ITEM_LIST_OTHER: return answer(out, list(ITEM_SOLDIER_CHIP, ITEM_MATERIAL_BASE - 1));
    default: return false;
    }
}

void ItemData::add(int itemId, int count)
{
    if (count == 0 || !XMLReader::row<XmlInfo_ItemInfo>(itemId))
        return;
    if (isCounterItem(itemId)) {
        afterCommit([=] { gameData().addConsume(eConsumeType(itemId), count); });
        return;
    }
    // A negative count lowers an existing row: 5 and -5 store 0, which erases it. Without a row it
    // inserts nothing.
    if (const std::optional<Row> row = findRow(itemId))
        store(itemId, saturatingAdd((*row)[COUNT], count));
    else if (count > 0)
        insert({itemId, count});
    announce(MSG_ITEM_CHANGED, itemId);
}

bool ItemData::use(int itemId, int count)
{
    // Only what is owned can go: a negative count would add, and too large a one would take what is not
    // there.
    const std::optional<Row> row = findRow(itemId);
    if (!row || count < 0 || count > (*row)[COUNT])
        return false;
    if (count != 0)
        store(itemId, (*row)[COUNT] - count);
    return true;
}

void ItemData::sell(int itemId, int count)
{
    const auto* item = XMLReader::row<XmlInfo_ItemInfo>(itemId);
    if (!use(itemId, count) || !item)
        return;
    // Multiplied in 64 bits, since 100000 pieces at 50000 make 5000000000, more than an int holds.
    // The gold is worked out now, so the later effect needs only the number.
    afterCommit([gold = saturate(std::int64_t{count} * item->getPrice())] {
        gameData().addConsume(CONSUME_GOLD, gold);
        platform::TDCCVirtualCurrency::onReward(gold, "出售道具获得金币");
    });
}

void ItemData::store(int itemId, int count)
{
    if (count > 0)
        update(itemId, {{"itemNum", count}});
    else
        erase(itemId);
}

std::string ItemData::list(int firstId, int lastId)
{
    // Items 3 and 7 with counts 10 and 2 give "3/10,7/2,", with the last comma kept; no match
    // gives an empty text.
    std::string text;
    for (const Row& row : rows()) {
        if (row[ID] >= firstId && row[ID] <= lastId)
            text += fmt::format("{}/{},", row[ID], row[COUNT]);
    }
    return text;
}

} // namespace ZQ_Game
