/*
 * Works out a hero's energy, mana and recovery figures and keeps the battle squad in the saved
 * record. Each figure combines a configured base grown by hero level, a star part and the bonus of
 * one piece of equipment. Squad slots count from 1, and 0 marks an empty one. Adding and cutting
 * keep the members packed from slot 1, since getSquad stops at the first empty slot.
 * dropUnownedSelection replaces a chosen hero or squad member that the database does not confirm
 * as owned.
 */
#include "Classes/Core/Utils/SqliteHelper/SqliteHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr float CAPACITY_PER_STAR = 25;

bool isSquadSlot(int slot)
{
    return slot >= 1 && slot <= SQUAD_SLOTS;
}

/// The piece whose level sets a figure. It is not the piece of the same number.
int pieceFor(eEquipType type)
{
    switch (type) {
    case EQUIP_ENERGY_RECOVER: return 1;
    case EQUIP_MANA_RECOVER: return 2;
    case EQUIP_MAX_ENERGY: return 3;
    case EQUIP_MAX_MANA: return 4;
    }
    return 0;
}

float atLevelOf(const HeroDataInfo& hero, int base, int increment)
{
    return static_cast<float>(grownBy(base, increment, std::int64_t{hero.getHeroLv()} - 1));
}

int capacity(const HeroDataInfo& hero, int base, int increment, int bonus)
{
    // The first star adds nothing: 3 stars give 25 * 2 = 50 on top of the level part.
    const float stars = CAPACITY_PER_STAR * (static_cast<float>(hero.getStarLv()) - 1);
    return saturate(
        static_cast<std::int64_t>(stars + atLevelOf(hero, base, increment) + static_cast<float>(bonus)));
}

float recovery(const HeroDataInfo& hero, int base, int increment, int bonus)
{
    // Stars scale only the grown base, by 1.0 at one star and 1.2 at three. The bonus is added
    // unscaled before the whole is multiplied by 0.001.
    const double starFactor = 0.9 + 0.1 * hero.getStarLv();
    return static_cast<float>((starFactor * atLevelOf(hero, base, increment) + bonus) * 0.001);
}

} // namespace

void GameData::changeBattleHero(int heroId)
{
    if (heroId != getSelectHeroId())
        setSelectHeroId(heroId, {MSG_PLAYER_CHANGED});
}

// Finds the first tier of the type that reaches the level, so the rows of one type must stand in
// ascending level order. With tiers up to 10 and 20, level 13 falls in the second as its level 3.
// Both outputs are optional and stay untouched when no tier is found.
const XmlInfo_EquipInfo* GameData::getEquipInfo(eEquipType type, int level, int* value,
                                                int* levelInTier) const
{
    if (level < 1)
        return nullptr;
    int levelsBelow = 0;
    for (const XmlInfo_EquipInfo* tier : XMLReader::rows<XmlInfo_EquipInfo>()) {
        if (tier->getType() != type)
            continue;
        if (tier->getLevel() < level) {
            levelsBelow = tier->getLevel();
            continue;
        }
        // Growth counts from level 1 of the piece, not of the tier: level 13 passes 12 steps.
        if (value)
            *value = grownBy(tier->getBaseAttribute(), tier->getIncrement(), level - 1);
        if (levelInTier)
            *levelInTier = level - levelsBelow;
        return tier;
    }
    return nullptr;
}

int GameData::getEquipBonus(eEquipType type, const HeroDataInfo& hero, bool preview) const
{
    int topLevel = 0;
    for (const XmlInfo_EquipInfo* tier : XMLReader::rows<XmlInfo_EquipInfo>()) {
        if (tier->getType() == type)
            topLevel = std::max(topLevel, tier->getLevel());
    }
    // A preview at the top level shows the same bonus, because the level is capped at the highest
    // tier.
    const int level = saturatingAdd(hero.getEquipLv(pieceFor(type)), preview ? 1 : 0);
    int bonus = 0;
    getEquipInfo(type, std::min(level, topLevel), &bonus);
    return bonus;
}

int GameData::getMaxEnergy(const HeroDataInfo* hero, bool preview) const
{
    if (!hero)
        return 0;
    return capacity(*hero, config().getBaseEnergy(), config().getEnergyIncrement(),
                    getEquipBonus(EQUIP_MAX_ENERGY, *hero, preview));
}

