#pragma once

#include "Classes/Core/BaseClass/Data/BaseDataSave.h"
#include "Classes/Core/Singleton.h"
#include "Classes/Model/Data/DataReqId.h"

#include <memory>
#include <string>
#include <vector>

class HeroDataInfo;
class XmlInfo_EquipInfo;
class XmlInfo_GameConfig;
struct JNIEnv_;

namespace ZQ_Game {

class IData;
struct WavePlan;

/// The player: the saved record, the tables of the database behind sendDataRequest(), the values of the
/// current run, and the rules that follow from them and the game tables.
class GameData final : public Singleton<GameData>, public BaseDataSave
{
public:
    /// What a level-up price or need is at the top level.
    static constexpr int TOP_LEVEL = -1;

    GameData();
    ~GameData() override;

    /// Loads the record and opens the database. The game tables must be loaded.
    void init() override;
    void logic(float dt) override;

    /// The way to the database's tables; PlayerRequests.h has it in typed form. False for an id that no table
    /// knows. An answer is autoreleased, and `out` is left alone when there is none. A request changes all
    /// that it should or nothing. During a battle, reads are answered from memory.
    bool sendDataRequest(eDataReqId id, Ref* in = nullptr, Ref** out = nullptr);
    /// Writes the record now when gold or vitality have changed since the last write, so that what a request
    /// took or gave reaches the disk with the database's change. A battle leaves it to the deferred write,
    /// and to the one write of its results. False only when the write failed.
    bool saveCountersNow();
    /// Puts the first hero, the first soldier and the blank shop into their tables where those are empty.
    void insertDefaultRows();
    /// Replaces a selected hero and drops squad members that the player does not own.
    void dropUnownedSelection();

    /// Grants a charge point's items, and writes the record.
    void handlePaySuccess(int chargeId);

    // Level and experience.
    int getCurPlayerLv() const { return m_record.get(record::PLAYER_LEVEL); }
    void setCurPlayerLv(int level, const Notice& notice = {}) { save(record::PLAYER_LEVEL, level, notice); }
    int getCurPlayerExp() const { return m_record.get(record::PLAYER_EXP); }
    void setCurPlayerExp(int exp, const Notice& notice = {}) { save(record::PLAYER_EXP, exp, notice); }
    int getPlayerLvUpNeedExp() const;
    /// True when a level was gained. It neither arms a write nor posts a message.
    bool addPlayerExp(int exp);
    int getHeroLvUpExp(int level) const;
    /// A `paid` of 0 stands for what the player has paid.
    int getPlayerVipLv(int* nextCost = nullptr, int paid = 0) const;
    /// A won stage's gold with the bonus of the player's VIP level, exactly: a share in whole percent.
    int getVipBattleGold(int dropGold) const;

    // Vitality.
    /// 0 for an unknown stage.
    int getVitalityCost(int stageId) const;
    /// Pays for a stage, or shows a tip and gives false. With `refund`, pays it back.
    bool setPlayerVitForPlayGame(int stageId, bool refund = false);
    /// Adds what has regenerated.
    void setRestoreVit();
    /// The time from which it regenerates, in Unix seconds; 0 while it does not.
    std::int64_t getVitalityStamp() const;
    void setVitalityStamp(std::int64_t unixSeconds);
    int getLastRestoreVitTime(eVitStampPart part) const;
    void setLastRestoreVitTime(eVitStampPart part, int value, const Notice& notice = {});

    // The hero.
    int getSelectHeroId() const { return m_record.get(record::HERO); }
    void setSelectHeroId(int id, const Notice& notice = {}) { save(record::HERO, id, notice); }
    void changeBattleHero(int heroId);
    /// The tier that covers a piece of that level, or null.
    const XmlInfo_EquipInfo* getEquipInfo(eEquipType type, int level, int* value = nullptr,
                                          int* levelInTier = nullptr) const;
    /// With `preview`, these four count the piece that raises them one level higher.
    int getMaxEnergy(const HeroDataInfo* hero, bool preview = false) const;
    int getMaxMana(const HeroDataInfo* hero, bool preview = false) const;
    /// In points a frame.
    float getEnergyRecoverSpeed(const HeroDataInfo* hero, bool preview = false) const;
    float getManaRecoverSpeed(const HeroDataInfo* hero, bool preview = false) const;

