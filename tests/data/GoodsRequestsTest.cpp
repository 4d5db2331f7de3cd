/*
 * Checks the requests on items, the shop, tasks and stage records, with attention to amounts at
 * the limits and to when gold reaches the disk. Many results are compared as the text a request
 * answers with, which shows all entries and their order at once. Tests that depend on the day move
 * the clock, forwards and backwards, instead of waiting.
 */
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/Data/StoreData.h"
#include "engine/base/Clock.h"
#include "tests/data/PlayerFixture.h"

#include <climits>
#include <filesystem>
#include <set>

namespace ZQ_Game {
namespace {

using namespace requests;
using testing::UnorderedElementsAre;

std::string textOf(eDataReqId id)
{
    Ref* out = nullptr;
    gameData().sendDataRequest(id, nullptr, &out);
    // The fallback differs from an empty answer, so a request that never filled its result is not
    // mistaken for an empty list.
    return String::valueOf(out, "no answer");
}

std::string describeTask(int taskId)
{
    const TaskDataInfo* task = taskInfo(taskId);
    return fmt::format("{}/{}{}", task->getConductNum(), task->getTargetNum(),
                       task->getGetAll() ? " taken" : "");
}

TEST_F(PlayerTest, ItemsAreCountedListedUsedAndSold)
{
    addItem(101, 5);
    addItem(101, 5);
    // An unknown item and a count of zero are both ignored, so only the first two additions post a
    // message.
    addItem(999, 1);
    addItem(102, 0);
    EXPECT_EQ(messages(), std::vector(2, message(MSG_ITEM_CHANGED, 101)));
    addItem(1001, INT_MAX);
    // The count is already at the largest int and stays there instead of overflowing.
    addItem(1001, 1);
    addItem(3, 2);
    EXPECT_EQ(textOf(REQ_ITEM_LIST_ALL), "3/2,101/10,1001/2147483647,");
    EXPECT_THAT(otherItems(), ElementsAre(ItemStack{3, 2}));
    EXPECT_THAT(materialItems(), ElementsAre(ItemStack{101, 10}));
    EXPECT_THAT(fragmentItems(), ElementsAre(ItemStack{1001, INT_MAX}));

    sellItem(101, 3);
    // After three are sold at 20 each, this takes exactly the remaining seven. The next use and
    // sale find none, so the gold stays at 60.
    EXPECT_TRUE(useItem(101, 7));
    EXPECT_FALSE(useItem(101, 1));
    sellItem(101, 3);
    EXPECT_EQ(m_player.getGold(), 60);
    m_player.sendDataRequest(REQ_ITEM_USE, make<ChangeItemDataReq>(3, 2));
    // A negative amount removes items. Taking more than are held ends at none, and the entry
    // leaves the list.
    addItem(1001, INT_MIN);
    EXPECT_EQ(textOf(REQ_ITEM_LIST_ALL), "");
}

TEST_F(PlayerTest, OnlyWhatIsOwnedCanBeUsedOrSold)
{
    addItem(101, 3);
    setGold(5000);
    messages();
    // Negative counts matter as much as large ones: subtracting -20 from 3 would leave 23 items,
    // and selling them would take gold away.
    for (const int count : {4, 10, -1, -20, INT_MIN}) {
        SCOPED_TRACE(count);
        EXPECT_FALSE(useItem(101, count));
        sellItem(101, count);
    }
    EXPECT_EQ(itemCount(101), 3);
    EXPECT_EQ(m_player.getGold(), 5000);
    EXPECT_THAT(messages(), IsEmpty());

    sellItem(101, 3);
    EXPECT_EQ(itemCount(101), 0);
    EXPECT_EQ(m_player.getGold(), 5060);
}

TEST_F(PlayerTest, WhatARequestTakesAndGivesIsOnDiskWhenItReturns)
{
    addItem(101, 9);
    setGold(5000);
    m_player.realFlushData();
    // Reads the record from the file each time, not the value in memory, so every check below
    // needs no flush before it.
    const auto goldOnDisk = [&] { return recordOnDisk().getCounter(CONSUME_GOLD); };

    sellItem(101, 3);
    EXPECT_EQ(goldOnDisk(), 5060);
    // The shop must be filled before a slot can be bought. The slot costs 300, which takes 5060 to
    // 4760.
    refreshStore(START_TIME, false);
    buyStoreSlot(1);
    EXPECT_EQ(goldOnDisk(), 4760);
    advanceTask(101, 10);
    claimTask(101);
    EXPECT_EQ(goldOnDisk(), 4860);
    m_player.setCurPlayerLv(8);
    levelUpSoldier(1);
    EXPECT_EQ(goldOnDisk(), 4760);

    // A battle leaves it to the deferred write.
    m_player.InitGameStart(GAME_TYPE_NORMAL, 1);
    sellItem(101, 1);
    EXPECT_EQ(goldOnDisk(), 4760);
    // Ends the battle state, in which writes are put off.
    m_player.setCurGameType(GAME_TYPE_NONE);
}

TEST_F(PlayerTest, APriceThatCannotBeWrittenIsNotTaken)
{
    setGold(1000);
    refreshStore(START_TIME, false);
    messages();
    const std::string slots = textOf(REQ_STORE_SLOTS);
    // A folder in the record's place: no write can succeed.
    const std::filesystem::path record = std::filesystem::path(m_dir.path()) / RECORD;
    std::filesystem::remove(record);
    std::filesystem::create_directory(record);
    // The price cannot be saved, so the whole purchase is undone: gold, slot and item stay as they
    // were, and no message goes out.
    buyStoreSlot(1);
    EXPECT_EQ(m_player.getGold(), 1000);
    EXPECT_EQ(textOf(REQ_STORE_SLOTS), slots);
    EXPECT_THAT(allItems(), IsEmpty());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PlayerTest, GoldAndVitalityGoToTheirCounters)
{
    addItem(ITEM_GOLD, 70);
    addItem(ITEM_VITALITY, 20);
    EXPECT_EQ(m_player.getGold(), 70);
    // Vitality starts at 100, so the counter shows 120.
    EXPECT_EQ(m_player.getVitality(), 120);
    EXPECT_THAT(allItems(), IsEmpty());
    // The message carries the number of the counter, not that of the item.
    EXPECT_THAT(messages(), ElementsAre(message(MSG_CONSUME_CHANGED, 1), message(MSG_CONSUME_CHANGED, 6)));
}

TEST_F(PlayerTest, TheShopSellsAndAPaidRefreshGrantsWhatIsLeft)
{
    // The answer lists six ids and then six sold marks, all zero before the first refresh.
    EXPECT_EQ(textOf(REQ_STORE_SLOTS), "0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(textOf(REQ_STORE_REFRESH_TIME), "");
    // Nothing was in stock, so this paid refresh has nothing to grant and posts no message.
    refreshStore(START_TIME, true);
    buyStoreSlot(2);
    EXPECT_THAT(messages(), ElementsAre(tip(TIP_NO_GOLD)));

    // Pays for two slots at 300 each and leaves 350.
    setGold(950);
    buyStoreSlot(2);
    buyStoreSlot(5);
    EXPECT_EQ(messages().back(), message(MSG_STORE_BOUGHT));
    // A slot is sold once.
    buyStoreSlot(2);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(m_player.getGold(), 350);
    EXPECT_THAT(textOf(REQ_STORE_SLOTS), testing::EndsWith(",0,1,0,0,1,0"));
    // The slots are copied before the refresh replaces them, so the loop below can still name the
    // old stock.
    const auto slots = storeSlots();
    EXPECT_THAT(allItems(), UnorderedElementsAre(ItemStack{100 + slots[1].groupId, 2},
                                                 ItemStack{100 + slots[4].groupId, 2}));

    analytics();
    refreshStore(START_TIME + 5, true);
    EXPECT_EQ(messages().back(), message(MSG_STORE_REFRESHED));
    EXPECT_THAT(analytics(), ElementsAre(R"(TDCCTalkingDataGA::onEvent["刷新小商店",{"Price":"2"}])"));
    // The refresh grants the four unsold slots. The two bought ones stay at 2, so they are not
    // granted twice.
    for (const StoreSlot& slot : slots)
        EXPECT_EQ(itemCount(100 + slot.groupId), 2);
    EXPECT_THAT(textOf(REQ_STORE_SLOTS), testing::EndsWith(",0,0,0,0,0,0"));
    EXPECT_EQ(storeRefreshTime(), START_TIME + 5);
}

TEST_F(PlayerTest, TheShopsTimeIsNeverPartOfAStatement)
{
    // The text holds a quote and a semicolon, and must come back unchanged as a plain value, with
    // no part of it run as SQL.
    m_player.sendDataRequest(REQ_STORE_REFRESH, String::create("1'; drop table HeroData; --"));
    EXPECT_EQ(textOf(REQ_STORE_REFRESH_TIME), "1'; drop table HeroData; --");
    EXPECT_FALSE(database().tableIsExist("x' or '1'='1"));
}

TEST_F(PlayerTest, TheShopDrawsDistinctItemsOfPositiveWeightUpToThePlayersBand)
{
    XMLReader::loadFromText<XmlInfo_ItemGroup>(R"(
        <Row ID="1" Level="1" ItemID="101" Weight="5"/> <Row ID="2" Level="1" ItemID="102" Weight="0"/>
        <Row ID="3" Level="5" ItemID="101" Weight="5"/> <Row ID="4" Level="5" ItemID="103" Weight="1"/>
        <Row ID="5" Level="9" ItemID="104" Weight="50"/>)");
    // Level 2 falls in the band that ends at 5, so rows up to Level 5 take part and the one at 9
    // does not. Row 2 has no weight, and rows 1 and 3 share an item, so each draw gives one of
    // them together with row 4.
    m_player.setCurPlayerLv(2);
    std::set<int> drawn;
    // Rows 1 and 3 weigh the same, so thirty draws make it practically certain that both turn up.
    for (int draw = 0; draw < 30; ++draw) {
        const std::vector<int> ids = StoreData::refreshStoreIdForXml();
        EXPECT_THAT(ids, UnorderedElementsAre(testing::AnyOf(1, 3), 4));
        drawn.insert(ids.begin(), ids.end());
    }
    EXPECT_THAT(drawn, ElementsAre(1, 3, 4));
    refreshStore(1, false);
    // Only two items can be drawn, and the slots left over hold 0.
    EXPECT_EQ(storeSlots()[2].groupId, 0);
}

TEST_F(PlayerTest, ADailyTaskPaysOnceADay)
{
    EXPECT_EQ(describeTask(1), "0/3");
    // An advance of 10, beyond the target of 3, counts as one step here. The 2 added next then
    // complete the task.
    advanceTask(1, 10);
    EXPECT_FALSE(claimTask(1));
    advanceTask(1, 2);
    EXPECT_TRUE(claimTask(1));
    EXPECT_FALSE(claimTask(1));
    advanceTask(1, 1);
    // Setting the clock back a day must not open the task again, so it stays taken and the single
    // reward of 20 stands.
    clock::advance(-DAY);
    advanceTask(1, 1);
    EXPECT_EQ(describeTask(1), "3/3 taken");
    EXPECT_EQ(m_player.getVitality(), 120);

    // One day after the start, counted from the clock that was set back. The task opens again and
    // begins at zero.
    clock::advance(2 * DAY);
    advanceTask(1, 10);
    EXPECT_EQ(describeTask(1), "1/3");
    advanceTask(1, 2);
    EXPECT_TRUE(claimTask(1));
    clock::advance(DAY);
    // The new day already shows on reading, before any advance.
    EXPECT_EQ(describeTask(1), "0/3");
    advanceTask(1, 2);
    EXPECT_EQ(describeTask(1), "2/3");
}

TEST_F(PlayerTest, AnAchievementPaysMoreAtEachStage)
{
    advanceTask(101, 60);
    // An achievement keeps its highest value and does not add up: 60 followed by 20 stays 60,
    // enough for the target of 50 but not for the one after it.
    advanceTask(101, 20);
    EXPECT_TRUE(claimTask(101));
    EXPECT_EQ(describeTask(101), "60/50");
    EXPECT_TRUE(claimTask(101));
    EXPECT_FALSE(claimTask(101));
    advanceTask(101, 100);
    EXPECT_TRUE(claimTask(101));
    EXPECT_FALSE(claimTask(101));
    clock::advance(DAY);
    advanceTask(101, 200);
    // After the last stage there is no target left, which shows as 0. Neither a new day nor a
    // higher value changes the finished task.
    EXPECT_EQ(describeTask(101), "100/0 taken");
    EXPECT_EQ(m_player.getGold(), 100 + 130 + 160);
}

TEST_F(PlayerTest, AStageKeepsItsBestResultsAndTodaysAttempts)
{
    // A battle without stars leaves no record, so the attempts set next have nowhere to go. A
    // stage without a record reads as id 0.
    recordBattle(3, 0, 1);
    setAttempts(3, 5, TODAY);
    EXPECT_EQ(stageRecord(3)->getBattleId(), 0);

    recordBattle(3, 3, 1);
    recordBattle(3, 1, 2);
    EXPECT_EQ(attemptsToday(3), 2);
    clock::advance(DAY);
    EXPECT_EQ(attemptsToday(3), 0);
    // Each recorded battle counts as one attempt. Two made yesterday are gone today, so this one
    // makes 1.
    recordBattle(3, 1, 0);
    EXPECT_EQ(attemptsToday(3), 1);
    setAttempts(3, 5, TODAY + 1);
    EXPECT_EQ(attemptsToday(3), 5);

    // Stars and the last value keep their best, 3 over 2 and 2 over 1, while the attempts, 9, and
    // their day, 77, are simply replaced.
    saveStageRecord(make<ChangeBattleInfoReq>(3, 2, 9, 77, 1));
    EXPECT_THAT(database().getDataInfo("select * from BattleRecordData"),
                ElementsAre(ElementsAre("3", "3", "9", "77", "2")));
    EXPECT_EQ(stageStars(3), 3);
    // The endless stage is recorded even without stars.
    recordBattle(STAGE_ENDLESS, 0, 14);
    EXPECT_EQ(endlessBest(), 14);
}

} // namespace
} // namespace ZQ_Game