int GameData::getMaxMana(const HeroDataInfo* hero, bool preview) const
{
    if (!hero)
        return 0;
    return capacity(*hero, config().getBaseMana(), config().getManaIncrement(),
                    getEquipBonus(EQUIP_MAX_MANA, *hero, preview));
}

float GameData::getEnergyRecoverSpeed(const HeroDataInfo* hero, bool preview) const
{
    if (!hero)
        return 0;
    return recovery(*hero, config().getBaseEnergyRecover(), config().getEnergyRecoverIncrement(),
                    getEquipBonus(EQUIP_ENERGY_RECOVER, *hero, preview));
}

float GameData::getManaRecoverSpeed(const HeroDataInfo* hero, bool preview) const
{
    if (!hero)
        return 0;
    return recovery(*hero, config().getBaseManaRecover(), config().getManaRecoverIncrement(),
                    getEquipBonus(EQUIP_MANA_RECOVER, *hero, preview));
}

int GameData::getSelectSoldierId(int slot) const
{
    return isSquadSlot(slot) ? m_record.get(record::SQUAD[slot]) : 0;
}

void GameData::setSelectSoldierId(int slot, int soldierId, const Notice& notice)
{
    if (log::check(isSquadSlot(slot)))
        save(record::SQUAD[slot], soldierId, notice);
}

std::vector<int> GameData::getSquad() const
{
    std::vector<int> squad;
    // A full squad ends the loop too, since the slot after the last reads as 0.
    for (int slot = 1; getSelectSoldierId(slot) != 0; ++slot)
        squad.push_back(getSelectSoldierId(slot));
    return squad;
}

void GameData::setSquad(const std::vector<int>& soldierIds)
{
    for (int slot = 1; slot <= SQUAD_SLOTS; ++slot)
        setSelectSoldierId(slot, slot <= std::ssize(soldierIds) ? soldierIds[slot - 1] : 0);
}

// Returns the slot the soldier lands in after sorting, or 0 when the squad is full. Adding 5 to 3
// and 7 stores 3, 5, 7 and returns 2.
int GameData::AddBattleSoldiers(int soldierId)
{
    std::vector<int> squad = getSquad();
    if (squad.size() == SQUAD_SLOTS)
        return 0;
    squad.push_back(soldierId);
    std::sort(squad.begin(), squad.end());
    setSquad(squad);
    return static_cast<int>(std::find(squad.begin(), squad.end(), soldierId) - squad.begin()) + 1;
}

int GameData::CutBattleSoldierForIndex(int slot)
{
    const int soldierId = getSelectSoldierId(slot);
    if (soldierId == 0)
        return 0;
    // Moves each later member down one; the last slot takes the 0 read from beyond the range.
    // Cutting slot 2 of 3, 5, 7 leaves 3, 7 and returns 5.
    for (; slot <= SQUAD_SLOTS; ++slot)
        setSelectSoldierId(slot, getSelectSoldierId(slot + 1));
    return soldierId;
}

bool GameData::CutBattleSoldiers(int soldierId)
{
    return CutBattleSoldierForIndex(getSlotOf(soldierId)) != 0;
}

int GameData::getSlotOf(int soldierId) const
{
    // Id 0 is refused, as it would match an empty slot.
    for (int slot = 1; slot <= SQUAD_SLOTS && soldierId != 0; ++slot) {
        if (getSelectSoldierId(slot) == soldierId)
            return slot;
    }
    return 0;
}

int GameData::getBattleSoldierSize() const
{
    int members = 0;
    for (int slot = 1; slot <= SQUAD_SLOTS; ++slot)
        members += getSelectSoldierId(slot) != 0 ? 1 : 0;
    return members;
}

void GameData::dropUnownedSelection()
{
    SqliteHelper::Transaction transaction;
    const bool ownsHero = requests::heroInfo(getSelectHeroId()) != nullptr;
    std::vector<int> squad = getSquad();
    const bool dropped =
        std::erase_if(squad, [](int soldierId) { return !requests::ownsSoldier(soldierId); }) > 0;
    // A database that cannot be read just now says nothing about what the player owns.
    if (!transaction.commit())
        return;

    if (!ownsHero)
        setSelectHeroId(DEFAULT_HERO);
    // An emptied squad falls back to the default soldier; a squad that lost nobody is not
    // rewritten.
    if (dropped)
        setSquad(squad.empty() ? std::vector{DEFAULT_SOLDIER} : squad);
}

} // namespace ZQ_Game
