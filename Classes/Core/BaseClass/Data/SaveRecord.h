#pragma once

#include "Classes/Core/Saturate.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

/// The layout of "BaseData.db". Bytes that are not named here are reserved.
namespace ZQ_Game::record {

template <class T>
struct Field
{
    std::size_t offset;

    /// For the first of a run of like fields: the one at that position, counted from 1.
    constexpr Field operator[](int position) const { return {offset + sizeof(T) * (position - 1)}; }
};

/// Text padded with zeros.
struct TextField
{
    std::size_t offset;
    std::size_t size;
};

inline constexpr std::size_t SIZE = 184;
inline constexpr int COUNTER_COUNT = 6;

inline constexpr TextField IMEI{0, 16};
inline constexpr Field<std::int64_t> USER_ID{16};
/// Only old records have one; passwords now live in the credential store.
inline constexpr TextField PASSWORD{24, 20};
inline constexpr Field<std::int8_t> URL_INDEX{44};
inline constexpr Field<std::int16_t> NOT_PASSED_STAGE{45};
inline constexpr Field<std::uint32_t> GUIDE_MASK{47};
inline constexpr Field<std::uint32_t> COUNTERS{51};
/// 16 bytes of MD5 and a zero.
inline constexpr TextField DIGEST{91, 17};
inline constexpr Field<std::uint8_t> SWITCHES{108};
inline constexpr Field<std::int8_t> PLAYER_LEVEL{109};
inline constexpr Field<std::int32_t> PLAYER_EXP{110};
inline constexpr Field<std::int16_t> HERO{114};
inline constexpr Field<std::int32_t> VITALITY_STAMP{116};
inline constexpr Field<std::int8_t> SQUAD{124};
inline constexpr Field<std::int8_t> CHECK_DAYS{130};
inline constexpr Field<std::int32_t> PURCHASES{131};
inline constexpr Field<std::int32_t> BOUNTY_DAY{147};
inline constexpr Field<std::int8_t> BOUNTY_COUNT{151};
inline constexpr Field<std::uint8_t> PHONE_BOUND{152};
inline constexpr Field<std::uint8_t> WEIXIN_BOUND{153};
inline constexpr Field<std::int32_t> SUPER_SKILL_DIAMONDS{154};
inline constexpr Field<std::int16_t> BATTLE_ANIM{158};
inline constexpr Field<std::uint8_t> NEWBIE_GIFT_BOUGHT{160};
inline constexpr Field<std::uint8_t> PRIVATE_DATABASE{161};
inline constexpr Field<std::int32_t> USER_LEVEL{162};
inline constexpr Field<std::uint8_t> DAILY_GIFT_BOUGHT{171};
inline constexpr Field<std::int64_t> DAILY_REFRESH_TIME{172};
inline constexpr Field<std::int32_t> KILLS{180};

/// The bits of SWITCHES.
enum Switch : std::uint8_t { VIBRATION = 0x1, SEX = 0x2, MUSIC = 0x4, SOUND_EFFECTS = 0x8 };

} // namespace ZQ_Game::record

namespace ZQ_Game {

/// The bytes of the player's record, and the form they take in its file: signed with a digest, in Base64,
/// scrambled.
class SaveRecord
{
public:
    /// Nothing when the file is short, undecodable or altered. An older, shorter record is padded with zeros.
    static std::optional<SaveRecord> decode(std::string_view file);
    std::string encode() const;

    template <class T>
    T get(record::Field<T> field) const
    {
        T value;
        std::memcpy(&value, &m_bytes[field.offset], sizeof value);
        return value;
    }

    /// A value that the field cannot hold stops at its limit.
    template <class T>
    void set(record::Field<T> field, std::int64_t value)
    {
        const T narrow = saturate<T>(value);
        std::memcpy(&m_bytes[field.offset], &narrow, sizeof narrow);
    }

    std::string getText(record::TextField field) const;
    void setText(record::TextField field, std::string_view text);

    bool isOn(record::Switch bit) const { return (get(record::SWITCHES) & bit) != 0; }
    void setSwitch(record::Switch bit, bool on);

    /// Counters are stored masked. One that does not exist reads 0 and is not stored.
    int getCounter(int index) const;
    void setCounter(int index, int value);

private:
    static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in the file");

    std::string digestOf(std::size_t length) const;

    std::array<char, record::SIZE> m_bytes{};
};

} // namespace ZQ_Game
