/*
 * Strikes the saving of a purchase, and then a first start, at the first disk call, the second and
 * so on, until a run gets through unstruck. Child processes do the playing while this process
 * never starts the game, so a further child can load whatever the struck one left behind. The rows
 * it finds must equal those from before or after the change. A purchase round first puts both
 * saved files back, and a first start begins with an empty folder.
 */
#include "tests/data/DiskFaults.h"
#include "tests/data/PlayerFixture.h"

#include <filesystem>
#include <set>

namespace ZQ_Game {
namespace {

using disk_faults::Kind;

// Ends a sweep in which no run gets through, as the loops would otherwise go on forever.
constexpr int MOST_CALLS = 200;

class InterruptedWriteTest : public SaveFilesTest, public testing::WithParamInterface<Kind>
{
protected:
    InterruptedWriteTest()
    {
        log::setThreshold(log::Level::Error);
        // A sweep opens the database a hundred times, and deriving its key would take most of that time.
        SqliteHelper::Connection any;
        SqliteHelper::createDatabase(":memory:", any, true);
        // The default holds for the whole process and forked children inherit it, so one
        // connection in memory is enough and no save file is touched.
        SqliteHelper::exeDatabaseSql(any.get(), "pragma cipher_default_kdf_iter = 2");
    }

    // The substitute text equals no dump of rows, so a child that died fails the comparison and
    // shows why.
    static std::string rowsAtNextStart() { return inAnotherRun(allRows).value_or("the game did not start"); }

    void clearFiles() const
    {
        std::filesystem::remove_all(m_dir.path());
        std::filesystem::create_directory(m_dir.path());
    }

    bool wasAnythingReset() const
    {
        return m_dir.has("BaseData.db.damaged") || m_dir.has("gameuserinfo.db.damaged");
    }
};

/// Two statements, a counter and the record's write.
void buyAndSave()
{
    requests::buyStoreSlot(1);
    gameData().realFlushData();
}

TEST_P(InterruptedWriteTest, APurchaseLeavesEachFileOldOrNew)
{
    inAnotherRun([] {
        gameData().addConsume(CONSUME_GOLD, 1000);
        gameData().realFlushData();
        requests::refreshStore(1, false);
        return "";
    });
    // Both files are copied before the next start, which may write to them.
    const std::string oldRecord = m_dir.read(RECORD);
    const std::string oldDatabase = m_dir.read(DATABASE);
    const std::string oldRows = rowsAtNextStart();
    const auto newRows = inAnotherRun([] {
        buyAndSave();
        return allRows();
    });
    ASSERT_NE(newRows, oldRows);

    std::set<std::pair<bool, int>> outcomes;
    std::optional<std::string> goldInMemory;
    // A killed child gives no answer, and an empty optional also differs from the text, so the
    // sweep goes on to the next call.
    for (int call = 1; goldInMemory != "not struck"; ++call) {
        SCOPED_TRACE(call);
        ASSERT_LT(call, MOST_CALLS);
        clearFiles();
        m_dir.write(RECORD, oldRecord);
        m_dir.write(DATABASE, oldDatabase);
        goldInMemory = inAnotherRun([&] {
            // Armed after the start, so that counting begins with the purchase. The fault is
            // disarmed before the answer goes to the mailbox, which would otherwise use up calls
            // of its own.
            disk_faults::arm(GetParam(), call);
            buyAndSave();
            return disk_faults::disarm() ? std::to_string(gameData().getGold()) : "not struck";
        });

        const std::string rows = rowsAtNextStart();
        const bool bought = rows == newRows;
        EXPECT_TRUE(bought || rows == oldRows) << rows;
        EXPECT_FALSE(wasAnythingReset());
        if (goldInMemory != "not struck") {
            // 1000 gold less the price of 300 leaves 700. A game that survived the fault must hold
            // in memory what the next start finds in the rows.
            EXPECT_EQ(goldInMemory,
                      GetParam() == Kind::Kill ? std::nullopt : std::optional(bought ? "700" : "1000"));
        }
        outcomes.emplace(bought, recordOnDisk().getCounter(CONSUME_GOLD));
    }
    // Faults struck in both files, and the goods never go without their price: the price is written first.
    // Only when the database fails after it and the refund cannot be written either is it paid for nothing.
    std::set<std::pair<bool, int>> expected{{false, 1000}, {true, 700}};
    // After a single failure the refund can still be written, so this outcome belongs to the other
    // two kinds.
    if (GetParam() != Kind::FailOnce)
        expected.emplace(false, 700);
    EXPECT_EQ(outcomes, expected);
}

TEST_P(InterruptedWriteTest, AFirstStartCanBeRepeated)
{
    const std::string newPlayer = rowsAtNextStart();
    ASSERT_THAT(newPlayer, testing::HasSubstr("HeroData 1 "));

    std::optional<std::string> result;
    for (int call = 1; result != "not struck"; ++call) {
        SCOPED_TRACE(call);
        ASSERT_LT(call, MOST_CALLS);
        clearFiles();
        // Here the fault is armed before the start, so the calls that create the files are counted
        // too.
        result = inAnotherRun([] { return disk_faults::disarm() ? "struck" : "not struck"; },
                              [&] { disk_faults::arm(GetParam(), call); });
        EXPECT_EQ(rowsAtNextStart(), newPlayer);
        EXPECT_EQ(recordOnDisk().getCounter(CONSUME_VITALITY), 100);
        EXPECT_FALSE(wasAnythingReset());
    }
}

std::string nameOf(const testing::TestParamInfo<Kind>& kind)
{
    // The index is the position in the Values list below, so the names must keep its order and
    // length.
    return std::array{"Kill", "FailOnce", "FillDisk"}[kind.index];
}

INSTANTIATE_TEST_SUITE_P(Disk, InterruptedWriteTest,
                         testing::Values(Kind::Kill, Kind::FailOnce, Kind::FillDisk), nameOf);

} // namespace
} // namespace ZQ_Game
