#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the save copy: AES-128 in CBC mode with PKCS#7 padding. Each direction of travel has
/// a key and an IV of its own, so what a client enciphers only the server can decipher, and the reverse.
class Huxaq
{
public:
    enum class Direction { Upload, Download };

    /// Enciphers as the client does. Nothing for empty input.
    static std::optional<std::string> cxjm(std::string_view plain)
    {
        return encipher(plain, Direction::Upload);
    }
    /// Deciphers as the client does.
    static std::optional<std::string> cxd(std::string_view bytes)
    {
        return decipher(bytes, Direction::Download);
    }
    /// The padding step alone: always adds 1 to 16 bytes.
    static std::string epksevp(std::string_view plain);
    static void csyix() {}

    static std::optional<std::string> encipher(std::string_view plain, Direction direction);
    /// Nothing unless the input is whole blocks and something is left once the padding is off. The
    /// padding is not verified: a wrong key gives garbage, which the parse that follows rejects.
    static std::optional<std::string> decipher(std::string_view bytes, Direction direction);
};
