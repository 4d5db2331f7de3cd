/*
 * Checks how XML tables become typed rows, and which file a table is read from and when. Some
 * tests hand text straight to the loader. The others write files into a resource and a writable
 * directory, start the reader and look at its rows or its log. Loaded tables are shared by the
 * whole process, so a test has to load a table before it relies on its rows.
 */
#include "Classes/Core/Utils/XMLReader.h"

#include "engine/io/Files.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

using namespace ZQ_Game;
using namespace testing;

namespace {

class TableFiles : public Test
{
protected:
    void SetUp() override
    {
        // Both directories are set before any start, because the reader looks its files up through
        // them.
        engine::files::setResourceDirectory(m_resources.path());
        engine::files::setWritablePath(m_saves.path());
    }

    /// Gives what was logged.
    static std::string start()
    {
        // The capture must surround the loading, since faults in tables are reported on stderr and
        // not returned.
        internal::CaptureStderr();
        XMLReader::getInstance()->initData();
        return internal::GetCapturedStderr();
    }

    ::TempDir m_resources;
    ::TempDir m_saves;
};

TEST(XMLReader, ConvertsEachColumnTypeAndDefaultsTheMissingOnes)
{
    // Lists skip empty items, and numbers are read as far as their digits go: "15th" gives 15 and
    // "x2" gives 0.
    XMLReader::loadFromText<XmlInfo_Task>(
        R"(<Row ID="7" Title="Salt &amp; 胡椒" Number="3,,5" ItemNum="-12" Type="x2" ItemID="15th"/>)");

    const auto* task = XMLReader::row<XmlInfo_Task>(7);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->getTitle(), "Salt & 胡椒");
    EXPECT_THAT(task->getNumber(), ElementsAre(3, 5));
    EXPECT_EQ(task->getItemNum(), -12);
    EXPECT_EQ(task->getType(), 0);
    EXPECT_EQ(task->getItemID(), 15);
    EXPECT_EQ(task->getStartBattle(), 0);
    EXPECT_EQ(task->getDesc(), "");
}

TEST(XMLReader, KeepsFileOrderAndFindsTheFirstRowOfAnId)
{
    // Any element with attributes is a row, at any depth and under any name. The ID may be spelt
    // in other cases, but the exact "ID" wins over "id", and a row without one gets 0.
    XMLReader::loadFromText<XmlInfo_Vip>(R"(
        <Row ID="9" Cost="1"/>
        <Group><Any Id="4">text</Any></Group>
        <Row id="6"/> <Row Cost="2"/> <Row ID="9" Cost="3"/> <Row id="1" ID="2"/>)");

    std::vector<int> ids;
    for (const auto* vip : XMLReader::rows<XmlInfo_Vip>())
        ids.push_back(vip->getID());
    EXPECT_THAT(ids, ElementsAre(9, 4, 6, 0, 9, 2));
    EXPECT_EQ(XMLReader::row<XmlInfo_Vip>(9)->getCost(), 1);
    EXPECT_EQ(XMLReader::row<XmlInfo_Vip>(5), nullptr);
}

TEST_F(TableFiles, AnUnknownIndexHasNoRows)
{
    start();
    EXPECT_EQ(XMLReader::getInstance()->getRowData(eXMLFileIndex{100}, 1), nullptr);
    EXPECT_THAT(XMLReader::getInstance()->getXmlFileInfo(eXMLFileIndex{122}), IsEmpty());
}

TEST_F(TableFiles, TheWritableDirectoryOverridesTheResources)
{
    m_resources.write("XML/VIP.xml", R"(<T><R ID="1" Cost="10"/></T>)");
    m_resources.write("XML/Skin.xml", R"(<T><R ID="1" ItemID="3"/></T>)");
    m_saves.write("XML/VIP.xml", R"(<T><R ID="1" Cost="20"/></T>)");
    start();

    EXPECT_EQ(XMLReader::row<XmlInfo_Vip>(1)->getCost(), 20);
    EXPECT_EQ(XMLReader::row<XmlInfo_Skin>(1)->getItemID(), 3);
}

TEST_F(TableFiles, OnlyTheLevelTableAndAReloadReadAfterStartUp)
{
    const auto writeTables = [&](const std::string& value) {
        m_resources.write("XML/VIP.xml", R"(<T><R ID="1" Cost=")" + value + R"("/></T>)");
        m_resources.write("XML/LevelUpInfo.xml", R"(<T><R ID="1" Hero=")" + value + R"("/></T>)");
    };
    writeTables("1");
    start();
    // The files change after the start, so a value of 1 comes from memory and a value of 2 from a
    // fresh read.
    writeTables("2");

    EXPECT_EQ(XMLReader::row<XmlInfo_Vip>(1)->getCost(), 1);
    EXPECT_EQ(XMLReader::row<XmlInfo_LevelUpInfo>(1)->getHero(), 2);
    XMLReader::getInstance()->reload(XML_VIP);
    EXPECT_THAT(XMLReader::rows<XmlInfo_Vip>(), ElementsAre(Property(&XmlInfo_Vip::getCost, 2)));
}

TEST_F(TableFiles, AMalformedFileGivesNoRowsAndNamesItsLine)
{
    m_resources.write("XML/VIP.xml", "<T>\n<R ID=\"1\"/>\n<R ID=2/>\n</T>");

    EXPECT_THAT(start(), ContainsRegex("XML/VIP.xml[^\n]*3"));
    // The valid row before the error is dropped too, so a broken table is never half loaded.
    EXPECT_THAT(XMLReader::rows<XmlInfo_Vip>(), IsEmpty());
}

TEST_F(TableFiles, ABadCellIsReportedWithFileRowColumnAndValue)
{
    m_resources.write("XML/BattleInfo.xml", R"(<T>
        <R ID="1" Vitality="6" BossID="0,1"/>
        <R ID="2" Vitality="six" BossID="0;1" DropGold="99999999999" Vitalty="6"/></T>)");

    const std::string log = start();
    EXPECT_THAT(log, Not(HasSubstr("row 1,")));
    for (const char* cell : {"Vitality.*\"six\"", "BossID.*\"0;1\"", "DropGold.*\"99999999999\"", "Vitalty"})
        EXPECT_THAT(log, ContainsRegex(std::string("XML/BattleInfo.xml:3: row 2, column ") + cell));
}

} // namespace
