/*
 * Checks the player's record from its bytes on disk up to the rules for writing, refusing and
 * repairing it. Three helpers open a file, pack bytes into one and sign them, so that a test can
 * alter a record and still give it a valid digest. Most tests begin with a new player already
 * started, change it through its setters, and then read the record back from disk or call init
 * again to act as the next start. Where no flush or frames come between a change and the reading,
 * the test also proves that the change is written at once.
 */
#include "BuildSettings.h"
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "engine/base/Clock.h"
#include "tests/data/PlayerFixture.h"
#include "tests/support/FaultLog.h"

#include <climits>
#include <filesystem>

namespace ZQ_Game {
namespace {

std::string plainBytes(const std::string& file)
{
    // Undoes the outer scrambling first and the Base64 after it. Bytes that are not Base64 give an
    // empty text.
    return Tools::decodeBase64(Tools::decodeData(file)).value_or("");
}

std::string asFile(const std::string& bytes)
{
    // The same decodeData serves both directions, since applying it twice gives the first text
    // back.
    return Tools::decodeData(Tools::encodeBase64(bytes));
}

std::string signedFile(std::string bytes)
{
    // The digest takes up bytes 91 to 106. It is computed while the key lies in that place and
    // then overwrites the key, so any edit to the bytes must come before this step.
    bytes.replace(91, 16, settings::DIGEST_KEY);
    bytes.replace(91, 16, Tools::md5(bytes));
    return asFile(bytes);
}

TEST_F(PlayerTest, EveryFieldLiesAtItsPlaceInTheFile)
{
    m_hostAnswers[JNI_MSG_IMEI] = "123456789012345";
    // The fixture started the player before the host had an id to give, so the record is made anew
    // to take it up.
    m_player.resetData();
    // The values differ from field to field and, in the wider ones, from byte to byte, so that
    // swapped fields or a wrong byte order show up below.
    m_player.setUserId(0x0102030405060708);
    m_player.setRecentlyOkUrlIndex(2);
    m_player.setNotPassLevelId(0x0123);
    m_player.setGuideResult(0xfedcba98);
    m_player.setIsOpenVirbrate(true);
    m_player.setMusicOpen(false);
    m_player.setCurPlayerLv(0x21);
    m_player.setCurPlayerExp(0x010203);
    m_player.setSelectHeroId(9);
    m_player.setLastRestoreVitTime(VIT_STAMP_DAY, 0x11);
    m_player.setLastRestoreVitTime(VIT_STAMP_SECOND, 0x12);
    m_player.setSquad({1, 3, 5, 7});
    m_player.setCheckDaysFroNow(0x13);
    m_player.setBuyGoldFoodDateForNew(BUY_GOLD_DATE, 0x14);
    m_player.setBuyGoldFoodDateForNew(BUY_FOOD_COUNT, 0x15);
    m_player.setCurBountyTime(0x16);
    m_player.setCurBountyCount(0x17);
    m_player.setIsBindWeiXin(true);
    m_player.setCurDiamondForSuperSkill(0x18);
    m_player.setIsBuyNewbieGift(true);
    m_player.setPlayerUserLevel(eUserLevel(0x19));
    m_player.dailyRefreash();
    m_player.setTotalKillMonsterNum(0x1a);
    // A payment writes the record at once, so the file read next holds all the values set above.
    m_player.handlePaySuccess(CHARGE_DAILY_GOLD);

    const std::string file = m_dir.read(RECORD);
    std::string bytes = plainBytes(file);
    ASSERT_EQ(bytes.size(), 184U);
    EXPECT_EQ(signedFile(bytes), file);
    // Six counters of four bytes lie from byte 51 to 74, masked with a repeating key of four
    // bytes. They are unmasked after the signature check, because the digest covers the masked
    // bytes.
    for (int i = 0; i < 24; ++i)
        bytes[51 + i] ^= settings::COUNTER_MASK[i % 4];
    EXPECT_EQ(bytes.substr(0, 15), "123456789012345");
    // getGameName gives the bytes as hexadecimal text. Numbers lie with their low byte first: the
    // 64000000 is the sixth counter, the vitality of 100.
    EXPECT_EQ(Tools::getGameName(bytes.substr(15, 76)), "000807060504030201" + std::string(40, '0') +
                                                            "02230198badcfe" + std::string(40, '0') +
                                                            "64000000" + std::string(32, '0'));
    // In the last row, 00d2496b is START_TIME, 0x6b49d200, and the closing 1a000000 is the kill
    // count in bytes 180 to 183.
    EXPECT_EQ(Tools::getGameName(bytes.substr(107)),
              "00092103020100090011000000120000000103050700001314000000"
              "00000000000000001500000016000000170001180000000300010019"
              "00000000000000000100d2496b000000001a000000");
}

TEST_F(PlayerTest, ANewPlayerStartsWithTheDefaults)
{
    EXPECT_EQ(m_player.getGold(), 0);
    EXPECT_EQ(m_player.getVitality(), 100);
    EXPECT_EQ(m_player.getCurPlayerLv(), 1);
    EXPECT_EQ(m_player.getNotPassLevelId(), 1);
    EXPECT_EQ(m_player.getSelectHeroId(), 1);
    EXPECT_THAT(m_player.getSquad(), ElementsAre(1));
    EXPECT_TRUE(m_player.getMusicOpen() && m_player.getSoundEffectOpen());
    // A missing record means a first start, not damage, so nothing is put aside.
    EXPECT_FALSE(m_dir.has("BaseData.db.damaged"));
}

TEST_F(SaveFilesTest, NothingIsWrittenBeforeTheRecordIsLoaded)
{
    // A flush at this point would put an empty record in the place of the player's saved one.
    EXPECT_FALSE(m_player.realFlushData());
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.path()));
}

