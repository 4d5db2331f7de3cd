#pragma once

#include "Classes/Core/Prelude.h"
#include "Classes/Model/PlatformState.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class XmlInfo_AppearMInfo;
class XmlInfo_BattleInfo;
enum eHeroState : int;

namespace engine {
class Sprite;
}

namespace ZQ_Game {

class AnimSprite;
class Building;
class GameMainScene;
class Hero;
class IObject;

/// A soldier of the squad at the level that the player has it.
struct sBattleSoldierInfo
{
    int level = 0;
    int energy = 0;
    int countDown = 0; ///< frames until it can be called again
    int blood = 0;
    int attack = 0;
    int moveSpeed = 0;
    int attackSpeed = 0;
    int attackRange = 0;
    int bulletId = 0;
    int damageTime = 0;
    float scale = 0; ///< in percent
    int type = 0;
};

/// The battle that is being fought: the lane, the hero, the row of targets (buildings and bosses) with the
/// waves that each sends, the state of play and, at the end, the stars and rewards. The loading screen sets
/// it up, the battle's control drives it, and it goes with that control.
class PlatformModel final
{
public:
    /// As the gold of callDropGold(): a monster's share of the stage's gold.
    static constexpr int GOLD_SHARE = -1;
    /// What getBuildingLeftX() gives while no building stands.
    static constexpr float NO_BUILDING_X = 100000000;
    static constexpr int MAX_STARS = 3;
    /// The parameter of MSG_NEXT_TARGET when that is a boss.
    static constexpr int NEXT_TARGET_BOSS = 1;

    PlatformModel();
    ~PlatformModel();

    static PlatformModel* getInstance();
    /// Also notes in GameData that no battle is running.
    static void destroyInstance();

    /// Sets up the battle that GameData names.
    void init();
    /// One step of filling the pools; true once they are full.
    bool preLoaded();
    void setGameMainScene(GameMainScene* field);
    void driver(float dt);

    // The state of play

    ePlatfromState getPlatformState() const { return m_state; }
    /// A win or a loss is final. Becoming a win grants the rewards.
    void setPlatformState(ePlatfromState state);
    bool isRunning() const { return m_state == PLATFORM_STATE_RUNNING; }
    bool isOver() const { return m_state == PLATFORM_STATE_WON || m_state == PLATFORM_STATE_LOST; }
    static bool isEndless();
    int getFrameCount() const { return m_frameCount; }
    /// Null in the endless mode.
    const XmlInfo_BattleInfo* getCurBattleXmlInfo() const { return m_stage; }

    // The field

    const Vec2& getHeroStartPos() const { return m_heroStart; }
    /// Where the current target stands and its monsters appear.
    const Vec2& getMonsterExitPos() const { return m_monsterExit; }
    int getPlatromOffsetX() const { return 0; }
    int getPlatormEndPosX() const { return m_endX; }
    int getCenterY() const { return (m_lowerY + m_upperY) / 2; }
    int getMoveLowerLimitY() const { return m_lowerY; }
    int getMoveUpperLimitY() const { return m_upperY; }
    bool isOutOfPlatform(int x) const { return x < getPlatromOffsetX() || x > m_endX; }
    /// Where called soldiers enter: the left end of the field, which the endless mode moves along.
    int getSoldierSpawnX() const;
    /// Lengthens the field for a monster that is thrown beyond the exit.
    void handleMonsterRepulsed(float x);
    /// A different one at each call in the endless mode.
    int getCurBackgroundId() const;
    /// Null until the battle's scene is built.
    GameMainScene* getGameMainScene() const;

    /// The lower an object stands, the further in front it is drawn.
    void addGameObject(IObject* object);
    /// Where a unit standing at `y` is drawn from where it stands: the lane looks DEPTH_SPREAD times as deep
    /// as it is, about its middle, and its far side lies a little to the right, so that a file of one kind
    /// of soldier, which stops at one place along the lane, is seen as a rank.
    Vec2 depthOffsetAt(float y) const;
    static constexpr float DEPTH_SPREAD = 2;
    static constexpr float DEPTH_SLANT = 0.8f;
    /// Keeps the object's own depth.
    void addOtherObject(IObject* object);

    // The hero

