/*
 * Checks the encrypted save database: its key, columns and default rows, its transactions, and
 * what happens when the file is locked, damaged or read-only. Tests of the save files first let
 * recruitAndSave run as an earlier run of the game, then start again on the files it left. A
 * second connection plays the part of another user of the file, and its lock lasts until it is
 * reset.
 */
#include "BuildSettings.h"
#include "tests/data/PlayerFixture.h"
#include "tests/support/Process.h"

#include <sys/stat.h>
#include <unistd.h>

namespace ZQ_Game {
namespace {

using namespace requests;

// Leaves a known state: hero 2 and soldier 3 chosen, level 6, five of item 101. The flush comes
// last so that everything set before it is on disk when the run ends. The empty result only serves
// inAnotherRun, whose callbacks return text.
std::string recruitAndSave()
{
    addNewHero(2);
    addSoldier(3);
    addItem(101, 5);
    gameData().changeBattleHero(2);
    gameData().setSquad({3});
    gameData().setCurPlayerLv(6);
    gameData().realFlushData();
    return {};
}

// Whether opening worked is not reported here; callers learn it from their first statement. The
// connection returned is the caller's and closes with it.
SqliteHelper::Connection connectTo(const std::string& path, bool withKey = true)
{
    SqliteHelper::Connection connection;
    SqliteHelper::createDatabase(path, connection, withKey);
    return connection;
}

TEST_F(PlayerTest, TheDatabaseOpensOnlyWithItsKey)
{
    EXPECT_EQ(m_dir.read(DATABASE).find("HeroData"), std::string::npos);
    // The temporary connection lives to the end of the full expression, so the raw handle taken
    // from it stays valid during the call.
    EXPECT_FALSE(SqliteHelper::tableIsExist(connectTo(m_dir.path(DATABASE), false).get(), "HeroData"));
    EXPECT_TRUE(SqliteHelper::tableIsExist(connectTo(m_dir.path(DATABASE)).get(), "HeroData"));
}

/// What the encrypted database's own shell prints for a script on that file.
std::string shellOutput(const std::string& path, const std::string& script)
{
    Process shell("sqlcipher -batch " + path, script);
    shell.wait();
    // Errors are joined to the output because the test looks for the shell's complaint as well as
    // for rows.
    return shell.output() + shell.errors();
}

TEST_F(PlayerTest, TheDatabaseShellReadsItOnlyWithTheConfiguredKey)
{
    addItem(101, 5);
    std::string key(settings::DATABASE_KEY);
    // Doubles each quote for the SQL literal. The search goes on two places later, past both: a'b
    // becomes a''b with the quote at 1 and the next search from 3. Starting at 2 would find the
    // moved quote again and never end.
    for (std::size_t quote = key.find('\''); quote != std::string::npos; quote = key.find('\'', quote + 2))
        key.insert(quote, 1, '\'');
    const std::string query = "select itemId, itemNum from ItemData;\n";
    EXPECT_THAT(shellOutput(m_dir.path(DATABASE), "pragma key = '" + key + "';\n" + query),
                testing::HasSubstr("101|5"));
    const std::string withoutKey = shellOutput(m_dir.path(DATABASE), query);
    EXPECT_THAT(withoutKey, testing::HasSubstr("not a database"));
    EXPECT_THAT(withoutKey, testing::Not(testing::HasSubstr("101")));
    EXPECT_THAT(shellOutput(m_dir.path(DATABASE), "pragma key = 'not-the-key';\n" + query),
                testing::Not(testing::HasSubstr("101")));
}

TEST_F(PlayerTest, TablesKeepTheirStoredColumns)
{
    const std::map<std::string, std::string> tables{
        {"ItemData", "itemId itemNum "},
        {"SoldierData", "soldierId soldierLv "},
        {"TaskData", "taskId conductNum targetNum changeDays getAll "},
        {"BattleRecordData", "battleId starNum dekaronNum dekaronDayNum maxbuilding "},
        {"StoreData", "Id1 Id2 Id3 Id4 Id5 Id6 Sell1 Sell2 Sell3 Sell4 Sell5 Sell6 refreshTime "},
        {"HeroData",
         "heroId heroLv heroExp skillLv1 skillLv2 skillLv3 equipLv1 equipLv2 equipLv3 equipLv4 starLv "},
    };
    for (const auto& [table, expected] : tables) {
        std::string columns;
        // Each row of table_info holds the column's name in its second field. The order matters
        // too, because rows are inserted by position, without column names.
        for (const auto& column : database().getDataInfo("pragma table_info(" + table + ")"))
            columns += column[1] + " ";
        EXPECT_EQ(columns, expected);
    }
}

TEST_F(PlayerTest, ATableCreatedLateGetsItsDefaultRow)
{
    for (const char* table : {"HeroData", "SoldierData", "StoreData"})
        database().deleteTable(table);
    // A plain query on the dropped table gives no rows and does not bring it back. The requests
    // below do, together with the default row.
    EXPECT_THAT(database().getDataInfo("select * from HeroData"), IsEmpty());

    EXPECT_NE(heroInfo(1), nullptr);
    EXPECT_TRUE(ownsSoldier(1));
    refreshStore(5, false);
    EXPECT_EQ(storeRefreshTime(), 5);
}

TEST_F(PlayerTest, DefaultRowsGoOnlyIntoEmptyTables)
{
    database().exeSql("delete from HeroData");
    // The table keeps one row, now for soldier 4, so it is not empty and soldier 1 must not
    // return.
    database().exeSql("update SoldierData set soldierId = ?", {4});
    m_player.insertDefaultRows();
    EXPECT_NE(heroInfo(1), nullptr);
    EXPECT_FALSE(ownsSoldier(1));
}

TEST_F(PlayerTest, ARequestThatCannotBeStoredLeavesNoTrace)
{
    // Gives each request what it needs, so that the refused write is what stops it and not a
    // missing condition.
    m_player.setCurPlayerLv(8);
    setGold(1000);
    addHeroExp(1, 150);
    addItem(101, 5);
    addItem(ITEM_SOLDIER_CHIP, 50);
    advanceTask(102, 1);
    refreshStore(1, false);
    // Each of these requests ends with a write to the table that refuses it.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"HeroData", [] { levelUpSkill(1, 1); }},
        {"HeroData", [] { levelUpEquipment(1, 1); }},
        {"SoldierData", [] { unlockSoldier(2); }},
        {"SoldierData", [] { EXPECT_FALSE(levelUpSoldier(1)); }},
        {"ItemData", [] { EXPECT_FALSE(useItem(101, 1)); }},
        {"ItemData", [] { sellItem(101, 1); }},
        {"ItemData", [] { buyStoreSlot(1); }},
        {"ItemData", [] { EXPECT_FALSE(claimTask(102)); }},
        {"StoreData", [] { refreshStore(2, true); }},
    };
    const std::string before = allRows();
    messages();
    for (const auto& [table, request] : cases) {
        for (const char* event : {"insert", "update"})
            database().exeSql(fmt::format(
                "create trigger no_{0} before {0} on {1} begin select raise(abort, 'refused'); end", event,
                table));
        request();
        // Both triggers must go before the next case, which creates them under the same names.
        database().exeSql("drop trigger no_insert");
        database().exeSql("drop trigger no_update");
        EXPECT_EQ(allRows(), before);
    }
    EXPECT_EQ(m_player.getGold(), 1000);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(analytics(), IsEmpty());
}

TEST_F(PlayerTest, RequestsJoinTheirCallersTransaction)
{
    {
        // Ends without a commit, so the item and the gold are both undone, and their messages are
        // never posted.
        const SqliteHelper::Transaction abandoned;
        addItem(101, 1);
        addItem(ITEM_GOLD, 1);
    }
    SqliteHelper::Transaction transaction;
    addItem(102, 1);
    addItem(102, 1);
    // Messages wait for the outermost commit. Then exactly two arrive, both for item 102, and none
    // from the abandoned block.
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_TRUE(transaction.commit());
    EXPECT_EQ(messages(), std::vector(2, message(MSG_ITEM_CHANGED, 102)));
    EXPECT_THAT(allItems(), ElementsAre(ItemStack{102, 2}));
}

TEST_F(PlayerTest, ABattleReadsWithoutTheFile)
{
    addItem(101, 5);
    m_player.InitGameStart(GAME_TYPE_NORMAL, 1);
    SqliteHelper::Connection other = connectTo(m_dir.path(DATABASE));
    // The exclusive lock keeps every other connection from reading the file, so the two values
    // below must come from memory filled when the battle started.
    ASSERT_EQ(SqliteHelper::exeDatabaseSql(other.get(), "begin exclusive"), 0);
    EXPECT_EQ(itemCount(101), 5);
    EXPECT_EQ(soldierLevel(1), 1);

    // Releases the lock, since adding an item writes to the file again.
    other.reset();
    addItem(101, 1);
    EXPECT_EQ(itemCount(101), 6);
}

TEST_F(SaveFilesTest, ABusyDatabaseIsNotDamaged)
{
    inAnotherRun(recruitAndSave);
    SqliteHelper::Connection other = connectTo(m_dir.path(DATABASE));
    ASSERT_EQ(SqliteHelper::exeDatabaseSql(other.get(), "begin exclusive"), 0);
    // The game starts while the file is locked. It must take this for a busy file and not a
    // damaged one, and so neither set it aside nor forget the chosen hero and squad whose rows it
    // cannot read.
    m_player.init();
    addItem(101, 1);

    other.reset();
    EXPECT_FALSE(m_dir.has("gameuserinfo.db.damaged"));
    EXPECT_EQ(m_player.getSelectHeroId(), 2);
    EXPECT_THAT(m_player.getSquad(), ElementsAre(3));
    // The item added under the lock was not stored, so the count is 5 and not 6.
    EXPECT_EQ(itemCount(101), 5);
}

TEST_F(SaveFilesTest, AnUnreadableDatabaseIsKeptAndThePlayerPlaysOn)
{
    inAnotherRun(recruitAndSave);
    const std::string good = m_dir.read(DATABASE);
    // Three kinds of damage: long garbage, a file too short for a header, and a good file cut off
    // at 2500 bytes.
    for (const std::string& damaged : {std::string(5000, 'x'), std::string("junk"), good.substr(0, 2500)}) {
        SCOPED_TRACE(damaged.size());
        m_dir.write(DATABASE, damaged);
        const auto state = inAnotherRun([] {
            const GameData& player = gameData();
            addItem(101, 1);
            return fmt::format("level {}, hero {} of {}, soldier {}, items {}", player.getCurPlayerLv(),
                               player.getSelectHeroId(), ownedHeroes().size(), player.getSelectSoldierId(1),
                               itemCount(101));
        });
        // The level survives because it is not kept in the database. Hero 2 and soldier 3 were
        // lost with it, so the selection falls back to the defaults, and the item count starts
        // anew.
        EXPECT_EQ(state, "level 6, hero 1 of 1, soldier 1, items 1");
        // The file set aside holds the damaged bytes unchanged, and each round replaces the one
        // before. Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure's text.
        EXPECT_TRUE(m_dir.read("gameuserinfo.db.damaged") == damaged);
    }
}

/// The host keeps the saves in a directory of its own, and m_dir is the private one.
class HostStorageTest : public SaveFilesTest
{
protected:
    HostStorageTest()
    {
        // Must be set before the earlier run, so that its saves land in the host's directory.
        m_hostAnswers[JNI_MSG_STORAGE_DIR] = m_storage.path();
        inAnotherRun(recruitAndSave);
    }

