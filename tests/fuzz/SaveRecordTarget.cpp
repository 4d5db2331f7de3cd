// The player's record as the game reads it from disk. The first byte chooses the input's form: the file as
// it lies on disk, or the record's plain bytes, which are signed here so that the checks behind the digest
// are reached too. A record that decodes must load as it is and be written back whole.

#include "BuildSettings.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/GameData.h"
#include "tests/fuzz/GameWorld.h"

using namespace ZQ_Game;

namespace {

constexpr const char* FILE_NAME = "BaseData.db";

/// As the game writes a record of these bytes, which may be fewer than a whole record.
std::string signedFile(std::string bytes)
{
    bytes.resize(std::max(bytes.size(), record::DIGEST.offset + record::DIGEST.size));
    bytes.replace(record::DIGEST.offset, settings::DIGEST_KEY.size(), settings::DIGEST_KEY);
    bytes.replace(record::DIGEST.offset, settings::DIGEST_KEY.size(), Tools::md5(bytes));
    return Tools::decodeData(Tools::encodeBase64(bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static GameWorld world;
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool plain = data[0] & 1;
    const std::string file =
        plain ? signedFile(std::string(rest.substr(0, record::SIZE))) : std::string(rest);

    const std::optional<SaveRecord> decoded = SaveRecord::decode(file);
    if (decoded) {
        const std::optional<SaveRecord> again = SaveRecord::decode(decoded->encode());
        require(again && again->encode() == decoded->encode());
    }

    world.directory.write(FILE_NAME, file);
    std::filesystem::remove(world.directory.path(std::string(FILE_NAME) + ".damaged"));
    GameData& player = gameData();
    player.init();
    if (decoded)
        require(player.getUserId() == decoded->get(record::USER_ID));
    player.getGold();
    player.getVitality();
    player.getSquad();
    player.logic(1);
    require(player.realFlushData());
    const std::optional<SaveRecord> written = SaveRecord::decode(world.directory.read(FILE_NAME));
    require(written && written->get(record::USER_ID) == player.getUserId());
    drainAutoreleasePool();
    return 0;
}