    // The squad. Slots count from 1, fill without gaps, and hold 0 when empty.
    int getSelectSoldierId(int slot) const;
    void setSelectSoldierId(int slot, int soldierId, const Notice& notice = {});
    /// The members, up to the first empty slot.
    std::vector<int> getSquad() const;
    /// Takes as many as fit, and empties the other slots.
    void setSquad(const std::vector<int>& soldierIds);
    /// Keeps the squad sorted. Gives the soldier's slot, or 0 when the squad is full.
    int AddBattleSoldiers(int soldierId);
    /// Gives the soldier that left, or 0.
    int CutBattleSoldierForIndex(int slot);
    bool CutBattleSoldiers(int soldierId);
    bool isBattleForSoldier(int soldierId) const { return getSlotOf(soldierId) != 0; }
    int getBattleSoldierSize() const;

    // The battle that is running or about to.
    void InitGameStart(eGameType type, int stageId);
    eGameType getCurGameType() const { return m_gameType; }
    void setCurGameType(eGameType type) { m_gameType = type; }
    int getCurStageId() const { return m_stageId; }
    bool getAddNoPassLv() const { return m_addNoPassLv; }
    void setAddNoPassLv(bool added) { m_addNoPassLv = added; }
    float getGameRhythmDelta() const { return m_rhythmDelta; }
    void setGameRhythmDelta(float delta) { m_rhythmDelta = delta; }
    int getCurSuperSkillCD() const { return m_superSkillCD; }
    void setCurSuperSkillCD(int coolDown) { m_superSkillCD = coolDown; }
    std::vector<int> getAppearBossIdListForBattle() const;
    /// `counts` gets how many of each to have ready.
    std::vector<int> getAppearMonsterIdListForBattle(std::vector<int>& counts) const;
    bool isVisiblePosition(const Vec2& point, float margin) const
    {
        return getObjVisibleRect().grown(margin).contains(point);
    }
    void getGameObjNumInfo(int* soldiers, int* monsters) const;

    // Stages and bounties.
    bool isPlayBattleFull() const;
    int getDefaultSelectChapterId() const;
    bool isBossBattle(int stageId) const;
    /// The bounties fought today.
    int getCanBountyCount() const;
    /// Counts one more.
    void setBountyData();
    int getCurBountyTime() const { return m_record.get(record::BOUNTY_DAY); }
    void setCurBountyTime(int day, const Notice& notice = {}) { save(record::BOUNTY_DAY, day, notice); }
    int getCurBountyCount() const { return m_record.get(record::BOUNTY_COUNT); }
    void setCurBountyCount(int count, const Notice& notice = {})
    {
        save(record::BOUNTY_COUNT, count, notice);
    }
    int getTotalKillMonsterNum() const { return m_record.get(record::KILLS); }
    void setTotalKillMonsterNum(int kills, const Notice& notice = {}) { save(record::KILLS, kills, notice); }
    /// Saved with the next write.
    void addKillMonsterNum() { m_record.set(record::KILLS, saturatingAdd(getTotalKillMonsterNum(), 1)); }

    // The story and the guide.
    /// The stage that opens a step's feature, or 0.
    int getBattleIDForOpen(eGameGuideID step) const;
    bool isFeatureOpen(eGameGuideID step) const { return getBattleIDForOpen(step) < getNotPassLevelId(); }
    /// Starts a step that is due, and makes it getNowStoryID(). True only for the two that play in a battle.
    bool triggerGotoStory(GameGuideMask step, bool now = false);
    /// Ends a finger, and starts the one chained after it.
    void removeStoryAndGuide(int guidanceId);
    /// Whether the battle just won has opened that step, which plays on the main screen.
    bool storyToMainUI(GameGuideMask step) const;
    bool getIntoStory() const { return m_intoStory; }
    void setIntoStory(bool into) { m_intoStory = into; }
    bool getIntoGuide() const { return m_intoGuide; }
    void setIntoGuide(bool into) { m_intoGuide = into; }
    GameGuideMask getNowStoryID() const { return m_nowStory; }
    void setNowStoryID(GameGuideMask step) { m_nowStory = step; }
    bool getToNextStory() const { return m_toNextStory; }
    void setToNextStory(bool next) { m_toNextStory = next; }

    // The main screen's red dots.
    bool getTaskHitState() const;
    bool getSoldierHitState() const;
    bool getHeroHitState() const;
    /// The tasks still to be done; `targets` gets each one's target, 0 for a daily task.
    std::vector<int> getOpenTaskIdForNow(std::vector<int>& targets) const;

