#pragma once

#include "Classes/Core/Utils/XmlTables/IXMLInfo.h"

/// A VIP level, reached at a paid total of Cost.
class XmlInfo_Vip final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_VIP;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, Cost)
    XML_COLUMN(int, BattleGold)
    XML_COLUMN(int, FoodTime)
    XML_COLUMN(int, GoldTime)
    XML_COLUMN(int, RewardTime)
};

/// An item. Price is what selling it pays; Battle is a stage that drops it.
class XmlInfo_ItemInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_ITEM_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Name)
    XML_COLUMN(int, GroundType)
    XML_COLUMN(Text, Desc)
    XML_COLUMN(int, Battle)
    XML_COLUMN(int, Price)
    XML_COLUMN(int, Icon)
};

/// The reward of one sign-in day.
class XmlInfo_Daily final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_DAILY_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, ItemID)
    XML_COLUMN(int, Count)
    XML_COLUMN(int, VipDoubleLV)
};

/// The prices of buying gold and vitality.
class XmlInfo_BuyGoldFood final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_BUY_GOLD_AND_FOOD;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, Gold)
    XML_COLUMN(int, GoldPrice)
    XML_COLUMN(int, GoldPrizeAdd)
    XML_COLUMN(int, Food)
    XML_COLUMN(int, FoodPrize)
    XML_COLUMN(int, FoodPrizeAdd)
};

/// A daily task with one target, or an achievement with one for each of its stages.
class XmlInfo_Task final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_MISSION_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Title)
    XML_COLUMN(Text, Desc)
    XML_COLUMN(int, Type)
    XML_COLUMN(List, Number)
    XML_COLUMN(int, ItemID)
    XML_COLUMN(int, ItemNum)
    XML_COLUMN(int, ItemNumAdd)
    XML_COLUMN(int, StartBattle)
};

/// An item that the shop and the summon screen offer to players of one level band.
class XmlInfo_ItemGroup final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_ITEM_GROUP;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, Level)
    XML_COLUMN(int, ItemID)
    XML_COLUMN(int, ShopCount)
    XML_COLUMN(int, DrawCount)
    XML_COLUMN(int, Weight)
    XML_COLUMN(int, ShopGold)
};

/// What an exchange code grants.
class XmlInfo_Skin final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_SKIN;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, ItemID)
    XML_COLUMN(int, ItemCount)
};

/// A prize of the lottery wheel.
class XmlInfo_DrawInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_DRAW_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, Type)
    XML_COLUMN(int, ItemID)
    XML_COLUMN(int, Count)
    XML_COLUMN(int, Weight)
};

/// A text shown beside the lottery wheel.
class XmlInfo_DrawMsg final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_ACTIVITY;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Type)
};

/// A charge point as it stands until the server sends its own list. Content holds the item counts.
class XmlInfo_Charge_Offline final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_CHARGE2;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Name)
    XML_COLUMN(int, Type)
    XML_COLUMN(int, Price)
    XML_COLUMN(List, ItemID)
    XML_COLUMN(List, Content)
    XML_COLUMN(int, Time)
};