    Hero* getCurHero() const { return m_hero.get(); }
    /// Null when the hero has no halo.
    Sprite* getHeroHalo() const { return m_halo.get(); }
    const std::string& getHaloImageName() const { return m_haloImage; }
    bool isInsideOfHalo(const Vec2& point) const;
    void setHeroState(eHeroState state);
    void useSkill(int skill);
    void useEnergyOfHero(int amount);
    void useManaOfSkill(int amount);

    // The squad. A soldier that is not in it reads as all zeros; outputs may be null.

    const std::vector<int>& getCurBattleSoldierIds() const { return m_squad; }
    const sBattleSoldierInfo& getSoldierInfo(int id) const;
    void getSoldierBaseInfoById(int id, int* blood, int* attack, int* attackRange, int* moveSpeed,
                                int* attackSpeed, int* bulletId, int* damageTime, float* scale,
                                int* level) const;
    void getSoldierEnergyInfoById(int id, int* energy, int* countDown) const;
    void getSoldierLevel(int id, int* level) const;
    void getSoldierType(int id, int* type) const;

    // These three do nothing unless the battle is running.

    /// Slots count from 0.
    void callSoldier(int slot, bool fromSuperSkill);
    /// Summons a monster that fights for the hero.
    void callMonster(int id, int hp, int atk, const Vec2& pos);
    void callDropGold(int count, Vec2 pos, int gold);

    // The targets

    /// Brings on the next building or boss. False when there is none left.
    bool setAppearBossOrBuildingToNext(eDiedObjType fallen);
    /// Whether that index lies beyond the last target.
    bool isAppearAllBossBuilding(int index) const;
    /// The current target; -1 before the first.
    int getAtkBossIndex() const { return m_targetIndex; }
    int getNowBossId() const;
    int getNowBuildingId() const;
    int getNowEnemyDispatchID() const;
    const std::vector<int>& getCurBattleBossIds() const { return m_bossIds; }
    const std::vector<int>& getBattleBuildings() const { return m_buildingIds; }
    const std::vector<int>& getEnemyDispatchIDs() const { return m_dispatchIds; }
    /// The targets that have a building.
    int countBuildings() const;
    void generateBoss(int id, const Vec2& pos);
    bool getisGameEnding() const { return m_ending; }
    void setisGameEnding(bool ending) { m_ending = ending; }

    /// Null unless a building stands.
    Building* getCurBuilding() const;
    float getBuildingLeftX() const;
    /// True while the view travels to a building that has fallen.
    bool getIsBuildingDie() const { return m_buildingDying; }
    void setIsBuildingDie(bool dying) { m_buildingDying = dying; }
    void moveBgForBuildingDie();
    void setShowBoom();
    AnimSprite* getAnimBoom() const { return m_boom.get(); }
    void setAnimBoom(AnimSprite* boom);
    bool getIsShowArrow() const { return m_showsArrow; }
    void setIsShowArrow(bool shows) { m_showsArrow = shows; }

    // The waves

    void generateMonster(int id, const Vec2& pos, bool big);
    const XmlInfo_AppearMInfo* getCurAppearMonXmlInfo() const { return m_dispatch; }
    int getWaveIndex() const { return m_waveIndex; }
    void setWaveIndex(int index) { m_waveIndex = index; }
    /// Frames until the next wave.
    int getAppearCD() const { return m_framesToWave; }
    void setAppearCD(int frames) { m_framesToWave = frames; }
    /// Frames between two waves. It only ever shrinks.
    int getWaveCD() const { return m_waveInterval; }
    void setWaveCD(int frames) { m_waveInterval = frames; }
    int getWaveTotal() const { return m_waveTotal; }
    void setWaveTotal(int total) { m_waveTotal = total; }

    // The endless mode, whose enemies grow with every building

    int getBuildlingCountForChangeToWer() const { return m_buildingCount; }
    void setBuildlingCountForChangeToWer(int count) { m_buildingCount = count; }
    int getBaseBloodForChangeToWer() const;
    int getBaseAttackForChangeToWer() const;
    int getMaxBuildingNum() const { return m_buildingsSeen; }
    void setMaxBuildingNum(int count) { m_buildingsSeen = count; }
    /// Gives up the field behind the last two targets.
    void setSceneNewPos();

    // Gold battles

