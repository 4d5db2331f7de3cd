#pragma once

#include "Classes/Core/Utils/XmlTables/IXMLInfo.h"

/// One level: the experience that leads to the next, and a hero's hit points.
class XmlInfo_LevelUpInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_LEVEL_UP_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, Player)
    XML_COLUMN(int, Hero)
    XML_COLUMN(int, HeroHP)
};

/// A chapter.
class XmlInfo_SectionInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_SECTION_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Name)
    XML_COLUMN(int, Level)
};

/// A hero. Skill1 and Skill3 are cast; Skill2 is the halo.
class XmlInfo_HeroInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_HERO_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Name)
    XML_COLUMN(int, Skill1)
    XML_COLUMN(int, Skill2)
    XML_COLUMN(int, Skill3)
    XML_COLUMN(Text, Desc)
};

/// One tier of an equipment kind, up to and including Level, with the materials that lead to the next.
class XmlInfo_EquipInfo final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_EQUIP_INFO;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Name)
    XML_COLUMN(int, GroundType)
    XML_COLUMN(int, Type)
    XML_COLUMN(int, Level)
    XML_COLUMN(int, BaseAttribute)
    XML_COLUMN(int, Increment)
    XML_COLUMN(int, EvolutionID)
    XML_COLUMN(int, ItemID1)
    XML_COLUMN(int, ItemCount1)
    XML_COLUMN(int, ItemID2)
    XML_COLUMN(int, ItemCount2)
    XML_COLUMN(int, Icon)
};

/// The gold that raises a piece of equipment or a skill from the level that is the row's id.
class XmlInfo_LvUpGold final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_LEVEL_UP_GOLD;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, Euqip)
    XML_COLUMN(int, Skill1)
    XML_COLUMN(int, Skill2)
    XML_COLUMN(int, Skill3)
};

/// A dialogue of up to three lines, the stage that opens it and the guide step that follows.
class XmlInfo_Story final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_STORY;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, Battle)
    XML_COLUMN(int, RoleID1)
    XML_COLUMN(int, Position1)
    XML_COLUMN(Text, Dialogue1)
    XML_COLUMN(int, RoleID2)
    XML_COLUMN(int, Position2)
    XML_COLUMN(Text, Dialogue2)
    XML_COLUMN(int, RoleID3)
    XML_COLUMN(int, Position3)
    XML_COLUMN(Text, Dialogue3)
    XML_COLUMN(int, GuidanceID)
};

/// A guide step: the widget that the finger points at, on the screen whose layer tag is SenceID.
class XmlInfo_Guidance final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_GUIDANCE;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(int, SenceID)
    XML_COLUMN(Text, FatherWidget)
    XML_COLUMN(Text, Widget)
    XML_COLUMN(int, Number)
    XML_COLUMN(int, AnimID)
    XML_COLUMN(int, After)
    XML_COLUMN(int, Constraint)
};

/// A hint for the loading screens.
class XmlInfo_GameHint final : public IXMLInfo
{
public:
    static constexpr eXMLFileIndex TABLE = XML_GAME_HINT;
    using IXMLInfo::IXMLInfo;

    XML_COLUMN(Text, Hint)
};
