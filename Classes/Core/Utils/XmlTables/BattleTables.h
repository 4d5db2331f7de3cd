#pragma once

#include "Classes/Core/Utils/XmlTables/IXMLInfo.h"

/// The global constants: one row, id 1. Columns that end in "Times" are percentages; recovery is in
/// thousandths of a point a frame.
class XmlInfo_GameConfig final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_GAME_CONFIG;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(List, DrawDiamond)
    XML_COLUMN(List, SkillLevel)
    XML_COLUMN(int, ForeverFood)
    XML_COLUMN(int, Food)
    XML_COLUMN(int, FoodRecover)
    XML_COLUMN(int, ShopCD)
    XML_COLUMN(int, ShopPrice)
    XML_COLUMN(List, HeroDebris)
    XML_COLUMN(List, StarAddition)
    XML_COLUMN(int, MoveLowerLimit)
    XML_COLUMN(int, MoveUpperLimit)
    XML_COLUMN(int, HeroPos)
    XML_COLUMN(int, MonBuildingInterval)
    XML_COLUMN(int, HeroFreeRegion)
    XML_COLUMN(int, HeroMoveSpeed)
    XML_COLUMN(List, BuildingBloodTimes)
    XML_COLUMN(int, BigMonsterBloodTimes)
    XML_COLUMN(int, BigMonsterAttackTimes)
    XML_COLUMN(int, BigMonsterScaleTimes)
    XML_COLUMN(int, BaseEnergy)
    XML_COLUMN(int, BaseMana)
    XML_COLUMN(int, BaseEnergyRecover)
    XML_COLUMN(int, BaseManaRecover)
    XML_COLUMN(int, EnergyIncrement)
    XML_COLUMN(int, ManaIncrement)
    XML_COLUMN(int, EnergyRecoverIncrement)
    XML_COLUMN(int, ManaRecoverIncrement)
    XML_COLUMN(int, BattleBaseTime)
    XML_COLUMN(List, BattleStarLevel)
    XML_COLUMN(int, SoliderHPMax)
    XML_COLUMN(int, SoliderAtkMax)
};

/// A bullet kind. With AttackCount 0 it explodes at first contact, AttackRange to either side.
class XmlInfo_BulletInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_BULLET_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, BulletSpeed)
    XML_COLUMN(int, AttackCount)
    XML_COLUMN(int, AttackRange)
};

/// A soldier kind. A value at some level is its level-1 column plus one increment for each further level.
/// Speeds are points a frame, except AttackSpeed: the frames between two attacks.
class XmlInfo_SoldierInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_SOLIDER_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, MaxLevel)
    XML_COLUMN(int, Open)
    XML_COLUMN(int, Type)
    XML_COLUMN(int, BaseGold)
    XML_COLUMN(int, GoldIncrement)
    XML_COLUMN(int, Energy)
    XML_COLUMN(int, EnergyIncrement)
    XML_COLUMN(int, CountDown)
    XML_COLUMN(int, Blood)
    XML_COLUMN(int, BloodIncrement)
    XML_COLUMN(int, Attack)
    XML_COLUMN(int, AttackIncrement)
    XML_COLUMN(int, MoveSpeed)
    XML_COLUMN(int, AttackSpeed)
    XML_COLUMN(int, AttackRange)
    XML_COLUMN(int, BulletID)
    XML_COLUMN(int, DamageTime)
    XML_COLUMN(int, AnimScale)
    XML_COLUMN(int, SkillID)
    XML_COLUMN(int, OpenSkillLv)
};

/// A monster kind (1-999) or a boss (1000 + its number). The two increments are percentages of the
/// stage's BaseBlood and BaseAttack.
class XmlInfo_MonsterInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_MONSTER_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Name)
    XML_COLUMN(int, BloodIncrement)
    XML_COLUMN(int, AttackIncrement)
    XML_COLUMN(int, MoveSpeed)
    XML_COLUMN(int, AttackSpeed)
    XML_COLUMN(int, AttackRange)
    XML_COLUMN(int, BulletID)
    XML_COLUMN(int, DamageTime)
    XML_COLUMN(int, AnimScale)
};

