/*
 * Tests storing secrets with and without a system keyring. Each test points the writable path at
 * its own temporary directory, where secrets go as enciphered files when no keyring takes them.
 */
#include "platform/services/Credentials.h"

#include "engine/io/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
namespace fs = std::filesystem;

// With answers off it refuses to store but still loads the old secret, like a keyring that has
// become read-only.
struct FakeKeyring final : Keyring
{
    std::optional<std::string> load(std::string_view /*name*/) override { return kept; }

    bool store(std::string_view /*name*/, std::string_view secret) override
    {
        if (answers)
            kept = secret;
        return answers;
    }

    bool answers = true;
    std::optional<std::string> kept;
};

class CredentialsTest : public testing::Test
{
protected:
    CredentialsTest() { engine::files::setWritablePath(directory.path()); }
    // The keyring is a local of the test, so the pointer to it must not outlive the test.
    ~CredentialsTest() override { credentials::setKeyring(nullptr); }

    TempDir directory;
};

TEST_F(CredentialsTest, TheFilesArePrivateAndEnciphered)
{
    EXPECT_EQ(credentials::load("Password"), "");
    ASSERT_TRUE(credentials::store("Password", "open sesame"));
    EXPECT_EQ(credentials::load("Password"), "open sesame");

    for (const fs::directory_entry& file : fs::directory_iterator(directory.path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        EXPECT_EQ(directory.read(file.path().filename().string()).find("sesame"), std::string::npos) << file;
    }
}

TEST_F(CredentialsTest, ADamagedFileReadsAsNothing)
{
    credentials::store("Password", "open sesame");
    std::string flipped = directory.read("Password.secret");
    // One changed bit must be noticed, as must a file cut to 5 bytes.
    flipped.back() ^= 1;
    for (const std::string& damaged : {flipped, flipped.substr(0, 5)}) {
        directory.write("Password.secret", damaged);
        EXPECT_EQ(credentials::load("Password"), "");
    }
}

TEST_F(CredentialsTest, TheNewestSecretWinsAsTheKeyringComesAndGoes)
{
    FakeKeyring keyring;
    credentials::setKeyring(&keyring);
    credentials::store("Password", "first");
    EXPECT_TRUE(fs::is_empty(directory.path()));

    // The keyring still returns "first", so load has to prefer the newer file. Later the keyring
    // takes "third", and the file with "second" must no longer win.
    keyring.answers = false;
    EXPECT_TRUE(credentials::store("Password", "second"));
    EXPECT_EQ(credentials::load("Password"), "second");

    keyring.answers = true;
    credentials::store("Password", "third");
    EXPECT_EQ(credentials::load("Password"), "third");
}

} // namespace
