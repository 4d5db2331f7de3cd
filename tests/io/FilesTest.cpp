/*
 * Checks reading and writing of files, preferences and XML against real temporary directories and
 * archives. One directory stands for the shipped resources and one for the writable saves, and
 * lookups go through search paths and mounted archives. The fault log records which failures were
 * reported, so tests can tell a missing optional file from a broken or required one. The XML tests
 * write the parser's callbacks into one string and compare it whole.
 */
#include "engine/io/Files.h"

#include "engine/io/Preferences.h"
#include "engine/io/SaxParser.h"
#include "tests/support/FaultLog.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class FilesTest : public testing::Test
{
protected:
    FilesTest()
    {
        files::setResourceDirectory(resources.path());
        files::setWritablePath(saves.path());
    }

    // Packs one file with CMake's own tar command, so no zip tool is needed. The path must be
    // absolute, because the command first changes into the contents directory to store the entry
    // under its relative name.
    static void makeArchive(const std::string& path, std::string_view entry, std::string_view bytes)
    {
        const TempDir contents;
        contents.write(entry, bytes);
        const std::string command = fmt::format("cd '{}' && '{}' -E tar cf '{}' --format=zip '{}'",
                                                contents.path(), CMAKE_PROGRAM, path, entry);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    TempDir resources;
    TempDir saves;
    FaultLog faults;
};

TEST_F(FilesTest, SearchPathsAreTriedInOrder)
{
    resources.write("first/a.txt", "first");
    resources.write("second/a.txt", "second");
    // The length is given so that the zero byte is kept; reading must not stop at it.
    resources.write("second/b.txt", std::string("b\0b", 3));
    files::addSearchPath("first");
    files::addSearchPath("second/");

    EXPECT_EQ(files::read("a.txt"), "first");
    EXPECT_EQ(files::read("b.txt"), std::string("b\0b", 3));
    EXPECT_EQ(files::resolve("b.txt"), files::resolve("second/b.txt"));
    // A directory does not count as a file.
    EXPECT_FALSE(files::exists("first"));
}

TEST_F(FilesTest, ALaterArchiveReplacesFilesOfAnEarlierOne)
{
    makeArchive(resources.path("base.mp3"), "res/a.txt", "shipped");
    // The second archive lies in the writable directory and holds the same entry. Both are mounted
    // by bare name, so both places are searched.
    makeArchive(saves.path("update.mp3"), "res/a.txt", "updated");
    files::addSearchPath("res");

    ASSERT_TRUE(files::mountArchive("base.mp3"));
    EXPECT_EQ(files::read("a.txt"), "shipped");
    ASSERT_TRUE(files::mountArchive("update.mp3"));
    EXPECT_EQ(files::read("a.txt"), "updated");
}

TEST_F(FilesTest, ThreadsReadOneArchiveAtOnce)
{
    const std::string bytes(100'000, 'x');
    makeArchive(resources.path("base.mp3"), "a.txt", bytes);
    ASSERT_TRUE(files::mountArchive("base.mp3"));

    // Two threads read 50 times each and count the reads that came back whole, so 100 means that
    // none was disturbed by the other.
    std::atomic<int> intact = 0;
    const auto readOften = [&] {
        for (int i = 0; i < 50; ++i)
            intact += files::read("a.txt") == bytes;
    };
    std::thread other(readOften);
    readOften();
    other.join();
    EXPECT_EQ(intact, 100);
}

TEST_F(FilesTest, OnlyWhatWasRequiredOrIsBrokenIsReported)
{
    // The signature of a zip file with nothing behind it: it exists but cannot be mounted.
    resources.write("broken.mp3", "PK\3\4 and no more");
    // Builds a path that climbs out of the resource directory and into the saves, where the file
    // does exist. It must still not be found.
    const std::string outside =
        "../" + std::filesystem::path(saves.write("secret", "s")).parent_path().filename().string();

    EXPECT_FALSE(files::mountArchive("absent.mp3"));
    EXPECT_FALSE(files::readIfPresent("optional.txt"));
    EXPECT_FALSE(files::readIfPresent(outside + "/secret"));
    EXPECT_FALSE(files::mountArchive("broken.mp3"));
    EXPECT_FALSE(files::read("required.txt"));
    // The absent archive, the optional file and the path outside are passed over silently.
    EXPECT_THAT(faults.missing, ElementsAre("broken.mp3", "required.txt"));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFile)
{
    const std::string path = files::writablePath() + "save";
    ASSERT_TRUE(files::write(path, "old"));
    // Makes save.tmp a directory, so the new contents cannot be written there first. The write has
    // to fail before the old file is touched.
    saves.write("save.tmp/in-the-way", "");

    EXPECT_FALSE(files::write(path, "new"));
    EXPECT_EQ(files::read(path), "old");
}

TEST_F(FilesTest, PreferencesComeBackFromTheirFile)
{
    // Quotes, brackets, an ampersand, non-ASCII letters and outer spaces are what XML would break
    // or trim if it were not escaped.
    const std::string awkward = " <\"阿尔洛\" & co> ";
    ASSERT_TRUE(preferences::setString("UserName", awkward));

    const TempDir damaged;
    damaged.write("Settings.xml", "<Settings><Setting key=");
    // A new writable path makes the preferences load from there. The cut-off file gives the
    // default, and going back shows that the first value came from disk and not from memory.
    files::setWritablePath(damaged.path());
    EXPECT_EQ(preferences::getString("UserName", "nobody"), "nobody");

    files::setWritablePath(saves.path());
    EXPECT_EQ(preferences::getString("UserName"), awkward);
}

// Writes the callbacks as nested brackets: <a z='1'/> becomes "(a z=1)". Names and values are
// copied into the text at once, so no view is kept after a callback.
struct Transcript final : SaxDelegate
{
    void startElement(std::string_view name, std::span<const XmlAttribute> attributes) override
    {
        text += fmt::format("({}", name);
        for (const XmlAttribute& attribute : attributes)
            text += fmt::format(" {}={}", attribute.name, attribute.value);
    }
    void endElement(std::string_view /*name*/) override { text += ')'; }
    void textHandler(std::string_view content) override { text += fmt::format(" '{}'", content); }

    std::string text;
};

TEST_F(FilesTest, XmlArrivesInDocumentOrder)
{
    // The byte order mark, the declaration and the comment must leave no trace. Entities arrive
    // decoded, and z stays before y as written.
    resources.write("a.xml",
                    "\xEF\xBB\xBF<?xml version='1.0'?><!-- c --><r><a z='1' y='&lt;'/><b>x &amp; y</b></r>");
    Transcript transcript;
    EXPECT_TRUE(SaxParser(transcript).parseFile("a.xml"));
    EXPECT_EQ(transcript.text, "(r(a z=1 y=<)(b 'x & y'))");
}

TEST_F(FilesTest, MalformedXmlDeliversNothing)
{
    // 100,000 open elements, never closed. Such depth must be refused without exhausting the
    // stack.
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "<a>";
    Transcript transcript;
    // The second text starts with a valid element before its tags cross. Nothing of it may be
    // delivered, so a document has to be checked to its end before the first callback.
    for (const std::string& xml : {std::string(), std::string("<r><a id='1'/><b></r>"), deep})
        EXPECT_FALSE(SaxParser(transcript).parseText(xml, "bad.xml"));
    EXPECT_THAT(transcript.text, IsEmpty());
    EXPECT_THAT(faults.missing, ElementsAre("bad.xml", "bad.xml", "bad.xml"));
}

} // namespace
