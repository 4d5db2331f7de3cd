/*
 * Pins down the general helpers: random numbers, dates, number and text conversion, UTF-8 repair,
 * hex, scrambling and file access. Outside state is fixed before it is used: the random generator
 * is rigged or seeded, the clock is scripted and the time zone is set. The expected values are
 * mostly edge cases, so they record how the helpers treat odd input.
 */
#include "Classes/Core/Utils/Tools.h"

#include "engine/base/Clock.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <set>

using namespace ZQ_Game::Tools;
using namespace testing;

namespace {

/// Makes the generator's next draw exactly `value`.
void rigNextDraw(unsigned value)
{
    // A draw is the top 31 of the generator's 48 bits, hence the shift by 17. The lowest 16 bits
    // are then zero, which is why the first parameter is a plain 0.
    const unsigned long long state = static_cast<unsigned long long>(value) << 17;
    // A multiplier of 1 and an addend of 0 keep the state as it is.
    unsigned short parameters[7] = {
        0, static_cast<unsigned short>(state >> 16), static_cast<unsigned short>(state >> 32), 1, 0, 0, 0};
    lcong48(parameters);
}

TEST(Tools, RandomNumbersStayInRangeAtTheGeneratorsExtremes)
{
    // From 16'777'216 on, a float cannot hold every integer, so the larger bounds would expose a
    // calculation made in float.
    for (const int high : {5, 1000, 300'000, 16'777'219, INT_MAX}) {
        rigNextDraw(INT_MAX);
        EXPECT_EQ(getRandom(5, high), high);
        rigNextDraw(0);
        EXPECT_EQ(getRandom(5, high), 5);
    }
    // Chances are in thousandths. The loop leaves the draw at 0, the lowest, which a chance of 1
    // accepts and a chance of 0 does not.
    EXPECT_FALSE(getProbability(0));
    EXPECT_TRUE(getProbability(1));
    rigNextDraw(INT_MAX);
    EXPECT_FALSE(getProbability(999));
    EXPECT_TRUE(getProbability(1000));
}

TEST(Tools, RandomChoicesCoverWhatIsAllowedAndNothingElse)
{
    // Seeding also restores the usual multiplier and addend. Without it, a generator rigged
    // earlier would repeat one value.
    srand48(1);
    std::set<int> plain, exceptOne, exceptMany;
    for (int i = 0; i < 200; ++i) {
        plain.insert(getRandom(1, 3));
        exceptOne.insert(getRandomExcept(1, 3, 2));
        exceptMany.insert(getRandomExceptByList(1, 4, {1, 1, 3, 9}));
    }
    EXPECT_THAT(plain, ElementsAre(1, 2, 3));
    EXPECT_THAT(exceptOne, ElementsAre(1, 3));
    EXPECT_THAT(exceptMany, ElementsAre(2, 4));
    // When the exclusions leave nothing, the result comes from the full range.
    EXPECT_EQ(getRandomExcept(7, 7, 7), 7);
    EXPECT_THAT(getRandomExceptByList(1, 2, {1, 2}), AnyOf(1, 2));

    const std::vector<int> ordered{1, 2, 2, 3, 4, 5, 6, 7};
    std::vector<int> shuffled = ordered;
    random_shuffle_ex(shuffled);
    EXPECT_THAT(shuffled, AllOf(Ne(ordered), UnorderedElementsAreArray(ordered)));
}

TEST(Tools, DaysAreUtcAndATimeOfZeroMeansNow)
{
    // 3'000'000'000 seconds are 34722 whole days and 19200 seconds, and the value does not fit a
    // signed 32-bit integer.
    engine::clock::script(3'000'000'000);

    EXPECT_EQ(getCurrentDate_long_ms(), 3e12);
    EXPECT_EQ(getDayFrom1970(86399), 0);
    EXPECT_EQ(getDayFrom1970(86400), 1);
    EXPECT_EQ(getDayFrom1970(0), 34722);
    EXPECT_EQ(getSecondFrom1970(-1), 19200);
    EXPECT_TRUE(isBiggerOneDay(86399, 86400));
    EXPECT_FALSE(isBiggerOneDay(86400, 172799));
}

TEST(Tools, Dates)
{
    // POSIX counts offsets westwards, so -8 is eight hours ahead of UTC: 01:02:03 UTC reads as
    // 09:02:03.
    setenv("TZ", "EAST-8", 1);
    tzset();
    EXPECT_THAT(getDateInfo(951'782'400 + 3723), FieldsAre(2000, 2, 29, 9, 2, 3));
    EXPECT_THAT(getDateInfo("2026-12-26 18:30:05"), ElementsAre("2026", "12", "26", "18", "30", "05"));
    EXPECT_THAT(getDateInfo("2026-12-26"), IsEmpty());
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(2100));
}

TEST(Tools, NumbersAndLists)
{
    EXPECT_THAT(splitIntStringByChar(",3,,-5,x,7up,", ','), ElementsAre(3, -5, 0, 7));
    EXPECT_EQ(recoverStringByChar({"", "a", "b"}, '#'), "#a#b");
    EXPECT_EQ(toInt("99999999999"), INT_MAX);
    EXPECT_EQ(getNumberDigits(0), 1);
    EXPECT_EQ(getNumberDigits(1000), 4);
    EXPECT_EQ(getNumberDigitValue(1234, 2), 3);
    EXPECT_EQ(getRound(2.5F), 3);
    // Adding a half and cutting towards zero gives this: -2.7 + 0.5 = -2.2, which becomes -2.
    EXPECT_EQ(getRound(-2.7F), -2);
    EXPECT_EQ(Int2String("%040d", 1).size(), 31U);
    EXPECT_TRUE(isValidPhoneNum("13800138000"));
    for (const char* number : {"", "23800138000", "1380013800", "1380013800x"})
        EXPECT_FALSE(isValidPhoneNum(number)) << number;
}

TEST(Tools, MendsBrokenUtf8)
{
    // The length in bytes is kept. A stray byte or each byte of a four-byte character becomes a
    // question mark, while a wrong byte after a valid lead becomes 0x80.
    const std::pair<std::string, std::string> cases[] = {
        {"aé中", "aé中"}, {"\x80z", "?z"}, {"🐸", "????"}, {"\xC3zz", "\xC3\x80z"}, {"\xE4z", "\xE4\x80"}};
    for (auto [text, mended] : cases) {
        removingIllegalCharactersInUTF8(text);
        EXPECT_EQ(text, mended);
    }
}

TEST(Tools, HexText)
{
    EXPECT_EQ(getGameName("\x0A\xFF"), "0aff");
    EXPECT_EQ(getGameName("\x0A\xFF", true), "0x0a,0xff");
    // The question mark counts as 0, so "1?" gives 0x10, and the unpaired 7 is dropped.
    EXPECT_EQ(getHtb("0aFf1?7"), "\x0A\xFF\x10");
    EXPECT_EQ(getHtb(""), std::nullopt);
}

TEST(Tools, TheScramblerDependsOnPositionAndIsItsOwnInverse)
{
    const std::string plain(200, 'A');
    const std::string scrambled = decodeData(plain);

    EXPECT_GT(std::set<char>(scrambled.begin(), scrambled.end()).size(), 10U);
    EXPECT_EQ(decodeData(scrambled), plain);
}

TEST(Tools, SavesFilesAndReadsThemAsBase64)
{
    const ::TempDir dir;
    // The longer text goes first, so that leftovers would show if saving did not truncate the
    // file.
    saveFileData("a much longer text", dir.path("a"));
    saveFileData("Arlo", dir.path("a"));

    EXPECT_EQ(getFileData_Base64(dir.path("a")), "QXJsbw==");
    EXPECT_EQ(getFileData_Base64(dir.write("b", "12")), std::nullopt);
    EXPECT_EQ(getFileData_Base64(dir.path("absent")), std::nullopt);
}

} // namespace
