#pragma once

#include "Classes/Model/Data/DataRequests.h"
#include "Classes/Model/PlayerIds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// Every data request as a typed function over GameData::sendDataRequest(). Objects come back autoreleased.
/// A request that refuses shows its own tip, and one that succeeds posts its own message.
namespace ZQ_Game::requests {

// Heroes. Skills and equipment pieces count from 1.

/// Null when the hero is not owned.
HeroDataInfo* heroInfo(int heroId);
/// The selected hero first.
std::vector<int> ownedHeroes();
void addHero(HeroDataInfo* hero);
/// Adds HeroDataInfo::createNew().
void addNewHero(int heroId);
void addHeroExp(int heroId, int exp);
void levelUpHero(int heroId);
/// GameData::TOP_LEVEL at the top; nothing when the hero is not owned.
std::optional<int> skillPrice(int heroId, int skill);
void levelUpSkill(int heroId, int skill);
/// The fragments that take a hero from that star to the next; star 0 gives those that unlock one.
int starFragments(int star);
/// The caller takes the fragments.
void starUpHero(int heroId);
void levelUpEquipment(int heroId, int piece);
/// For a level that was bought with money.
void grantEquipmentLevel(int heroId, int piece);

// Items.

struct ItemStack
{
    int id = 0;
    int count = 0;

    bool operator==(const ItemStack&) const = default;
};

int itemCount(int itemId);
/// Gold and vitality go to their counters.
void addItem(int itemId, int count);
/// False when the player has none. The caller checks that there are enough.
bool useItem(int itemId, int count);
void sellItem(int itemId, int count);
std::vector<ItemStack> allItems();
std::vector<ItemStack> fragmentItems();
std::vector<ItemStack> materialItems();
std::vector<ItemStack> otherItems();

// Stages.

int stageStars(int stageId);
int attemptsToday(int stageId);
/// Stores a record from the server, keeping the better results.
void saveStageRecord(ChangeBattleInfoReq* record);
/// Counts an attempt, and keeps the better results.
void recordBattle(int stageId, int stars, int buildings);
/// All zero when the stage has no record.
ChangeBattleInfoReq* stageRecord(int stageId);
int endlessBest();
void setAttempts(int stageId, int attempts, int day);

// Soldiers.

/// Takes the chips. The caller checks that there are enough.
void unlockSoldier(int soldierId);
/// For a soldier that was bought.
void addSoldier(int soldierId);
bool levelUpSoldier(int soldierId);
bool ownsSoldier(int soldierId);
/// 0 when not owned.
int soldierLevel(int soldierId);
/// GameData::TOP_LEVEL at the top; 0 when not owned.
int soldierLevelUpPrice(int soldierId);

// The shop.

struct StoreSlot
{
    int groupId = 0; ///< a row of the item groups; 0 for no offer
    bool sold = false;
};

/// A paid refresh first grants what was left unsold.
void refreshStore(std::int64_t time, bool paid);
/// 0 before the first refresh.
std::int64_t storeRefreshTime();
std::array<StoreSlot, STORE_SLOTS> storeSlots();
/// Slots count from 1.
void buyStoreSlot(int slot);

// Tasks.

void advanceTask(int taskId, int amount);
/// True when the reward was given.
bool claimTask(int taskId);
/// Null for an unknown task.
TaskDataInfo* taskInfo(int taskId);

} // namespace ZQ_Game::requests
