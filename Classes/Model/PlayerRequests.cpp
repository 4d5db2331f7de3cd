/*
 * Puts typed calls on top of GameData's single untyped entry, sendDataRequest(). Arguments are
 * packed into one Ref, send() passes it on with the request's id, and the answer is unpacked into
 * a plain value, a list or a data object. Nothing is cached here, so a caller that needs a current
 * value asks again. Values that travel together go as a request object or as a comma-separated
 * text, in which the order of the numbers is part of the request.
 */
#include "Classes/Model/PlayerRequests.h"

#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/GameData.h"

#include <cstddef>
#include <cstdlib>

namespace ZQ_Game::requests {
namespace {

Ref* send(eDataReqId id, Ref* in = nullptr)
{
    // Stays null when the handler sets no answer, which is how heroInfo() and skillPrice() can
    // tell that a hero is not owned.
    Ref* out = nullptr;
    gameData().sendDataRequest(id, in, &out);
    return out;
}

Ref* send(eDataReqId id, int in)
{
    return send(id, Integer::create(in));
}

std::vector<int> numbersIn(const Ref* text)
{
    return Tools::splitIntStringByChar(String::valueOf(text), ',');
}

std::vector<ItemStack> listItems(eDataReqId id)
{
    std::vector<ItemStack> items;
    // Entries are split at commas, then each into id and count: "3/20,4/1" becomes {3, 20} and {4,
    // 1}. front() and back() need at least one number in an entry.
    for (const std::string& entry : Tools::splitStringByChar(String::valueOf(send(id)), ',')) {
        const std::vector<int> idAndCount = Tools::splitIntStringByChar(entry, '/');
        items.push_back({idAndCount.front(), idAndCount.back()});
    }
    return items;
}

} // namespace

HeroDataInfo* heroInfo(int heroId)
{
    // The cast passes a null answer on as null, and turns an object of another type into null as
    // well.
    return dynamic_cast<HeroDataInfo*>(send(REQ_HERO_INFO, heroId));
}

std::vector<int> ownedHeroes()
{
    return numbersIn(send(REQ_HERO_ID_LIST));
}

void addHero(HeroDataInfo* hero)
{
    send(REQ_HERO_ADD, hero);
}

void addNewHero(int heroId)
{
    addHero(HeroDataInfo::createNew(heroId));
}

void addHeroExp(int heroId, int exp)
{
    // The hero goes first, then the experience: 150 points for hero 2 are sent as "2,150".
    send(REQ_HERO_ADD_EXP, String::create(fmt::format("{},{}", heroId, exp)));
}

void levelUpHero(int heroId)
{
    send(REQ_HERO_LEVEL_UP, heroId);
}

std::optional<int> skillPrice(int heroId, int skill)
{
    const Ref* price = send(REQ_HERO_SKILL_PRICE, make<SkillLvUpReq>(heroId, skill));
    // Null is sorted out before valueOf() is asked, so that a missing hero cannot be taken for a
    // price.
    return price ? std::optional(Integer::valueOf(price)) : std::nullopt;
}

void levelUpSkill(int heroId, int skill)
{
    send(REQ_HERO_SKILL_LEVEL_UP, make<SkillLvUpReq>(heroId, skill));
}

int starFragments(int star)
{
    return Integer::valueOf(send(REQ_HERO_STAR_DEBRIS, star));
}

void starUpHero(int heroId)
{
    send(REQ_HERO_STAR_UP, heroId);
}

void levelUpEquipment(int heroId, int piece)
{
    send(REQ_EQUIP_LEVEL_UP, make<EquipLvUpReq>(heroId, piece));
}

void grantEquipmentLevel(int heroId, int piece)
{
    auto* request = make<EquipLvUpReq>(heroId, piece);
    // The request is the same as in levelUpEquipment(); this flag is what sets the two apart.
    request->setPaid(true);
    send(REQ_EQUIP_LEVEL_UP, request);
}

int itemCount(int itemId)
{
    return Integer::valueOf(send(REQ_ITEM_COUNT, itemId));
}

void addItem(int itemId, int count)
{
    send(REQ_ITEM_ADD, make<ChangeItemDataReq>(itemId, count));
}

bool useItem(int itemId, int count)
{
    // The handler answers with a number, and anything but 1 counts as a failure.
    return Integer::valueOf(send(REQ_ITEM_USE, make<ChangeItemDataReq>(itemId, count))) == 1;
}

void sellItem(int itemId, int count)
{
    send(REQ_ITEM_SELL, make<ChangeItemDataReq>(itemId, count));
}

std::vector<ItemStack> allItems()
{
    return listItems(REQ_ITEM_LIST_ALL);
}

std::vector<ItemStack> fragmentItems()
{
    return listItems(REQ_ITEM_LIST_DEBRIS);
}

std::vector<ItemStack> materialItems()
{
    return listItems(REQ_ITEM_LIST_MATERIAL);
}

std::vector<ItemStack> otherItems()
{
    return listItems(REQ_ITEM_LIST_OTHER);
}

int stageStars(int stageId)
{
    return Integer::valueOf(send(REQ_BATTLE_STARS, stageId));
}

int attemptsToday(int stageId)
{
    return Integer::valueOf(send(REQ_BATTLE_TODAY_COUNT, stageId));
}

void saveStageRecord(ChangeBattleInfoReq* record)
{
    send(REQ_BATTLE_SAVE, record);
}

void recordBattle(int stageId, int stars, int buildings)
{
    // The two zeros fill the places in which setAttempts() passes the attempts and the day.
    send(REQ_BATTLE_RECORD, make<ChangeBattleInfoReq>(stageId, stars, 0, 0, buildings));
}

ChangeBattleInfoReq* stageRecord(int stageId)
{
    return dynamic_cast<ChangeBattleInfoReq*>(send(REQ_BATTLE_INFO, stageId));
}

int endlessBest()
{
    return Integer::valueOf(send(REQ_BATTLE_ENDLESS_BEST));
}

void setAttempts(int stageId, int attempts, int day)
{
    send(REQ_BATTLE_SET_COUNT, make<ChangeBattleInfoReq>(stageId, 0, attempts, day));
}

void unlockSoldier(int soldierId)
{
    send(REQ_SOLDIER_UNLOCK, soldierId);
}

void addSoldier(int soldierId)
{
    send(REQ_SOLDIER_ADD, soldierId);
}

bool levelUpSoldier(int soldierId)
{
    return Integer::valueOf(send(REQ_SOLDIER_LEVEL_UP, soldierId)) == 1;
}

bool ownsSoldier(int soldierId)
{
    // This answer is a Bool, unlike that of levelUpSoldier(), which is an Integer compared with 1.
    return Bool::valueOf(send(REQ_SOLDIER_OWNED, soldierId));
}

int soldierLevel(int soldierId)
{
    return Integer::valueOf(send(REQ_SOLDIER_LEVEL, soldierId));
}

int soldierLevelUpPrice(int soldierId)
{
    return Integer::valueOf(send(REQ_SOLDIER_LEVEL_UP_PRICE, soldierId));
}

void refreshStore(std::int64_t time, bool paid)
{
    send(REQ_STORE_REFRESH, String::create(fmt::format("{},{}", time, paid ? 1 : 0)));
}

std::int64_t storeRefreshTime()
{
    // Read as 64 bits, the width that refreshStore() sends. strtoll gives 0 for a text without a
    // number.
    return std::strtoll(String::valueOf(send(REQ_STORE_REFRESH_TIME)).c_str(), nullptr, 10);
}

std::array<StoreSlot, STORE_SLOTS> storeSlots()
{
    std::vector<int> numbers = numbersIn(send(REQ_STORE_SLOTS));
    // The first six numbers are the groups and the next six the sold flags, so index 2 joins
    // numbers[2] and numbers[8]. resize() fills a short answer up with zeros, which read as unsold
    // slots without an offer, and keeps the loop within the vector.
    numbers.resize(std::size_t{2} * STORE_SLOTS);
    std::array<StoreSlot, STORE_SLOTS> slots;
    for (int i = 0; i < STORE_SLOTS; ++i)
        slots[i] = {numbers[i], numbers[STORE_SLOTS + i] == 1};
    return slots;
}

void buyStoreSlot(int slot)
{
    send(REQ_STORE_BUY, slot);
}

void advanceTask(int taskId, int amount)
{
    send(REQ_TASK_PROGRESS, make<TaskRefreshDataInfo>(taskId, amount));
}

bool claimTask(int taskId)
{
    return Integer::valueOf(send(REQ_TASK_CLAIM, taskId)) == 1;
}

TaskDataInfo* taskInfo(int taskId)
{
    return dynamic_cast<TaskDataInfo*>(send(REQ_TASK_INFO, taskId));
}

} // namespace ZQ_Game::requests
