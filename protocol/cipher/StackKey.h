#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

/// Clears memory that held a secret, in a way that the compiler may not leave out.
inline void wipeSecret(void* memory, std::size_t size)
{
    auto* bytes = static_cast<volatile unsigned char*>(memory);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

/// A secret build setting, such as a key, put together where it is used. The program keeps no copy of it
/// in the clear: most of its bytes are stored disguised, the others are written by the code as constants,
/// one at a time. Make it a local of the operation that needs the secret; it clears itself when that
/// operation returns. Not to be copied, since every copy would have to be cleared.
template <const std::string_view& SETTING>
class StackKey
{
public:
    static constexpr std::size_t SIZE = SETTING.size();

    StackKey()
    {
        // Read one at a time, so that the compiler cannot put the setting back together in its output.
        const volatile unsigned char* stored = STORED.data();
        for (std::size_t i = 0; i < SIZE; ++i)
            m_bytes[i] = static_cast<unsigned char>(stored[i] ^ disguise(i));
        writeHeldBack(std::make_index_sequence<(SIZE + HELD_BACK_STEP - 1) / HELD_BACK_STEP>());
    }
    ~StackKey() { wipeSecret(m_bytes.data(), SIZE); }
    StackKey(const StackKey&) = delete;
    StackKey& operator=(const StackKey&) = delete;

    const unsigned char* data() const { return m_bytes.data(); }
    /// For an IV, which the cipher moves on as it goes.
    unsigned char* data() { return m_bytes.data(); }
    std::string_view text() const { return {reinterpret_cast<const char*>(m_bytes.data()), SIZE}; }
    unsigned char operator[](std::size_t i) const { return m_bytes[i]; }

private:
    /// Every third byte, starting with the second, comes from the code. Two of them are never neighbours,
    /// so that no store of the compiler's holds two of them together.
    static constexpr std::size_t HELD_BACK_STEP = 3;

    static constexpr bool isHeldBack(std::size_t i) { return i % HELD_BACK_STEP == 1; }

    static constexpr unsigned char disguise(std::size_t i)
    {
        constexpr std::uint32_t MULTIPLIER = 167;
        constexpr std::uint32_t OFFSET = 0x5B;
        constexpr std::uint32_t BYTE = 0xFF;
        return static_cast<unsigned char>((static_cast<std::uint32_t>(i) * MULTIPLIER + OFFSET) & BYTE);
    }

    /// The disguised bytes. Those that the code writes hold something else, close to what a real one would.
    static constexpr std::array<unsigned char, SIZE> STORED = [] {
        constexpr unsigned char DECOY = 0xA5;
        std::array<unsigned char, SIZE> bytes{};
        for (std::size_t i = 0; i < SIZE; ++i) {
            const auto byte = static_cast<unsigned char>(SETTING[i]);
            bytes[i] = static_cast<unsigned char>(byte ^ disguise(i) ^ (isHeldBack(i) ? DECOY : 0));
        }
        return bytes;
    }();

    template <std::size_t... STEP>
    void writeHeldBack(std::index_sequence<STEP...> /*steps*/)
    {
        (writeHeldBack<STEP * HELD_BACK_STEP + 1>(), ...);
    }

    template <std::size_t I>
    void writeHeldBack()
    {
        if constexpr (I < SIZE) {
            // A template argument, so that even an unoptimised build writes it as a constant.
            m_bytes[I] = std::integral_constant<unsigned char, static_cast<unsigned char>(SETTING[I])>::value;
        }
    }

    std::array<unsigned char, SIZE> m_bytes{};
};
