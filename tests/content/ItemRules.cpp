/*
 * Checks the items and the tables that give, sell or draw them: prizes, purchases, offers, VIP
 * levels, sign-in days and code rewards. checkItems first asks for the rows whose ids the code
 * fixes, then has the remaining rules look at the rows that are there. A reference to an absent
 * item is reported by refer, which returns null so that dependent rules can be skipped. checkGrant
 * holds the rules for items that go into the backpack and is shared with other checks through
 * Findings.h.
 */
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Model/PlayerIds.h"
#include "tests/content/Findings.h"

#include <algorithm>
#include <utility>

namespace content {
namespace {

constexpr int FIRST_BOUNTY_REWARD = 15;
constexpr int LAST_BOUNTY_REWARD = 17;
constexpr int SIGN_IN_DAYS = 30;
// Compared with the number of distinct items in checkOffers, not with its number of rows.
constexpr std::size_t DRAWS_AT_ONCE = 10;

void checkItem(const XmlInfo_ItemInfo& item, const RowReport& report)
{
    const int id = item.getID();
    report.require(id != 2 && id != ITEM_MATERIAL_BASE && id != ITEM_FRAGMENT_BASE, "ID",
                   "no tab of the backpack shows this id");
    // Above the base, the rest of the id is the hero's: base + 3 needs hero 3. checkItems asks the
    // other way round, for a fragment item for every hero.
    if (id > ITEM_FRAGMENT_BASE)
        report.refer<XmlInfo_HeroInfo>("ID", id - ITEM_FRAGMENT_BASE);
    // Only ids strictly between the two bases are materials, and only those need a stage.
    if (id <= ITEM_MATERIAL_BASE || id >= ITEM_FRAGMENT_BASE)
        return;
    if (const auto* stage = report.refer<XmlInfo_BattleInfo>("Battle", item.getBattle())) {
        // Both halves must hold: stage 12 passes the first, as 12 % 3 is 0, but must also list
        // this item among its drops. Stage 13 fails whatever it drops.
        report.require(stage->getID() % 3 == 0 && std::ranges::count(stage->getDropItemID(), id) > 0,
                       "Battle", "must be a star stage that drops the material");
    }
}

/// For the screens that take an item's id for its picture number.
void checkShownById(const RowReport& report, int itemId)
{
    if (const auto* item = report.refer<XmlInfo_ItemInfo>("ItemID", itemId))
        report.require(item->getIcon() == itemId, "ItemID", "the item's Icon must equal its id");
}

void checkPrize(const XmlInfo_DrawInfo& prize, const RowReport& report)
{
    checkShownById(report, prize.getItemID());
    report.require(prize.getCount() > 0, "Count", "must be above 0");
    report.require(prize.getWeight() > 0, "Weight", "must be above 0");
    // This is a rule for the whole table tested on each row, so an odd number of prizes is
    // reported once for every prize.
    report.require(XMLReader::rows<XmlInfo_DrawInfo>().size() % 2 == 0, "ID",
                   "the prizes must be even in number");
}

void checkChargePoint(const XmlInfo_Charge_Offline& point, const RowReport& report)
{
    report.require(point.getPrice() > 0, "Price", "must be above 0");
    // The two lists run side by side, the first count belonging to the first item, so their
    // lengths must match.
    report.require(!point.getItemID().empty() && point.getItemID().size() == point.getContent().size(),
                   "Content", "needs an item and a count for each; 0 gold will do");
    for (const int item : point.getItemID()) {
        if (point.getID() == CHARGE_GIFT_NEWBIE)
            checkShownById(report, item);
        else
            report.refer<XmlInfo_ItemInfo>("ItemID", item);
    }
    // Ids up to CHARGE_DAILY_GOLD, and CHARGE_SIGN_IN, need at least one count above 0. Other
    // purchases may have zeros throughout.
    const bool grants = std::ranges::any_of(point.getContent(), [](int count) { return count > 0; });
    report.require(grants || (point.getID() > CHARGE_DAILY_GOLD && point.getID() != CHARGE_SIGN_IN),
                   "Content", "this purchase is nothing but its items");
}

void checkChargePoints(Findings& findings)
{
    // Both ends of a range are included, so equal ends ask for one row and +4 to +9 for six. Ids
    // between the ranges are not asked for, but their rows are still checked below.
    const std::pair<int, int> sold[] = {{CHARGE_GIFT_GOLD, CHARGE_GIFT_GOLD},
                                        {CHARGE_GIFT_SOLDIER, CHARGE_DAILY_GOLD},
                                        {CHARGE_HERO_UNLOCK, CHARGE_STORE_REFRESH},
                                        {CHARGE_SOLDIER_UNLOCK_BASE + 4, CHARGE_SOLDIER_UNLOCK_BASE + 9},
                                        {CHARGE_EQUIP_ADVANCE_1, CHARGE_EQUIP_ADVANCE_4},
                                        {CHARGE_SUMMON_ONCE, CHARGE_SIGN_IN}};
    for (const auto& [first, last] : sold)
        requireRows<XmlInfo_Charge_Offline>(findings, first, last);
    checkRows(findings, checkChargePoint);
}

void checkOffers(Findings& findings)
{
    const auto offers = XMLReader::rows<XmlInfo_ItemGroup>();
    // A set, because an item offered twice in the band counts only once towards the ten.
    std::set<int> lowestBand;
    int level = 0;
    for (const auto* offer : offers) {
        const RowReport report(findings, *offer);
        // The exchange hands back the previous offer's level and stores this one's. Levels 1, 1,
        // 5, 3 are reported at the last row, where 5 <= 3 fails.
        report.require(std::exchange(level, offer->getLevel()) <= offer->getLevel(), "Level", "must ascend");
        report.require(offer->getWeight() > 0, "Weight", "must be above 0");
        // The smaller count stands for both: with 5 in the shop and 0 in the draw, the 0 is
        // reported.
        checkGrant(report, "ItemID", offer->getItemID(),
                   std::min(offer->getShopCount(), offer->getDrawCount()));
        // A plain lookup, since checkGrant has already reported an item that does not exist.
        if (const auto* item = XMLReader::row<XmlInfo_ItemInfo>(offer->getItemID())) {
            // Equality is a fault too: five items that sell for 20 each must cost more than 100.
            report.require(offer->getShopGold() > item->getPrice() * offer->getShopCount(), "ShopGold",
                           "must exceed what selling the offer pays");
        }
        // `level` is this offer's own by now, and inside the loop there is a first offer to
        // compare it with.
        if (level == offers.front()->getLevel())
            lowestBand.insert(offer->getItemID());
    }
    if (lowestBand.size() < DRAWS_AT_ONCE)
        findings.insert("ItemGroup, ItemID: ten summons need ten distinct items in the lowest band");
}

void checkVip(const XmlInfo_Vip& vip, const RowReport& report)
{
    report.require(vip.getRewardTime() >= 1, "RewardTime", "must allow a bounty");
    // Each level above 0 needs the one just below it, so a gap at 3 is reported from row 4. Equal
    // costs are refused as well.
    if (vip.getID() == 0)
        report.require(vip.getCost() == 0, "Cost", "must be 0");
    else if (const auto* previous = report.refer<XmlInfo_Vip>("ID", vip.getID() - 1))
        report.require(previous->getCost() < vip.getCost(), "Cost", "must ascend");
}

void checkSignIn(const XmlInfo_Daily& day, const RowReport& report)
{
    checkGrant(report, "ItemID", day.getItemID(), day.getCount());
}

// Only the item's existence is asked for; checkGrant's rules on vitality and counts are not
// applied.
void checkCodeReward(const XmlInfo_Skin& reward, const RowReport& report)
{
    report.refer<XmlInfo_ItemInfo>("ItemID", reward.getItemID());
}

} // namespace

// The three rules are tested independently, so one cell can give several findings.
void checkGrant(const RowReport& report, std::string_view column, int itemId, int count)
{
    report.refer<XmlInfo_ItemInfo>(column, itemId);
    report.require(itemId != ITEM_VITALITY, column, "vitality cannot be granted from here");
    report.require(count > 0, column, "its count must be above 0");
}

void checkItems(Findings& findings)
{
    // These ids need not be neighbours, so each is asked for as a range of one.
    for (const int id : {ITEM_GOLD, ITEM_SOLDIER_CHIP, ITEM_SWEEP_CARD, ITEM_VITALITY})
        requireRows<XmlInfo_ItemInfo>(findings, id, id);
    requireRows<XmlInfo_ItemInfo>(findings, ITEM_EXP_SMALL, ITEM_EXP_LARGE);
    requireRows<XmlInfo_ItemInfo>(findings, FIRST_BOUNTY_REWARD, LAST_BOUNTY_REWARD);
    for (const auto* hero : XMLReader::rows<XmlInfo_HeroInfo>())
        RowReport(findings, *hero).refer<XmlInfo_ItemInfo>("ID", fragmentItemOf(hero->getID()));
    // checkVip compares each level with the one below, and this row is where that chain ends.
    requireRows<XmlInfo_Vip>(findings, 0, 0);
    requireRows<XmlInfo_Daily>(findings, 1, SIGN_IN_DAYS);
    requireRows<XmlInfo_BuyGoldFood>(findings, 1, 1);

    checkRows(findings, checkItem);
    checkRows(findings, checkPrize);
    checkRows(findings, checkVip);
    checkRows(findings, checkSignIn);
    checkRows(findings, checkCodeReward);
    checkChargePoints(findings);
    checkOffers(findings);
}

} // namespace content