/// A stage. Buildings, bosses and wave rows are parallel lists, one entry a target; so are the drops.
class XmlInfo_BattleInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_BATTLE_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, StoryID)
    XML_COLUMN(int, IconID)
    XML_COLUMN(int, Vitality)
    XML_COLUMN(List, BuildingID)
    XML_COLUMN(List, BossID)
    XML_COLUMN(int, BaseBlood)
    XML_COLUMN(int, BaseAttack)
    XML_COLUMN(List, EnemyDispatchID)
    XML_COLUMN(int, DropGold)
    XML_COLUMN(List, DropItemID)
    XML_COLUMN(List, DropItemCount)
    XML_COLUMN(List, DropProbability)
    XML_COLUMN(int, HeroEXP)
    XML_COLUMN(int, DailyCount)
    XML_COLUMN(int, ProposalLevel)
    XML_COLUMN(List, BattlePos)
};

/// A hero skill or halo. Each increment is added once for every skill level above 1; times are frames.
class XmlInfo_SkillInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_SKILL_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Name)
    XML_COLUMN(int, Type)
    XML_COLUMN(int, EffectMask)
    XML_COLUMN(int, Mana)
    XML_COLUMN(int, ManaIncrement)
    XML_COLUMN(int, Damage1)
    XML_COLUMN(int, DamageIncrement1)
    XML_COLUMN(int, Damage2)
    XML_COLUMN(int, DamageIncrement2)
    XML_COLUMN(int, DamageTime)
    XML_COLUMN(int, SlowDown)
    XML_COLUMN(int, SlowDownTime)
    XML_COLUMN(int, SlowDownTimeIncrement)
    XML_COLUMN(int, VariantTime)
    XML_COLUMN(int, VariantTimeIncrement)
    XML_COLUMN(int, Repulse)
    XML_COLUMN(int, MonsterID)
    XML_COLUMN(int, Attack)
    XML_COLUMN(int, AttackIncrement)
    XML_COLUMN(int, Defense)
    XML_COLUMN(int, DefenseIncrement)
    XML_COLUMN(int, AttackSpeed)
    XML_COLUMN(int, AttackSpeedIncrement)
    XML_COLUMN(int, AttackRange)
    XML_COLUMN(int, DamageRange)
    XML_COLUMN(int, AttackRangeIncrement)
    XML_COLUMN(int, DamageRangeIncrement)
    XML_COLUMN(int, Emit)
    XML_COLUMN(int, BoxRange)
    XML_COLUMN(int, MoveSpeed)
    XML_COLUMN(List, BasePoint)
    XML_COLUMN(int, DamageBeginTime)
    XML_COLUMN(int, PositionType)
    XML_COLUMN(int, NextAnim)
    XML_COLUMN(int, Animation2)
};

/// A wave schedule. EnemyDispatch holds waves separated by "#", each a comma list of codes:
/// monster * 10000 + normal count * 100 + big count.
class XmlInfo_AppearMInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_APPEAR_MONSTER;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, EnemyDispatch)
    XML_COLUMN(int, StartInterva)
    XML_COLUMN(int, MinInterval)
    XML_COLUMN(int, IntervalAttenuation)
};

/// The rewards of an endless battle that reached up to MaxBuilding buildings.
class XmlInfo_BattleForever final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_BATTLE_FOREVER;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, MaxBuilding)
    XML_COLUMN(List, ItemID)
    XML_COLUMN(List, ItemNum)
    XML_COLUMN(List, DropProbability)
};

/// A soldier's small skill. Columns that end in "Add" are factors in percent: 100 changes nothing.
class XmlInfo_SmSkill final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_SM_SKILL_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Name)
    XML_COLUMN(int, Type)
    XML_COLUMN(int, TypeParameter)
    XML_COLUMN(int, Time)
    XML_COLUMN(int, MoveSpeedAdd)
    XML_COLUMN(int, AttackAdd)
    XML_COLUMN(int, DamageDown)
    XML_COLUMN(int, AttackSpeedAdd)
    XML_COLUMN(int, AttackRange)
    XML_COLUMN(int, BackRange)
    XML_COLUMN(int, FlashRange)
    XML_COLUMN(Text, Desc)
};