    // Signing in, gifts and purchases.
    int getCurCheckDays() const { return m_record.get(record::CHECK_DAYS); }
    void setCurCheckDays(int days, const Notice& notice = {}) { save(record::CHECK_DAYS, days, notice); }
    void setCheckDaysFroNow(int days) { setCurCheckDays(days); }
    bool getCanSign() const { return m_canSign; }
    void setCanSign(bool can) { m_canSign = can; }
    bool getCanFreeDraw() const { return m_canFreeDraw; }
    void setCanFreeDraw(bool can) { m_canFreeDraw = can; }
    bool getIsBuyNewbieGift() const { return m_record.get(record::NEWBIE_GIFT_BOUGHT) != 0; }
    void setIsBuyNewbieGift(bool is, const Notice& notice = {})
    {
        save(record::NEWBIE_GIFT_BOUGHT, is, notice);
    }
    int getBuyGiftForExitState() const { return m_exitGiftState; }
    void setBuyGiftForExitState(int state) { m_exitGiftState = state; }
    int getBuyGoldFoodDate(eBuyGoldFoodType type) const;
    void setBuyGoldFoodDate(eBuyGoldFoodType type, int value, const Notice& notice = {});
    void setBuyGoldFoodDateForNew(eBuyGoldFoodType type, int value) { setBuyGoldFoodDate(type, value); }
    int getTotalMoney() const { return m_totalMoney; }
    void setTotalMoney(int money) { m_totalMoney = money; }
    /// VARIANT_A or VARIANT_B, asked of the host each time.
    int getShowAorB() const;

    // Diamonds. The server's figure is not taken over, so the player never has any.
    int getServerDiamondNum() const { return 0; }
    void setCurDiamondNum(int) {}
    int getLocalDiamondNum() const;
    int getCurSuperSkill() const { return m_record.get(record::SUPER_SKILL_DIAMONDS); }
    void setCurSuperSkill(int n, const Notice& notice = {}) { save(record::SUPER_SKILL_DIAMONDS, n, notice); }
    void setCurDiamondForSuperSkill(int delta) { setCurSuperSkill(saturatingAdd(getCurSuperSkill(), delta)); }

    // The account.
    bool getIsBindPhone() const { return m_record.get(record::PHONE_BOUND) != 0; }
    void setIsBindPhone(bool is, const Notice& notice = {}) { save(record::PHONE_BOUND, is, notice); }
    bool getIsBindWeiXin() const { return m_record.get(record::WEIXIN_BOUND) != 0; }
    void setIsBindWeiXin(bool is, const Notice& notice = {}) { save(record::WEIXIN_BOUND, is, notice); }
    eUserLevel getCurUserLevel() const { return eUserLevel(m_record.get(record::USER_LEVEL)); }
    void setCurUserLevel(eUserLevel level, const Notice& notice = {})
    {
        save(record::USER_LEVEL, level, notice);
    }
    void setPlayerUserLevel(eUserLevel level) { m_record.set(record::USER_LEVEL, level); }

    bool getIsSaveSqliteToPrivatePath() const { return m_record.get(record::PRIVATE_DATABASE) != 0; }
    void setIsSaveSqliteToPrivatePath(bool is, const Notice& notice = {})
    {
        save(record::PRIVATE_DATABASE, is, notice);
    }

    /// Null before init(), and when the table is missing.
    const XmlInfo_GameConfig* getGameConfigInfo() const { return m_config; }
    /// The picture of an item's name, or nothing. `kind` picks one of a material's three.
    std::string getShowItemName(int itemId, int kind) const;
    /// Reads a record of the wave editor's file; changes nothing when it is not there. False for a damaged
    /// file.
    bool ReadToMxl(int waveId, WavePlan& plan) const;

    JNIEnv_* getJENV() const { return m_jniEnvironment; }
    void setJENV(JNIEnv_* environment) { m_jniEnvironment = environment; }

private:
    void firstInitData() override;
    void loadTables();
    /// 0 when the soldier is not in the squad.
    int getSlotOf(int soldierId) const;
    /// All zeros when the table is missing.
    const XmlInfo_GameConfig& config() const;
    int getEquipBonus(eEquipType type, const HeroDataInfo& hero, bool preview) const;
    bool isStoryDue(eGameGuideID step) const;

    std::vector<std::unique_ptr<IData>> m_tables;
    const XmlInfo_GameConfig* m_config = nullptr;
    JNIEnv_* m_jniEnvironment = nullptr;

    eGameType m_gameType = GAME_TYPE_NONE;
    int m_stageId = 0;
    bool m_addNoPassLv = false;
    float m_rhythmDelta = 0;
    int m_superSkillCD = 0;

    int m_totalMoney = 0;
    bool m_canSign = false;
    bool m_canFreeDraw = false;
    int m_exitGiftState = 0;

    bool m_intoStory = false;
    bool m_intoGuide = false;
    GameGuideMask m_nowStory = GUIDE_MASK_NONE;
    bool m_toNextStory = false;
};

/// The player.
inline GameData& gameData()
{
    return *GameData::getInstance();
}

} // namespace ZQ_Game
