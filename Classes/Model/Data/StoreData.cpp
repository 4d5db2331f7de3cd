/*
 * Runs a shop whose whole state is one row: offers, sold marks and the time of the last refresh. A
 * refresh draws new offers and clears the marks; a purchase sets one mark. Both work on a copy of
 * the row taken at the start, because they write to the table and still need the old values. Slots
 * count from 1, while the columns count from 0.
 */
#include "Classes/Model/Data/StoreData.h"

#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/ItemGroupPool.h"
#include "Classes/Model/PlayerRequests.h"
#include "platform/services/Analytics.h"

#include <set>

namespace ZQ_Game {
namespace {

// With six slots the offers are columns 0 to 5, the sold marks 6 to 11 and the time 12, so slot 3
// uses columns 2 and 8. The order must match the names given to the constructor.
enum Column { ID_1, SOLD_1 = ID_1 + STORE_SLOTS, REFRESH_TIME = SOLD_1 + STORE_SLOTS };

const XmlInfo_ItemGroup* offerIn(const std::vector<std::string>& shop, int slot)
{
    return XMLReader::row<XmlInfo_ItemGroup>(Tools::toInt(shop[ID_1 + slot - 1]));
}

void grantUnsold(const std::vector<std::string>& shop)
{
    for (int slot = 1; slot <= STORE_SLOTS; ++slot) {
        const XmlInfo_ItemGroup* offer = offerIn(shop, slot);
        if (offer && Tools::toInt(shop[SOLD_1 + slot - 1]) != 1)
            requests::addItem(offer->getItemID(), offer->getShopCount());
    }
}

} // namespace

StoreData::StoreData()
    : IData("StoreData", {"Id1", "Id2", "Id3", "Id4", "Id5", "Id6", "Sell1", "Sell2", "Sell3", "Sell4",
                          "Sell5", "Sell6", "refreshTime text"})
{}

SqlValues StoreData::defaultRow() const
{
    // Zeros fill all columns before the time; the text column is added last, to keep the column
    // order.
    SqlValues row(REFRESH_TIME, 0);
    row.emplace_back(std::string());
    return row;
}

bool StoreData::handleDataRequest(eDataReqId id, Ref* in, Ref** out)
{
    switch (id) {
    case REQ_STORE_REFRESH: return with<String>(in, [&](const auto& text) { refresh(text.getValue()); });
    case REQ_STORE_BUY: return withInt(in, [&](int slot) { buy(slot); });
    case REQ_STORE_REFRESH_TIME:
        if (const std::vector<std::string> shop = shopRow(); !shop.empty())
            answer(out, shop[REFRESH_TIME]);
        return true;
    case REQ_STORE_SLOTS:
        if (const std::vector<std::string> shop = shopRow(); !shop.empty())
            answer(out, Tools::recoverStringByChar({shop.begin(), shop.begin() + REFRESH_TIME}, ','));
        return true;
    default: return false;
    }
}

std::vector<int> StoreData::refreshStoreIdForXml()
{
    const ItemGroupPool pool(gameData().getCurPlayerLv());
    std::set<int> items;
    std::vector<int> ids;
    while (ids.size() < STORE_SLOTS) {
        // The set holds item ids and the result holds group ids, because two groups can offer the
        // same item. Running out of groups ends the loop with fewer than six.
        const XmlInfo_ItemGroup* group = pool.drawExcept(items);
        if (!group)
            break;
        items.insert(group->getItemID());
        ids.push_back(group->getID());
    }
    return ids;
}

std::vector<std::string> StoreData::shopRow()
{
    const SqlRows& table = textRows();
    // Returned by value, as the reference from textRows() is good only until the next write.
    return table.empty() ? std::vector<std::string>() : table.front();
}

void StoreData::refresh(const std::string& timeAndPaid)
{
    const std::vector<std::string> shop = shopRow();
    if (shop.empty())
        return;
    log::check(gameData().getGameConfigInfo() != nullptr);

    // The text is a time, optionally followed by a comma and a flag: "900,1" is a paid refresh and
    // "900" or "900,0" a free one, and each stores 900. A shop without a stored time counts as
    // free whatever the flag says.
    const std::size_t comma = timeAndPaid.find(',');
    const bool paid =
        comma != std::string::npos && timeAndPaid.substr(comma + 1) == "1" && !shop[REFRESH_TIME].empty();
    if (paid) {
        afterCommit([] {
            platform::TDCCTalkingDataGA::onEvent(
                "刷新小商店", {{"Price", std::to_string(chargePrice(CHARGE_STORE_REFRESH))}});
        });
        // The player gets the offers not yet bought, read from the old row.
        grantUnsold(shop);
    }

    std::vector<int> ids = refreshStoreIdForXml();
    // Pads a short draw with zeros: four groups leave slots 5 and 6 with id 0, so the old offers
    // there are overwritten too.
    ids.resize(STORE_SLOTS);
    Changes changes{{"refreshTime", timeAndPaid.substr(0, comma)}};
    for (int slot = 1; slot <= STORE_SLOTS; ++slot) {
        changes.emplace_back(fmt::format("Id{}", slot), ids[slot - 1]);
        changes.emplace_back(fmt::format("Sell{}", slot), 0);
    }
    // The key column is Id1, which this very update changes, so the row has to be addressed by its
    // old value.
    update(Tools::toInt(shop[ID_1]), changes);
    if (paid)
        announce(MSG_STORE_REFRESHED);
}

void StoreData::buy(int slot)
{
    const std::vector<std::string> shop = shopRow();
    // The range is checked before the slot is used as an index.
    if (!log::check(slot >= 1 && slot <= STORE_SLOTS) || shop.empty())
        return;
    const XmlInfo_ItemGroup* offer = offerIn(shop, slot);
    const bool sold = Tools::toInt(shop[SOLD_1 + slot - 1]) == 1;
    // canAfford() comes last because it shows a tip, which an empty or sold slot should not cause.
    if (!offer || sold || !canAfford(offer->getShopGold()))
        return;
    pay(offer->getShopGold(), "小商店购买道具");
    update(Tools::toInt(shop[ID_1]), {{fmt::format("Sell{}", slot), 1}});
    requests::addItem(offer->getItemID(), offer->getShopCount());
    announce(MSG_STORE_BOUGHT);
}

} // namespace ZQ_Game
