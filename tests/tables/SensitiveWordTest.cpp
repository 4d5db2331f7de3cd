/*
 * Loads word lists from a temporary file into the shared helper and checks which texts it flags.
 * Each test loads its own list first, because the helper is a singleton.
 */
#include "Classes/Core/Utils/SensitiveWordHelper.h"
#include "engine/io/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace ZQ_Game;

namespace {

SensitiveWordHelper& loadWords(std::string_view list)
{
    const TempDir resources;
    resources.write("res/SensitiveWords.txt", list);
    engine::files::setResourceDirectory(resources.path());
    // Parsing has to happen here, since the directory is deleted on return.
    SensitiveWordHelper::getInstance()->parseForbiddenWords();
    return *SensitiveWordHelper::getInstance();
}

TEST(SensitiveWords, FindsAnyCompleteWordThroughPunctuation)
{
    const auto& words = loadWords("\xEF\xBB\xBFtoad\r\n\r\nabcd\nab\n\xFF\n坏蛋\n🐸x");

    for (const char* text : {"toad", "Sir toadling", "t.o(a)d!", "totoad", "abcx", "ab", "大坏蛋", "a🐸x"})
        EXPECT_TRUE(words.isSensitiveWord(text)) << text;
    // Spaces break a word where punctuation does not, case counts, and a text with invalid UTF-8
    // is not flagged.
    for (const char* text : {"", ",.~", "toa", "Toad", "to ad", "a", "坏", "🐸", "toad\xFF"})
        EXPECT_FALSE(words.isSensitiveWord(text)) << text;
}

TEST(SensitiveWords, AListWithoutAByteOrderMarkKeepsItsFirstWord)
{
    const auto& words = loadWords("weasel\n");

    EXPECT_TRUE(words.isSensitiveWord("weasel"));
    // Skipping three bytes without checking for the mark would leave "sel" as the word.
    EXPECT_FALSE(words.isSensitiveWord("sel"));
}

} // namespace
