/*
 * Carries the player's progress from the game into the copy message and back. Taking a copy reads
 * the figures from the game data and the rows from the database, with one read overload for each
 * kind of record. Restoring checks the copy first, then refills the tables within a transaction
 * and leaves the figures to a step queued for after the commit. Both directions rely on the same
 * column order and the same split of the vitality time, so a change to one side needs the matching
 * change on the other.
 */
#include "Classes/Core/Utils/HttpHelper/SaveCopy.h"

#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SqliteHelper/SqliteHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/Data/DataRequests.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "protocol/Messages.h"

#include <algorithm>
#include <limits>

namespace ZQ_Game::SaveCopy {
namespace {

using Copy = proto::UploadDataInfo;

constexpr std::int64_t SECONDS_PER_DAY = 86400;

/// Reads a row's columns from left to right.
class Columns
{
public:
    // Keeps a reference, so the row must outlive this object; in takeTable the loop variable does.
    explicit Columns(const std::vector<std::string>& row) : m_row(row) {}

    // Each call moves on by one column, so the order of the calls decides which field gets which
    // value. A row that is too short yields empty texts rather than a read past its end.
    std::string text() { return m_next < m_row.size() ? m_row[m_next++] : ""; }
    int number() { return Tools::toInt(text()); }

private:
    const std::vector<std::string>& m_row;
    std::size_t m_next = 0;
};

// The columns arrive by position from a "select *", so these calls must follow the table's column
// order. The same holds for the other overloads.
void read(Columns row, proto::sBattleRecordDb& record)
{
    record.set_id(row.number());
    record.set_starnum(row.number());
    record.set_dekaronnum(row.number());
    record.set_dekarondaynum(row.number());
    record.set_maxbuilding(row.number());
}

void read(Columns row, proto::sHeroDb& hero)
{
    hero.set_heroid(row.number());
    hero.set_herolv(row.number());
    hero.set_heroexp(row.number());
    hero.set_skilllv1(row.number());
    hero.set_skilllv2(row.number());
    hero.set_skilllv3(row.number());
    hero.set_equiplv1(row.number());
    hero.set_equiplv2(row.number());
    hero.set_equiplv3(row.number());
    hero.set_equiplv4(row.number());
    hero.set_starlv(row.number());
}

void read(Columns row, proto::sItemDb& item)
{
    item.set_itemid(row.number());
    item.set_itemnum(row.number());
}

void read(Columns row, proto::sSoldierDb& soldier)
{
    soldier.set_soldierid(row.number());
    soldier.set_soldierlv(row.number());
}

void read(Columns row, proto::sStoreDb& store)
{
    using Store = proto::sStoreDb;
    // Twelve number columns, six ids and then six sell values, are read in the order of this list;
    // the refresh time follows as the thirteenth column and stays text.
    for (const auto set : {&Store::set_id1, &Store::set_id2, &Store::set_id3, &Store::set_id4,
                           &Store::set_id5, &Store::set_id6, &Store::set_sell1, &Store::set_sell2,
                           &Store::set_sell3, &Store::set_sell4, &Store::set_sell5, &Store::set_sell6})
        (store.*set)(row.number());
    store.set_refreshtime(row.text());
}

void read(Columns row, proto::sTaskDb& task)
{
    task.set_taskid(row.number());
    task.set_conductnum(row.number());
    task.set_targetnum(row.number());
    task.set_changedays(row.number());
    task.set_getall(row.number());
}

template <class Records>
bool takeTable(const std::string& table, Records* records)
{
    SqliteHelper& database = *SqliteHelper::getInstance();
    // The type of the added record picks the read overload. Rows are appended, so the message
    // should come in with this table empty.
    for (const std::vector<std::string>& row : database.getDataInfo("select * from " + table))
        read(Columns(row), *records->Add());
    // Tells an empty table, which is a valid result, from a query that failed.
    return database.getLastResult() == 0;
}

void takeFigures(Copy& copy)
{
    const GameData& player = gameData();
    copy.set_time(Tools::getCurrentDate_long());
    copy.set_playerlv(player.getCurPlayerLv());
    copy.set_playerexp(player.getCurPlayerExp());
    copy.set_goldnum(player.getGold());
    copy.set_vitnum(player.getVitality());
    copy.set_notpasslevelid(player.getNotPassLevelId());
    // The cast back in restoreProgress undoes this one, so a value with the top bit set survives
    // the round trip although it travels as a negative number.
    copy.set_guideresult(static_cast<std::int32_t>(player.getGuideResult()));
    copy.set_selectheroid(player.getSelectHeroId());
    // Joins the two stamps into one count of seconds: day 20000 and second 3600 give 20000 * 86400
    // + 3600 = 1728003600. The constant is 64 bits wide, so the product is as well.
    copy.set_lastrestorevittime(player.getLastRestoreVitTime(VIT_STAMP_DAY) * SECONDS_PER_DAY +
                                player.getLastRestoreVitTime(VIT_STAMP_SECOND));
    copy.set_lastsigndays(player.getCurCheckDays());
    copy.set_lastbountytime(player.getCurBountyTime());
    copy.set_remainbountycount(player.getCurBountyCount());
    copy.set_animbattleid(player.getBattleAnimId());
    for (const int soldierId : player.getSquad())
        copy.add_battlesoldiers(soldierId);
}

/// No figure of the record is ever negative.
template <class T>
bool fits(record::Field<T>, std::int64_t value)
{
    // The field argument serves only to deduce T. With an 8-bit unsigned T, 255 fits and 256 does
    // not.
    return value >= 0 && value <= std::numeric_limits<T>::max();
}

std::vector<int> squadOf(const Copy& copy)
{
    // Ids beyond the last slot are dropped. fitsRecord and restoreProgress both use this cut, so
    // the ids that get checked are the ones that get written.
    const auto& ids = copy.battlesoldiers();
    return {ids.begin(), ids.begin() + std::min(ids.size(), SQUAD_SLOTS)};
}

void restoreProgress(const Copy& copy)
{
    GameData& player = gameData();
    // The has_ tests here and in restoreCounters keep the player's present value when the copy
    // lacks a field, where a plain read would put the field's default in its place.
    if (copy.has_playerlv())
        player.setCurPlayerLv(copy.playerlv());
    if (copy.has_playerexp())
        player.setCurPlayerExp(copy.playerexp());
    if (copy.has_notpasslevelid())
        player.setNotPassLevelId(copy.notpasslevelid());
    if (copy.has_guideresult())
        player.setGuideResult(static_cast<std::uint32_t>(copy.guideresult()));
    if (copy.has_animbattleid())
        player.setBattleAnimId(copy.animbattleid());
    if (copy.has_selectheroid())
        player.setSelectHeroId(copy.selectheroid());
    // Element k fills slot k; the slots beyond the copy's keep their soldiers.
    const std::vector<int> squad = squadOf(copy);
    // Slots count from 1 and elements from 0, so squad[0] goes to slot 1.
    for (std::size_t slot = 1; slot <= squad.size(); ++slot)
        player.setSelectSoldierId(static_cast<int>(slot), squad[slot - 1]);
    // Follows the setters above so that it works on the restored hero and squad.
    player.dropUnownedSelection();
}

void restoreCounters(const Copy& copy)
{
    GameData& player = gameData();
    if (copy.has_lastrestorevittime()) {
        // Reverses the sum in takeFigures: 1728003600 / 86400 is day 20000, and the remainder is
        // second 3600. fitsRecord has already bounded the day, and the remainder is below 86400,
        // so both casts keep the value.
        player.setLastRestoreVitTime(VIT_STAMP_DAY,
                                     static_cast<int>(copy.lastrestorevittime() / SECONDS_PER_DAY));
        player.setLastRestoreVitTime(VIT_STAMP_SECOND,
                                     static_cast<int>(copy.lastrestorevittime() % SECONDS_PER_DAY));
    }
    if (copy.has_lastsigndays())
        player.setCurCheckDays(copy.lastsigndays());
    if (copy.has_lastbountytime())
        player.setCurBountyTime(copy.lastbountytime());
    if (copy.has_remainbountycount())
        player.setCurBountyCount(copy.remainbountycount());
    if (copy.has_goldnum())
        player.setConsumeNum(CONSUME_GOLD, copy.goldnum(), {MSG_CONSUME_CHANGED, CONSUME_GOLD});
    if (copy.has_vitnum())
        player.setConsumeNum(CONSUME_VITALITY, copy.vitnum());
}

HeroDataInfo* heroOf(const proto::sHeroDb& record)
{
    auto* hero = make<HeroDataInfo>();
    hero->setHeroId(record.heroid());
    hero->setHeroLv(record.herolv());
    hero->setHeroExp(record.heroexp());
    hero->setSkillLv1(record.skilllv1());
    hero->setSkillLv2(record.skilllv2());
    hero->setSkillLv3(record.skilllv3());
    hero->setEquipLv1(record.equiplv1());
    hero->setEquipLv2(record.equiplv2());
    hero->setEquipLv3(record.equiplv3());
    hero->setEquipLv4(record.equiplv4());
    hero->setStarLv(record.starlv());
    return hero;
}

void restoreTables(const Copy& copy)
{
    SqliteHelper& database = *SqliteHelper::getInstance();
    // Emptying all six tables first removes rows that the copy does not have and keeps old rows
    // from meeting the new ones. The names must stay the same as those in take.
    for (const std::string table :
         {"BattleRecordData", "HeroData", "ItemData", "SoldierData", "StoreData", "TaskData"})
        database.exeSql("delete from " + table);

    for (const proto::sBattleRecordDb& stage : copy.battlerecordinfo()) {
        requests::saveStageRecord(make<ChangeBattleInfoReq>(stage.id(), stage.starnum(), stage.dekaronnum(),
                                                            stage.dekarondaynum(), stage.maxbuilding()));
    }
    for (const proto::sHeroDb& hero : copy.heroinfo())
        requests::addHero(heroOf(hero));
    for (const proto::sItemDb& item : copy.iteminfo())
        requests::addItem(item.itemid(), item.itemnum());
    // These rows go straight into the table, so the values must stand in column order, the same
    // order in which the matching read overload takes them.
    for (const proto::sSoldierDb& soldier : copy.soldierinfo())
        database.insertRow("SoldierData", {soldier.soldierid(), soldier.soldierlv()});
    for (const proto::sStoreDb& shop : copy.storeinfo()) {
        database.insertRow("StoreData", {shop.id1(), shop.id2(), shop.id3(), shop.id4(), shop.id5(),
                                         shop.id6(), shop.sell1(), shop.sell2(), shop.sell3(), shop.sell4(),
                                         shop.sell5(), shop.sell6(), shop.refreshtime()});
    }
    for (const proto::sTaskDb& task : copy.taskinfo())
        database.insertRow("TaskData", {task.taskid(), task.conductnum(), task.targetnum(), task.changedays(),
                                        task.getall()});
    // Comes last, when the copy's own rows are already in place.
    gameData().insertDefaultRows();
}

} // namespace

bool take(Copy& copy)
{
    takeFigures(copy);
    // Stops at the first table that cannot be read. The message is then only partly filled and
    // must not be used as a copy.
    return takeTable("BattleRecordData", copy.mutable_battlerecordinfo()) &&
           takeTable("HeroData", copy.mutable_heroinfo()) && takeTable("ItemData", copy.mutable_iteminfo()) &&
           takeTable("SoldierData", copy.mutable_soldierinfo()) &&
           takeTable("StoreData", copy.mutable_storeinfo()) && takeTable("TaskData", copy.mutable_taskinfo());
}

// Tells whether each figure can be stored in its field of the record without being cut. The sign
// of the vitality time is tested before the division, because -5 / 86400 is 0 and would pass as a
// day.
bool fitsRecord(const Copy& copy)
{
    const std::vector<int> squad = squadOf(copy);
    return fits(record::PLAYER_LEVEL, copy.playerlv()) && fits(record::PLAYER_EXP, copy.playerexp()) &&
           copy.goldnum() >= 0 && copy.vitnum() >= 0 &&
           fits(record::NOT_PASSED_STAGE, copy.notpasslevelid()) && fits(record::HERO, copy.selectheroid()) &&
           copy.lastrestorevittime() >= 0 &&
           fits(record::VITALITY_STAMP, copy.lastrestorevittime() / SECONDS_PER_DAY) &&
           fits(record::CHECK_DAYS, copy.lastsigndays()) && fits(record::BOUNTY_DAY, copy.lastbountytime()) &&
           fits(record::BOUNTY_COUNT, copy.remainbountycount()) &&
           fits(record::BATTLE_ANIM, copy.animbattleid()) &&
           std::all_of(squad.begin(), squad.end(), [](int id) { return fits(record::SQUAD, id); });
}

bool restore(const Copy& copy)
{
    // Refuses a copy with missing required fields or figures out of range before the transaction
    // opens, so nothing has been touched yet.
    if (!copy.IsInitialized() || !fitsRecord(copy))
        return false;
    SqliteHelper::Transaction transaction;
    // Queued first, so that the messages about the new rows find the new figures.
    SqliteHelper::getInstance()->afterCommit([&copy] {
        restoreProgress(copy);
        restoreCounters(copy);
        gameData().realFlushData();
    });
    restoreTables(copy);
    return transaction.commit();
}

} // namespace ZQ_Game::SaveCopy