TEST_F(PlayerTest, ABurstOfChangesIsWrittenOnceAfterItsFirst)
{
    // Lets any write left over from the start happen first, so that the count below begins with
    // the change to level 2.
    runFrames(BaseDataSave::FLUSH_FRAMES);
    m_player.setCurPlayerLv(2);
    runFrames(10);
    m_player.setCurPlayerLv(3);
    // 10 and 139 make 149 frames since the first change, one short of the write. Had the second
    // change restarted the wait, level 3 would not be on disk one frame later.
    runFrames(139);
    EXPECT_EQ(recordOnDisk().get(record::PLAYER_LEVEL), 1);
    runFrames(1);
    EXPECT_EQ(recordOnDisk().get(record::PLAYER_LEVEL), 3);

    // With the file gone, any further write would bring it back; without a change none comes.
    std::filesystem::remove(m_dir.path(RECORD));
    runFrames(400);
    EXPECT_FALSE(m_dir.has(RECORD));
}

TEST_F(PlayerTest, AFailedWriteIsTriedAgain)
{
    std::filesystem::remove(m_dir.path(RECORD));
    // A folder under the record's name makes the write fail.
    std::filesystem::create_directory(m_dir.path(RECORD));
    m_player.setCurPlayerLv(7);
    runFrames(BaseDataSave::FLUSH_FRAMES);

    std::filesystem::remove(m_dir.path(RECORD));
    // No setter is called in between, so the failed write itself must have left the change
    // pending.
    runFrames(BaseDataSave::FLUSH_FRAMES);
    EXPECT_EQ(recordOnDisk().get(record::PLAYER_LEVEL), 7);
}

TEST_F(PlayerTest, ADamagedRecordIsKeptAndThePlayerReset)
{
    m_hostAnswers[JNI_MSG_IMEI] = "111111111111111";
    m_player.setCurPlayerLv(7);
    m_player.realFlushData();
    const std::string good = plainBytes(m_dir.read(RECORD));
    std::string altered = good;
    // Flips one bit of the kill count and leaves the old digest as it was.
    altered[180] ^= 1;

    // The too long and the foreign record carry valid digests, so they can be refused only for
    // their length and for the id in their first 15 bytes. The 248 exclamation marks have the
    // length of a good file, as 184 bytes make 62 groups of four characters, but they are not in
    // the Base64 alphabet.
    const std::map<std::string, std::string> files{
        {"empty", ""},
        {"short", asFile(good).substr(0, 10)},
        {"not Base64", Tools::decodeData(std::string(248, '!'))},
        {"too long", signedFile(good + "x")},
        {"altered", asFile(altered)},
        {"foreign", signedFile("222222222222222" + good.substr(15))},
    };
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        m_dir.write(RECORD, file);
        m_player.init();
        EXPECT_EQ(m_player.getCurPlayerLv(), 1);
        // No flush is called here: init itself puts the fresh record on disk.
        EXPECT_EQ(recordOnDisk().get(record::PLAYER_LEVEL), 1);
        EXPECT_TRUE(m_dir.has("BaseData.db.damaged"));
        // The copy must match byte for byte, and it replaces the one from the round before.
        EXPECT_EQ(m_dir.read("BaseData.db.damaged"), file);
    }
}