    /// From the next write on.
    static void makeReadOnly() { database().exeSql("pragma query_only = 1"); }

    TempDir m_storage;
};

TEST_F(HostStorageTest, AReadOnlyDatabaseMovesWithItsContents)
{
    ASSERT_FALSE(m_dir.has(DATABASE));
    const auto used = inAnotherRun([] {
        makeReadOnly();
        // The first use meets the refusal and moves the data; both must succeed, which leaves 3 of
        // the 5 items for the next start.
        return fmt::format("{} {}", useItem(101, 1), useItem(101, 1));
    });
    EXPECT_EQ(used, "true true");

    m_player.init();
    EXPECT_EQ(database().getDatabasePath(), m_dir.path(DATABASE));
    EXPECT_EQ(itemCount(101), 3);
    EXPECT_NE(heroInfo(2), nullptr);
}

TEST_F(HostStorageTest, StorageThatStaysReadOnlyNeverHidesThePrivateCopy)
{
    constexpr uid_t NOBODY = 65534;
    chmod(m_storage.path(DATABASE).c_str(), 0444);
    chmod(m_storage.path().c_str(), 0555);
    // The private directory must be open to the unprivileged user that the runs switch to.
    chmod(m_dir.path().c_str(), 0777);
    const uid_t user = geteuid();
    // Permissions do not stop root. The record cannot be written either, so each run starts at the old file.
    const auto dropRights = [user] { EXPECT_EQ(seteuid(user == 0 ? NOBODY : user), 0); };
    const auto addOne = [user] {
        addItem(101, 1);
        const std::string held = fmt::format("{} in {}", itemCount(101), database().getDatabasePath());
        // A failed return to the old user gives an empty text, which fails the comparison.
        return seteuid(user) == 0 ? held : "";
    };
    EXPECT_EQ(inAnotherRun(addOne, dropRights), "6 in " + m_dir.path(DATABASE));
    // The second run must continue from the private copy, 6 to 7. Copying the old file again would
    // give 6 once more.
    EXPECT_EQ(inAnotherRun(addOne, dropRights), "7 in " + m_dir.path(DATABASE));
    // Without write permission on the directory its contents could not be deleted during cleanup.
    chmod(m_storage.path().c_str(), 0700);
}

TEST_F(HostStorageTest, ADatabaseAtThePrivatePathIsNotReplaced)
{
    SqliteHelper::exeDatabaseSql(connectTo(m_dir.path(DATABASE)).get(), "create table Earlier(x)");
    m_player.init();
    makeReadOnly();
    // The private path is taken, so the write fails instead of copying over that file. The game
    // then goes on with the database found there, recognised by its Earlier table, and hero 1
    // comes from the default rows.
    EXPECT_FALSE(database().insertRow("ItemData", {102, 1}));
    EXPECT_TRUE(database().tableIsExist("Earlier"));
    EXPECT_NE(heroInfo(1), nullptr);
}

} // namespace
} // namespace ZQ_Game
