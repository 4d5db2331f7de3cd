#pragma once

#include "engine/base/Ref.h"

// What data requests take and give. Create them with make<T>().

/// An owned hero. A skill of level 0 is still locked.
class HeroDataInfo final : public engine::Ref
{
public:
    int getHeroId() const { return m_heroId; }
    void setHeroId(int value) { m_heroId = value; }
    int getHeroLv() const { return m_heroLv; }
    void setHeroLv(int value) { m_heroLv = value; }
    int getHeroExp() const { return m_heroExp; }
    void setHeroExp(int value) { m_heroExp = value; }
    int getSkillLv1() const { return m_skillLv1; }
    void setSkillLv1(int value) { m_skillLv1 = value; }
    int getSkillLv2() const { return m_skillLv2; }
    void setSkillLv2(int value) { m_skillLv2 = value; }
    int getSkillLv3() const { return m_skillLv3; }
    void setSkillLv3(int value) { m_skillLv3 = value; }
    int getEquipLv1() const { return m_equipLv1; }
    void setEquipLv1(int value) { m_equipLv1 = value; }
    int getEquipLv2() const { return m_equipLv2; }
    void setEquipLv2(int value) { m_equipLv2 = value; }
    int getEquipLv3() const { return m_equipLv3; }
    void setEquipLv3(int value) { m_equipLv3 = value; }
    int getEquipLv4() const { return m_equipLv4; }
    void setEquipLv4(int value) { m_equipLv4 = value; }
    int getStarLv() const { return m_starLv; }
    void setStarLv(int value) { m_starLv = value; }

    /// A hero as first won: level 1 and one star, the first skill, every piece at level 1.
    static HeroDataInfo* createNew(int heroId);

    /// Skills count from 1; 0 for a skill that does not exist.
    int getSkillLv(int skill) const;
    /// Pieces count from 1; 0 for a piece that does not exist.
    int getEquipLv(int piece) const;
    void setEquipLv(int piece, int level);

private:
    int m_heroId = 0;
    int m_heroLv = 0;
    int m_heroExp = 0;
    int m_skillLv1 = 0;
    int m_skillLv2 = 0;
    int m_skillLv3 = 0;
    int m_equipLv1 = 0;
    int m_equipLv2 = 0;
    int m_equipLv3 = 0;
    int m_equipLv4 = 0;
    int m_starLv = 0;
};

/// A stage's record: its best stars and building count, and the attempts (dekaron) made on one day.
class ChangeBattleInfoReq final : public engine::Ref
{
public:
    explicit ChangeBattleInfoReq(int battleId = 0, int starNum = 0, int dekaronNum = 0, int dekaronDayNum = 0,
                                 int maxBuildingNum = 0)
        : m_battleId(battleId), m_starNum(starNum), m_dekaronNum(dekaronNum), m_dekaronDayNum(dekaronDayNum),
          m_maxBuildingNum(maxBuildingNum)
    {}

    int getBattleId() const { return m_battleId; }
    void setBattleId(int value) { m_battleId = value; }
    int getStarNum() const { return m_starNum; }
    void setStarNum(int value) { m_starNum = value; }
    int getDekaronNum() const { return m_dekaronNum; }
    void setDekaronNum(int value) { m_dekaronNum = value; }
    int getDekaronDayNum() const { return m_dekaronDayNum; }
    void setDekaronDayNum(int value) { m_dekaronDayNum = value; }
    int getMaxBuildingNum() const { return m_maxBuildingNum; }
    void setMaxBuildingNum(int value) { m_maxBuildingNum = value; }

private:
    int m_battleId = 0;
    int m_starNum = 0;
    int m_dekaronNum = 0;
    int m_dekaronDayNum = 0;
    int m_maxBuildingNum = 0;
};

/// A number of one item, to add, use or sell.
class ChangeItemDataReq final : public engine::Ref
{
public:
    explicit ChangeItemDataReq(int itemId = 0, int itemNum = 0) : m_itemId(itemId), m_itemNum(itemNum) {}

    int getItemId() const { return m_itemId; }
    void setItemId(int value) { m_itemId = value; }
    int getItemNum() const { return m_itemNum; }
    void setItemNum(int value) { m_itemNum = value; }
    int getHeroId() const { return m_heroId; }
    void setHeroId(int value) { m_heroId = value; }

private:
    int m_itemId = 0;
    int m_itemNum = 0;
    int m_heroId = 0;
};

/// One of a hero's equipment pieces, counted from 1.
class EquipLvUpReq final : public engine::Ref
{
public:
    explicit EquipLvUpReq(int heroId = 0, int equipId = 0) : m_heroId(heroId), m_equipId(equipId) {}

    int getHeroId() const { return m_heroId; }
    void setHeroId(int value) { m_heroId = value; }
    int getEquipId() const { return m_equipId; }
    void setEquipId(int value) { m_equipId = value; }
    /// Bought with money: the level takes neither gold nor materials, whatever the player has by now.
    bool getPaid() const { return m_paid; }
    void setPaid(bool paid) { m_paid = paid; }

private:
    int m_heroId = 0;
    int m_equipId = 0;
    bool m_paid = false;
};

/// One of a hero's skills, counted from 1.
class SkillLvUpReq final : public engine::Ref
{
public:
    explicit SkillLvUpReq(int heroId = 0, int skillIndex = 0) : m_heroId(heroId), m_skillIndex(skillIndex) {}

    int getHeroId() const { return m_heroId; }
    void setHeroId(int value) { m_heroId = value; }
    int getSkillIndex() const { return m_skillIndex; }
    void setSkillIndex(int value) { m_skillIndex = value; }

private:
    int m_heroId = 0;
    int m_skillIndex = 0;
};

/// A task's progress (conductNum) towards its target. getAll is 1 once the last reward is taken.
class TaskDataInfo final : public engine::Ref
{
public:
    explicit TaskDataInfo(int taskId = 0, int conductNum = 0, int targetNum = 0, int changeDays = 0,
                          int getAll = 0)
        : m_taskId(taskId), m_conductNum(conductNum), m_targetNum(targetNum), m_changeDays(changeDays),
          m_getAll(getAll)
    {}

    int getTaskId() const { return m_taskId; }
    void setTaskId(int value) { m_taskId = value; }
    int getConductNum() const { return m_conductNum; }
    void setConductNum(int value) { m_conductNum = value; }
    int getTargetNum() const { return m_targetNum; }
    void setTargetNum(int value) { m_targetNum = value; }
    int getChangeDays() const { return m_changeDays; }
    void setChangeDays(int value) { m_changeDays = value; }
    int getGetAll() const { return m_getAll; }
    void setGetAll(int value) { m_getAll = value; }

private:
    int m_taskId = 0;
    int m_conductNum = 0;
    int m_targetNum = 0;
    int m_changeDays = 0;
    int m_getAll = 0;
};

namespace ZQ_Game {

/// Progress to report to a task.
class TaskRefreshDataInfo final : public engine::Ref
{
public:
    explicit TaskRefreshDataInfo(int taskId = 0, int changeData = 0)
        : m_taskId(taskId), m_changeData(changeData)
    {}

    int getnTaskId() const { return m_taskId; }
    void setnTaskId(int value) { m_taskId = value; }
    int getnChangeData() const { return m_changeData; }
    void setnChangeData(int value) { m_changeData = value; }

private:
    int m_taskId = 0;
    int m_changeData = 0;
};

} // namespace ZQ_Game