TEST_F(PlayerTest, AnOldShortRecordLoadsAndGivesUpItsPassword)
{
    m_player.setCurPlayerLv(7);
    m_player.setTotalKillMonsterNum(50);
    m_player.realFlushData();
    // The shorter form ends after 172 bytes, ahead of the kill count at byte 180. The password
    // goes in at byte 24, and signing comes last so that the digest covers both edits.
    m_dir.write(RECORD, signedFile(plainBytes(m_dir.read(RECORD)).substr(0, 172).replace(24, 6, "sesame")));
    m_hostAnswers[JNI_MSG_IMEI] = "111111111111111";

    m_player.init();
    m_player.realFlushData();
    EXPECT_EQ(m_player.getCurPlayerLv(), 7);
    // The 50 kills lay in the part cut off, so the count falls back to its default.
    EXPECT_EQ(m_player.getTotalKillMonsterNum(), 0);
    EXPECT_EQ(m_player.getUserPassword(), "sesame");
    EXPECT_EQ(recordOnDisk().getText(record::PASSWORD), "");
}

TEST_F(PlayerTest, APasswordThatTheStoreRefusesStaysInTheRecord)
{
    // A folder where the store would put it.
    const std::filesystem::path secret = std::filesystem::path(m_dir.path()) / "account-password.secret";
    std::filesystem::create_directory(secret);
    m_player.setUserPassword("sesame");
    EXPECT_EQ(m_player.getUserPassword(), "sesame");
    EXPECT_EQ(recordOnDisk().getText(record::PASSWORD), "sesame");

    std::filesystem::remove(secret);
    // With the folder out of the way, the next start moves the password to the store, and the
    // flush then clears it from the record.
    m_player.init();
    m_player.realFlushData();
    EXPECT_EQ(m_player.getUserPassword(), "sesame");
    EXPECT_EQ(recordOnDisk().getText(record::PASSWORD), "");
}

TEST_F(PlayerTest, UnfitAccountTextsAreRefused)
{
    const FaultLog faults;
    m_player.setUserName("Ann");
    m_player.setUserPassword(std::string(19, 'p'));
    m_player.setUserName("");
    m_player.setUserPassword("");
    // The password has 20 bytes in the record, and 19 characters are the most that is accepted. A
    // refusal counts as a failed assertion and leaves the earlier text standing.
    m_player.setUserPassword(std::string(20, 'q'));
    EXPECT_EQ(faults.assertions.size(), 3U);
    EXPECT_EQ(m_player.getUserName(), "Ann");
    EXPECT_EQ(m_player.getUserPassword(), std::string(19, 'p'));
    EXPECT_EQ(recordOnDisk().getText(record::PASSWORD), "");
}

TEST_F(PlayerTest, TheHostMayOverrideTheSavedSoundSwitches)
{
    m_player.setMusicOpen(false);
    m_player.realFlushData();
    // Result 1 turns both switches on and 2 turns both off; the other answers leave the saved
    // pair, music off and effects on. The last three cases also show that an earlier override did
    // not reach the saved record.
    const std::vector<std::tuple<const char*, bool, bool>> cases{
        {R"({"result":1})", true, true}, {R"({"result":2})", false, false}, {R"({"result":0})", false, true},
        {R"({"other":1})", false, true}, {"not JSON", false, true},
    };
    for (const auto& [answer, music, effects] : cases) {
        m_hostAnswers[JNI_MSG_SOUND_SETTING] = answer;
        m_player.init();
        EXPECT_EQ(m_player.getMusicOpen(), music) << answer;
        EXPECT_EQ(m_player.getSoundEffectOpen(), effects) << answer;
    }
}

TEST_F(PlayerTest, FiguresStopAtTheirLimits)
{
    setGold(300);
    m_player.addConsume(CONSUME_GOLD, -500);
    EXPECT_EQ(m_player.getGold(), 0);
    // setGold posts nothing, so the one message comes from addConsume.
    EXPECT_THAT(messages(), ElementsAre(message(MSG_CONSUME_CHANGED, CONSUME_GOLD)));

    // The sum would overflow an int, so it must stop at the top instead of turning negative.
    setGold(INT_MAX - 1);
    m_player.addConsume(CONSUME_GOLD, 5);
    EXPECT_EQ(m_player.getGold(), INT_MAX);
    m_player.setTotalKillMonsterNum(INT_MAX);
    m_player.addKillMonsterNum();
    EXPECT_EQ(m_player.getTotalKillMonsterNum(), INT_MAX);
    // The level is limited to a signed byte and the stage below to two bytes, so 200 becomes 127
    // and 70000 becomes 32767.
    m_player.setCurPlayerLv(200);
    EXPECT_EQ(m_player.getCurPlayerLv(), 127);
    m_player.setNotPassLevelId(70000);
    EXPECT_EQ(m_player.getNotPassLevelId(), 32767);
    for (int run = 0; run < 130; ++run)
        m_player.setBountyData();
    EXPECT_EQ(m_player.getCanBountyCount(), 127);
}

