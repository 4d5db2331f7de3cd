/*
 * Sets up the player's record and the database tables, then passes each request to the table that
 * knows its id. init() has to come first, since there are no tables before it. The game type set
 * for a battle goes along with each request and also holds back the immediate write of the
 * counters. Purchases change the record, grant their items and end in a write.
 */
#include "Classes/Model/GameData.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/Data/BattleRecordData.h"
#include "Classes/Model/Data/HeroData.h"
#include "Classes/Model/Data/ItemData.h"
#include "Classes/Model/Data/SoldierData.h"
#include "Classes/Model/Data/StoreData.h"
#include "Classes/Model/Data/TaskData.h"
#include "protocol/Messages.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr int CONFIG_ROW = 1;
constexpr int FIRST_BATTLE_ANIM = 3;
constexpr int FIRST_VITALITY = 100;
constexpr int LOWEST_VARIANT_A_VALUE = 255;

// Guards the index into record::PURCHASES, so the purchase types must stay one unbroken range
// between these two.
bool isPurchaseField(eBuyGoldFoodType type)
{
    return type >= BUY_GOLD_DATE && type <= BUY_FOOD_COUNT;
}

} // namespace

GameData::GameData() = default;
// Defined here, where IData is a complete type: the header only declares it, and destroying the
// list of tables needs its destructor.
GameData::~GameData() = default;

void GameData::init()
{
    BaseDataSave::init();
    m_config = XMLReader::row<XmlInfo_GameConfig>(CONFIG_ROW);

    // Emptied first, so that a second init() does not leave each table in the list twice.
    m_tables.clear();
    m_tables.push_back(std::make_unique<ItemData>());
    m_tables.push_back(std::make_unique<BattleRecordData>());
    m_tables.push_back(std::make_unique<SoldierData>());
    m_tables.push_back(std::make_unique<StoreData>());
    m_tables.push_back(std::make_unique<TaskData>());
    m_tables.push_back(std::make_unique<HeroData>());

    // One transaction, since a new player would otherwise wait for the disk six times.
    SqliteHelper::Transaction transaction;
    loadTables();
    transaction.commit();
    // Has to follow the loading, because what the player owns is read from the tables.
    dropUnownedSelection();
}

void GameData::firstInitData()
{
    m_record.set(record::BATTLE_ANIM, FIRST_BATTLE_ANIM);
    m_record.set(record::NOT_PASSED_STAGE, 1);
    m_record.setCounter(CONSUME_VITALITY, FIRST_VITALITY);
    m_record.setSwitch(record::MUSIC, true);
    m_record.setSwitch(record::SOUND_EFFECTS, true);
    m_record.set(record::PLAYER_LEVEL, 1);
    m_record.set(record::HERO, DEFAULT_HERO);
    // Squad slots count from 1, so this is the first one. The soldier is the one that SoldierData
    // puts into a new table, and so is owned.
    m_record.set(record::SQUAD[1], DEFAULT_SOLDIER);
}

void GameData::logic(float dt)
{
    BaseDataSave::logic(dt);
    setRestoreVit();
}

const XmlInfo_GameConfig& GameData::config() const
{
    // Stands in for a missing table, so callers can read values without a null test. It is built
    // once, and the reference stays valid.
    static const XmlInfo_GameConfig blank{IXMLInfo::Cells()};
    return m_config ? *m_config : blank;
}

bool GameData::sendDataRequest(eDataReqId id, Ref* in, Ref** out)
{
    // Stops at the first table that claims the id, even when the request itself came to nothing.
    // An id handled by two tables would reach only the earlier one.
    return std::any_of(m_tables.begin(), m_tables.end(),
                       [&](const auto& table) { return table->doDataRequest(m_gameType, id, in, out); });
}

bool GameData::saveCountersNow()
{
    // Having nothing to write, or leaving it for later in a battle, counts as success.
    if (m_gameType != GAME_TYPE_NONE || !countersUnsaved())
        return true;
    return realFlushData();
}

void GameData::loadTables()
{
    for (const std::unique_ptr<IData>& table : m_tables)
        table->load();
}

void GameData::insertDefaultRows()
{
    for (const std::unique_ptr<IData>& table : m_tables)
        table->insertDefaultRow();
}

void GameData::InitGameStart(eGameType type, int stageId)
{
    m_gameType = type;
    m_stageId = stageId;
    // Now, so that no frame of the battle has to.
    loadTables();
}

void GameData::handlePaySuccess(int chargeId)
{
    // These marks don't depend on the charge point being found below: an unknown one grants no
    // items, but the mark is still set and written.
    if (chargeId == CHARGE_GIFT_NEWBIE)
        m_record.set(record::NEWBIE_GIFT_BOUGHT, true);
    else if (chargeId == CHARGE_DAILY_GOLD)
        m_record.set(record::DAILY_GIFT_BOUGHT, true);

    if (proto::ChargePoint point; Ht2pHp::getInstance()->getChargePoint(&point, chargeId)) {
        // The bonus is added to the bought amount: 10 and 2 extra grant 12.
        for (const proto::Item& item : point.items())
            grantItem(item.id(), saturatingAdd(item.num(), item.gift_num()));
    }
    // Comes last, so that the write includes the marks set above.
    realFlushData();
}

int GameData::getBuyGoldFoodDate(eBuyGoldFoodType type) const
{
    // A type outside the range reads as 0; the setter reports it and saves nothing.
    return isPurchaseField(type) ? m_record.get(record::PURCHASES[type]) : 0;
}

void GameData::setBuyGoldFoodDate(eBuyGoldFoodType type, int value, const Notice& notice)
{
    if (log::check(isPurchaseField(type)))
        save(record::PURCHASES[type], value, notice);
}

int GameData::getLocalDiamondNum() const
{
    // The subtraction is done in 64 bits, so no stored value can overflow it. With 0 from the
    // server and 30 spent, -30 is raised to 0.
    return std::max(0, saturate(std::int64_t{getServerDiamondNum()} - getCurSuperSkill()));
}

int GameData::getShowAorB() const
{
    // 255 gives VARIANT_A and 254 gives VARIANT_B.
    return JniMsg::SendMsg_Long(JNI_MSG_AB_VALUE) >= LOWEST_VARIANT_A_VALUE ? VARIANT_A : VARIANT_B;
}

} // namespace ZQ_Game
