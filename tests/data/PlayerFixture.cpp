/*
 * Gives the tests a small, repeatable game: short tables, a temporary save folder, a scripted
 * clock, and the test object itself as the host that answers questions. Messages and analytics
 * calls are collected as they happen, for tests to take out later. The constructor prepares all
 * this without starting the game, because a run in a forked child needs a parent whose game data
 * is still untouched. That child starts the game, plays, and hands its answer back through a file.
 */
#include "tests/data/PlayerFixture.h"

#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "platform/services/Analytics.h"

#include <sys/wait.h>
#include <unistd.h>

namespace ZQ_Game {
namespace {

/// Rows 1 to `count`, with each row's id put in for {0}.
template <class Row>
void loadNumbered(int count, const char* cells)
{
    std::string xml;
    // With cells "Player='{0}0'" and a count of 8, the rows hold Player 10, 20 and so on up to 80.
    for (int id = 1; id <= count; ++id)
        xml += fmt::format("<Row ID='{}' {}/>", id, fmt::format(fmt::runtime(cells), id));
    XMLReader::loadFromText<Row>(xml);
}

void loadTables()
{
    XMLReader::loadFromText<XmlInfo_GameConfig>(R"(
        <Row ID="1" SkillLevel="0,4,1" ForeverFood="12" Food="100" FoodRecover="5" HeroDebris="10,20,30,40,50"
             BaseEnergy="100" EnergyIncrement="4" BaseMana="60" ManaIncrement="2" BaseEnergyRecover="200"
             EnergyRecoverIncrement="10" BaseManaRecover="100" ManaRecoverIncrement="5"/>)");
    loadNumbered<XmlInfo_LevelUpInfo>(8, "Player='{0}0' Hero='{0}00'");
    loadNumbered<XmlInfo_LvUpGold>(4, "Euqip='{0}0' Skill1='{0}1' Skill2='{0}2' Skill3='{0}3'");
    loadNumbered<XmlInfo_SoldierInfo>(4, "MaxLevel='3' Open='{0}0' BaseGold='100' GoldIncrement='50'");
    loadNumbered<XmlInfo_HeroInfo>(2, "");
    loadNumbered<XmlInfo_Story>(21, "Battle='{0}'");
    // The boss list has a zero and a repeated id on purpose: the preload test expects both to be
    // dropped.
    loadNumbered<XmlInfo_BattleInfo>(45, "Vitality='10' BossID='0,1002,1001,1002' EnemyDispatchID='1,2'");
    // Items 101 to 107 all cost 300, the price behind the 700 gold left in the interrupted
    // purchase.
    loadNumbered<XmlInfo_ItemGroup>(7, "Level='5' ItemID='10{0}' ShopCount='2' Weight='{0}' ShopGold='300'");
    XMLReader::loadFromText<XmlInfo_ItemInfo>(R"(
        <Row ID="1"/> <Row ID="3"/> <Row ID="6"/> <Row ID="101" Price="20" Icon="127" GroundType="4"/>
        <Row ID="102"/> <Row ID="103"/> <Row ID="104"/> <Row ID="105"/> <Row ID="106"/> <Row ID="107"/>
        <Row ID="1001"/> <Row ID="1002"/>)");
    XMLReader::loadFromText<XmlInfo_EquipInfo>(R"(
        <Row ID="1" Type="1" Level="2" BaseAttribute="10" Increment="1"
             ItemID1="101" ItemCount1="2" ItemID2="102" ItemCount2="3"/>
        <Row ID="2" Type="2" Level="9" BaseAttribute="7" Increment="3"/>
        <Row ID="3" Type="1" Level="4" BaseAttribute="20" Increment="2"/>
        <Row ID="4" Type="3" Level="9" BaseAttribute="30" Increment="5"/>)");
    XMLReader::loadFromText<XmlInfo_Task>(R"(
        <Row ID="1" Type="2" Number="3" ItemID="6" ItemNum="20"/>
        <Row ID="101" Type="1" Number="10,50,100" ItemID="1" ItemNum="100" ItemNumAdd="30"/>
        <Row ID="102" Type="2" Number="1" ItemID="3" ItemNum="5" StartBattle="4"/>)");
    XMLReader::loadFromText<XmlInfo_Charge_Offline>(R"(
        <Row ID="2007" Price="6" ItemID="6,1001" Content="120,5"/>
        <Row ID="3002" Price="2" ItemID="0" Content="0"/> <Row ID="4001" Price="4" ItemID="0" Content="0"/>)");
}

} // namespace

SaveFilesTest::SaveFilesTest()
{
    files::setWritablePath(m_dir.path());
    clock::script(START_TIME);
    // A fixed seed makes the drand48 family give the same rolls in every run.
    srand48(1);
    loadTables();
    platform::host::setChannel(this);
    // Both observers capture this object. Analytics are kept as the call's name followed directly
    // by its arguments as JSON.
    platform::setAnalyticsObserver([this](std::string_view call, const Json& arguments) {
        m_analytics.push_back(std::string(call) + arguments.dump());
    });
    NotificationCenter::instance().addObserver(m_listener, GAME_MESSAGE_KEY, [this](Ref* object) {
        const auto* data = static_cast<const MsgData*>(object);
        if (data->getType() != MSG_NONE)
            m_messages.push_back(message(data->getType(), data->getParam()));
    });
}

SaveFilesTest::~SaveFilesTest()
{
    // The observer and the channel point to this object, so they are taken away while its members
    // still exist.
    platform::setAnalyticsObserver(nullptr);
    platform::host::setChannel(nullptr);
    drainAutoreleasePool();
}

std::string SaveFilesTest::allRows()
{
    std::string text;
    // Sorting the tables by name makes dumps from different runs comparable as plain text. A line
    // is the table's name and then the cells, as in "HeroData 1 ...".
    for (const auto& table :
         database().getDataInfo("select name from sqlite_master where type = 'table' order by 1")) {
        for (const auto& row : database().getDataInfo("select * from " + table.front()))
            text += table.front() + " " + Tools::recoverStringByChar(row, ' ') + "\n";
    }
    return text;
}

void SaveFilesTest::runFrames(int frames)
{
    // Frames leave the scripted clock where it is; a test that needs time to pass calls
    // clock::advance.
    for (int frame = 0; frame < frames; ++frame) {
        gameData().logic(0);
        MsgHelper::getInstance()->logic();
    }
}

std::optional<std::string> SaveFilesTest::inAnotherRun(const std::function<std::string()>& play,
                                                       const std::function<void()>& beforeStart)
{
    // The answer has a folder of its own, so it never mixes with the save files that tests clear
    // and inspect. It is made before the fork, so that both processes know its path.
    const TempDir mailbox;
    const pid_t child = fork();
    if (child == 0) {
        // Runs in the child ahead of init, which is the one chance to affect the start itself.
        if (beforeStart)
            beforeStart();
        gameData().init();
        mailbox.write("answer", play());
        // Leaves without running destructors or exit handlers, which would clean up folders the
        // parent still uses.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    // The exit status is ignored: a missing file means that the child died before it answered,
    // while an empty file is a valid, empty answer.
    return mailbox.has("answer") ? std::optional(mailbox.read("answer")) : std::nullopt;
}

std::string SaveFilesTest::askText(std::string_view message)
{
    // A message that does not parse counts as one without an id, and an id for which the test set
    // no answer gives an empty text.
    return m_hostAnswers[Json::parse(message).value_or(Json())["JniMsgId"].intOr()];
}

std::int32_t SaveFilesTest::askNumber(std::string_view message)
{
    const std::string answer = askText(message);
    // An empty text must not pass for the number 0.
    return answer.empty() ? NO_ANSWER : Tools::toInt(answer);
}

} // namespace ZQ_Game