TEST_F(PlayerTest, AGuideStepIsWrittenAndReportedOnce)
{
    m_player.setGuidedByMask(GUIDE_MASK_03);
    m_player.setGuidedByMask(GUIDE_MASK_03);
    // 0x3 has two bits set and so names no single step; neither bit may reach the record.
    m_player.setGuidedByMask(GameGuideMask(0x3));
    EXPECT_EQ(recordOnDisk().get(record::GUIDE_MASK), 0x4U);
    EXPECT_THAT(analytics(), ElementsAre(R"(TDCCMission::onCompleted["Guidance_03"])"));
}

TEST_F(PlayerTest, TheDailyGiftComesBackOnTheNextDay)
{
    m_hostAnswers[JNI_MSG_AB_VALUE] = "255";
    // The start already counted this day, so the first call here finds nothing new.
    EXPECT_FALSE(m_player.dailyRefreash());
    m_player.handlePaySuccess(CHARGE_DAILY_GOLD);
    EXPECT_FALSE(m_player.dailyRefreash());
    EXPECT_FALSE(m_player.canBsg());

    clock::advance(DAY);
    EXPECT_TRUE(m_player.dailyRefreash());
    EXPECT_TRUE(m_player.canBsg());
    // 254 differs from 255 in the lowest bit alone, and without that bit the gift is not offered
    // even on a new day.
    m_hostAnswers[JNI_MSG_AB_VALUE] = "254";
    EXPECT_FALSE(m_player.canBsg());
}

TEST_F(PlayerTest, APaymentGrantsItsItemsAndIsWrittenAtOnce)
{
    m_player.handlePaySuccess(CHARGE_GIFT_NEWBIE);
    EXPECT_EQ(requests::itemCount(1001), 5);
    // The gift adds 120 to the starting 100, so a granted amount may go beyond the cap of 100.
    EXPECT_EQ(recordOnDisk().getCounter(CONSUME_VITALITY), 220);
    EXPECT_EQ(recordOnDisk().get(record::NEWBIE_GIFT_BOUGHT), 1);
}

TEST_F(PlayerTest, TheWheelSpendsPointsAndRollsFromZero)
{
    XMLReader::loadFromText<XmlInfo_DrawInfo>(R"(<Row ID="7" ItemID="1" Count="10" Weight="0"/>
        <Row ID="8" ItemID="3" Count="9" Weight="1"/> <Row ID="9" ItemID="6" Count="9" Weight="0"/>)");
    // Nothing has been spun yet, so this must grant nothing; the exact gold total at the end would
    // show it.
    m_player.receiveDrawAward();
    m_player.setTotalKillMonsterNum(150);
    // A spin costs 100 points, which leaves 50 of the 150. Its prize is never received and so
    // never paid.
    m_player.calcNextDrawResult();
    EXPECT_EQ(m_player.getTotalKillMonsterNum(), 50);

    std::map<int, int> wins;
    // The first of these spins finds 50 points and the later ones none: they still roll, and the
    // points stop at 0.
    for (int spin = 0; spin < 20; ++spin) {
        const int before = m_player.getCurDrawResultIndex();
        m_player.calcNextDrawResult();
        m_player.receiveDrawAward();
        EXPECT_EQ(m_player.getPreDrawResultIndex(), before);
        ++wins[m_player.getCurDrawResultIndex()];
    }
    EXPECT_EQ(m_player.getTotalKillMonsterNum(), 0);
    // A roll of 0 stops at the first row in spite of its weight of 0, a roll of 1 at the second,
    // and the third is out of reach.
    ASSERT_THAT(wins, ElementsAre(testing::Key(1), testing::Key(2)));
    EXPECT_EQ(m_player.getGold(), 10 * wins[1]);
    EXPECT_EQ(requests::itemCount(3), 9 * wins[2]);
}

TEST_F(PlayerTest, ASpinsPointsAndPrizeAreOnDiskOnceItIsGranted)
{
    XMLReader::loadFromText<XmlInfo_DrawInfo>(R"(<Row ID="7" ItemID="1" Count="10" Weight="1"/>)");
    m_player.setTotalKillMonsterNum(250);
    m_player.realFlushData();
    m_player.calcNextDrawResult();
    m_player.receiveDrawAward();
    // Nothing is flushed after the spin, so receiving the prize must have written both the spent
    // points and the gold.
    EXPECT_EQ(recordOnDisk().get(record::KILLS), 150);
    EXPECT_EQ(recordOnDisk().getCounter(CONSUME_GOLD), 10);
}

} // namespace
} // namespace ZQ_Game