    bool getIsGoldBattle() const { return m_goldBattle; }
    void setIsGoldBattle(bool gold) { m_goldBattle = gold; }
    int getaddBattleGold() const { return m_collectedGold; }
    void setaddBattleGold(int gold) { m_collectedGold = gold; }
    /// The monsters that have dropped coins.
    int getdropMstCount() const { return m_droppers; }
    void setdropMstCount(int count) { m_droppers = count; }
    /// Where coins fly to, in world space.
    const Vec2& getgoldIconPos() const { return m_goldIcon; }
    void setgoldIconPos(const Vec2& pos) { m_goldIcon = pos; }

    // The super skill

    bool getsuperSkillCD() const { return m_superSkillCoolingDown; }
    void setsuperSkillCD(bool coolingDown) { m_superSkillCoolingDown = coolingDown; }
    int getsuperSkillDiamond() const { return m_superSkillDiamonds; }
    void setsuperSkillDiamond(int diamonds) { m_superSkillDiamonds = diamonds; }

    // The result

    void handleGameWin();
    void handleGameFailed();
    void setStarForGameEnd(float remainingSeconds);
    float getgameStar() const { return m_stars; }
    /// A stage's drops are rolled at its start, those of the endless mode at its end.
    void initGetItemsData(bool atEnd);
    const std::vector<int>& getGetItemsIDForWin() const { return m_wonItemIds; }
    const std::vector<int>& getGetItemsNumForWin() const { return m_wonItemCounts; }
    /// What a win pays: the coins collected, or else the stage's gold with the VIP bonus.
    int getGoldForWin() const;
    /// Whether a win writes the stage's record.
    bool getsaveData() const { return m_keepsRecord; }
    void setsaveData(bool keeps) { m_keepsRecord = keeps; }

private:
    void readTargets();
    void readSquad();
    void chooseHaloImage();
    void startBattle();
    void addHalo();
    void setMonsterExitX(float x);

    void moveExitToTarget();
    bool showBuilding(bool withArrow);
    void showBoss();
    void finishTargets();

    void resetAppearMonster();
    void updateAppearMonsterCD();
    void insertWaveToAppearList(const std::string& wave);
    bool tryAppearMonster();
    float laneWidth() const { return static_cast<float>(m_upperY - m_lowerY); }

    void grantWin();

    ePlatfromState m_state = PLATFORM_STATE_NEW;
    int m_frameCount = 0;
    const XmlInfo_BattleInfo* m_stage = nullptr;

    WeakRef<GameMainScene> m_field;
    Vec2 m_heroStart;
    Vec2 m_monsterExit;
    int m_targetSpacing = 0;
    int m_endX = 0;
    int m_lowerY = 0;
    int m_upperY = 0;

    RefPtr<Hero> m_hero;
    RefPtr<Sprite> m_halo;
    std::string m_haloImage;
    std::vector<int> m_squad;
    std::map<int, sBattleSoldierInfo> m_soldiers;

    std::vector<int> m_bossIds;
    std::vector<int> m_buildingIds;
    std::vector<int> m_dispatchIds;
    int m_targetIndex = -1;
    bool m_ending = false;
    RefPtr<Building> m_building;
    RefPtr<AnimSprite> m_boom;
    bool m_buildingDying = false;
    bool m_showsArrow = false;
    int m_buildingCount = 1;
    int m_buildingsSeen = 0;

    const XmlInfo_AppearMInfo* m_dispatch = nullptr;
    std::vector<std::string> m_waves;
    std::deque<int> m_waitingMonsters; ///< ids, negative for the big ones
    int m_waveIndex = 0;
    int m_framesToWave = 1;
    int m_waveInterval = 0;
    int m_waveTotal = 0;
    int m_spawnDelay = 0;

    bool m_goldBattle = false;
    int m_collectedGold = 0;
    int m_droppers = 0;
    Vec2 m_goldIcon;

    bool m_superSkillCoolingDown = false;
    int m_superSkillDiamonds = 20;

    bool m_keepsRecord = true;
    float m_stars = 0;
    std::vector<int> m_wonItemIds;
    std::vector<int> m_wonItemCounts;
};

/// The battle.
inline PlatformModel& battle()
{
    return *PlatformModel::getInstance();
}

} // namespace ZQ_Game
