/*
 * Pins the checksum, the cipher and some field numbers to fixed answers, so that a change made
 * alike on both sides of the wire is still noticed.
 */
#include "BuildSettings.h"
#include "protocol/Messages.h"
#include "protocol/cipher/Checksum.h"
#include "protocol/cipher/Huxaq.h"

#include <gtest/gtest.h>

namespace {

TEST(Wire, TheChecksumIsTheMd5OfBodyThenToken)
{
    // Together the two parts spell "message digest", a standard MD5 test input.
    EXPECT_EQ(proto::checksumOf("message ", "digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Wire, TheCipherIsPlainAesCbc)
{
    if (settings::UPLOAD_KEY != "tobrel-up-key-01" || settings::UPLOAD_IV != "tobrel-up-iv-001")
        GTEST_SKIP() << "the known answer is for the development keys";
    // From `openssl enc -aes-128-cbc`.
    EXPECT_EQ(proto::toHex(Huxaq::cxjm("sixteen bytes!!!").value()),
              "1915ca6c8d16fe6e090273df4d835369e0919f43edfec0ddafc3ac77549a129b");
}

TEST(Wire, DecipheringUndoesEncipheringAndRefusesBrokenInput)
{
    for (const std::size_t length : {1, 15, 16, 17, 1000}) {
        const std::string plain(length, '\x10');
        const std::string bytes = Huxaq::encipher(plain, Huxaq::Direction::Download).value();
        // Padding is always added: 15 bytes become 16, but 16 become 32.
        EXPECT_EQ(bytes.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(Huxaq::cxd(bytes), plain);
        EXPECT_NE(Huxaq::decipher(bytes, Huxaq::Direction::Upload), plain);
        EXPECT_FALSE(Huxaq::cxd(bytes + "x"));
    }
    // Without its padding block, what remains deciphers to bytes of 0xf0, which claim 240 bytes of
    // padding in a block of 16.
    const std::string longPadding =
        Huxaq::encipher(std::string(16, '\xf0'), Huxaq::Direction::Download).value();
    EXPECT_FALSE(Huxaq::cxd(longPadding.substr(0, 16)));
    EXPECT_FALSE(Huxaq::cxd(""));
    EXPECT_FALSE(Huxaq::cxjm(""));
}

TEST(Wire, FieldsKeepTheirNumbersWhereTheOrderMisleads)
{
    proto::HeaderRequestProto header;
    header.set_action(proto::LOGIN);
    header.set_protoversion(2);
    header.set_iswx(true);
    EXPECT_EQ(proto::toHex(header.SerializeAsString()), "08021002b80101");

    proto::UploadDataInfo copy;
    // Each element is written with its own tag, 70 01 70 03, so the repeated field is not packed.
    copy.add_battlesoldiers(1);
    copy.add_battlesoldiers(3);
    copy.add_heroinfo()->set_heroexp(7);
    copy.set_animbattleid(3);
    EXPECT_EQ(proto::toHex(copy.SerializePartialAsString()), "700170038201025807a80103");
}

} // namespace
