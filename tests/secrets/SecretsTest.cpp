#include "BuildSettings.h"
#include "Classes/Core/Utils/Scrambler.h"
#include "protocol/cipher/StackKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Secret
{
    const char* name;
    std::string_view value;
};

/// Every setting that unlocks something: the save copy's cipher, the database, the record's digest and mask,
/// and the scrambler's table.
const Secret SECRETS[] = {
    {"upload key", settings::UPLOAD_KEY},     {"upload IV", settings::UPLOAD_IV},
    {"download key", settings::DOWNLOAD_KEY}, {"download IV", settings::DOWNLOAD_IV},
    {"database key", settings::DATABASE_KEY}, {"digest key", settings::DIGEST_KEY},
    {"counter mask", settings::COUNTER_MASK}, {"scrambler table", settings::SCRAMBLER_TABLE},
};

template <const std::string_view& SETTING>
std::string rebuilt()
{
    const StackKey<SETTING> key;
    return std::string(key.text());
}

TEST(Secrets, EachIsPutTogetherAgainWhereItIsUsed)
{
    EXPECT_EQ(rebuilt<settings::UPLOAD_KEY>(), settings::UPLOAD_KEY);
    EXPECT_EQ(rebuilt<settings::UPLOAD_IV>(), settings::UPLOAD_IV);
    EXPECT_EQ(rebuilt<settings::DOWNLOAD_KEY>(), settings::DOWNLOAD_KEY);
    EXPECT_EQ(rebuilt<settings::DOWNLOAD_IV>(), settings::DOWNLOAD_IV);
    EXPECT_EQ(rebuilt<settings::DATABASE_KEY>(), settings::DATABASE_KEY);
    EXPECT_EQ(rebuilt<settings::DIGEST_KEY>(), settings::DIGEST_KEY);
    EXPECT_EQ(rebuilt<settings::COUNTER_MASK>(), settings::COUNTER_MASK);
    EXPECT_EQ(rebuilt<settings::SCRAMBLER_TABLE>(), settings::SCRAMBLER_TABLE);
}

TEST(Secrets, TheRunTimeScramblerMatchesTheCompilersOne)
{
    std::string address(settings::SERVER_URL_1);
    ZQ_Game::scramble(address);
    const auto& scrambled = ZQ_Game::SCRAMBLED<settings::SERVER_URL_1>;
    EXPECT_EQ(address, std::string(scrambled.begin(), scrambled.end()));
}

TEST(Secrets, TheShippedLibraryHoldsNoneInTheClear)
{
    std::ifstream file(SHIPPED_LIBRARY, std::ios::binary);
    ASSERT_TRUE(file) << SHIPPED_LIBRARY;
    const std::string library{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(library.size(), 1'000'000U);
    // The scan itself must be able to find a setting, or it proves nothing.
    ASSERT_NE(library.find("com/platform/jni/GameJniHelper"), std::string::npos);

    for (const Secret& secret : SECRETS) {
        EXPECT_EQ(library.find(secret.value), std::string::npos) << secret.name << " stands in the library";
        // Nor in halves, which a tool that lists text would show as well.
        const std::size_t half = secret.value.size() / 2;
        if (half >= 8) {
            EXPECT_EQ(library.find(secret.value.substr(0, half)), std::string::npos) << secret.name;
            EXPECT_EQ(library.find(secret.value.substr(half)), std::string::npos) << secret.name;
        }
    }
}

} // namespace
