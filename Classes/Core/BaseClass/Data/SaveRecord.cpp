/*
 * Turns the player's record into the text of its file and back, refusing a text whose digest does
 * not match. Writing signs a copy, then applies Base64 and the scrambling; reading undoes these in
 * reverse order and checks the digest before the record is handed out. Texts, switches and masked
 * counters share one byte array.
 */
#include "Classes/Core/BaseClass/Data/SaveRecord.h"

#include "BuildSettings.h"
#include "Classes/Core/Utils/Tools.h"
#include "protocol/cipher/StackKey.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr std::size_t SHORTEST_FILE = 11;

static_assert(settings::DIGEST_KEY.size() == record::DIGEST.size - 1);
static_assert(settings::COUNTER_MASK.size() == sizeof(std::uint32_t));
std::uint32_t counterMask()
{
    const StackKey<settings::COUNTER_MASK> mask;
    return std::bit_cast<std::uint32_t>(std::array{mask[0], mask[1], mask[2], mask[3]});
}

bool isCounter(int index)
{
    // Positions count from 1: index 0 would reach offset 51 - 4 = 47, which is GUIDE_MASK.
    return index >= 1 && index <= record::COUNTER_COUNT;
}

} // namespace

std::optional<SaveRecord> SaveRecord::decode(std::string_view file)
{
    if (file.size() < SHORTEST_FILE)
        return std::nullopt;
    const std::optional<std::string> bytes = Tools::decodeBase64(Tools::decodeData(file));
    if (!bytes || bytes->size() > record::SIZE)
        return std::nullopt;

    SaveRecord loaded;
    std::copy(bytes->begin(), bytes->end(), loaded.m_bytes.begin());
    // Hashes only as many bytes as the file held, so a shorter record is checked over its own
    // length and not over the padding.
    const std::string digest = loaded.digestOf(bytes->size());
    if (!std::equal(digest.begin(), digest.end(), loaded.m_bytes.begin() + record::DIGEST.offset))
        return std::nullopt;
    return loaded;
}

std::string SaveRecord::encode() const
{
    SaveRecord signedCopy = *this;
    signedCopy.setText(record::DIGEST, digestOf(record::SIZE));
    return Tools::decodeData(Tools::encodeBase64({signedCopy.m_bytes.data(), record::SIZE}));
}

std::string SaveRecord::digestOf(std::size_t length) const
{
    // The key stands in the digest's place while hashing, so whatever digest is stored there has
    // no effect on the result.
    SaveRecord keyed = *this;
    {
        const StackKey<settings::DIGEST_KEY> key;
        keyed.setText(record::DIGEST, key.text());
    }
    std::string digest = Tools::md5({keyed.m_bytes.data(), length});
    wipeSecret(&keyed.m_bytes[record::DIGEST.offset], record::DIGEST.size);
    return digest;
}

std::string SaveRecord::getText(record::TextField field) const
{
    const std::string_view padded(&m_bytes[field.offset], field.size);
    // Without a zero, find gives npos and substr keeps the whole field.
    return std::string(padded.substr(0, padded.find('\0')));
}

void SaveRecord::setText(record::TextField field, std::string_view text)
{
    // Clears what a longer text left behind. A text as long as the field leaves no closing zero.
    std::fill_n(&m_bytes[field.offset], field.size, '\0');
    text.copy(&m_bytes[field.offset], field.size);
}

void SaveRecord::setSwitch(record::Switch bit, bool on)
{
    const int switches = get(record::SWITCHES);
    set(record::SWITCHES, on ? switches | bit : switches & ~bit);
}

int SaveRecord::getCounter(int index) const
{
    return isCounter(index) ? static_cast<int>(get(record::COUNTERS[index]) ^ counterMask()) : 0;
}

void SaveRecord::setCounter(int index, int value)
{
    if (isCounter(index))
        set(record::COUNTERS[index], static_cast<std::uint32_t>(value) ^ counterMask());
}

} // namespace ZQ_Game
