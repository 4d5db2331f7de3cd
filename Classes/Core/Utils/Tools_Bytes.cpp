#include "Classes/Core/Prelude.h"
#include "Classes/Core/Utils/Scrambler.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/io/Files.h"

#include <mbedtls/base64.h>
#include <mbedtls/md5.h>

namespace ZQ_Game::Tools {
namespace {

int digitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'z')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'Z')
        return digit - 'A' + 10;
    return 0;
}

const unsigned char* asInput(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* asOutput(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

std::string getGameName(std::string_view bytes, bool cForm)
{
    std::string text;
    for (const char byte : bytes) {
        if (cForm)
            text += text.empty() ? "0x" : ",0x";
        text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return text;
}

std::optional<std::string> getHtb(std::string_view hex)
{
    if (hex.empty())
        return std::nullopt;
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(digitValue(hex[2 * i]) * 16 + digitValue(hex[2 * i + 1]));
    return bytes;
}

std::string encodeBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t length = 0;
    mbedtls_base64_encode(asOutput(text), text.size(), &length, asInput(bytes), bytes.size());
    text.resize(length);
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (mbedtls_base64_decode(asOutput(bytes), bytes.size(), &length, asInput(text), text.size()) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string md5(std::string_view bytes)
{
    constexpr std::size_t DIGEST_SIZE = 16;
    std::string digest(DIGEST_SIZE, '\0');
    mbedtls_md5_ret(asInput(bytes), bytes.size(), asOutput(digest));
    return digest;
}

std::string decodeData(std::string_view bytes)
{
    std::string result(bytes);
    scramble(result);
    return result;
}

std::optional<std::string> getFileData_Base64(const std::string& path)
{
    const std::string bytes = files::readIfPresent(path).value_or("");
    if (bytes.size() <= 2)
        return std::nullopt;
    return encodeBase64(bytes);
}

void saveFileData(std::string_view bytes, const std::string& path)
{
    if (!bytes.empty() && !path.empty() && files::write(path, bytes))
        log::debug(LOG_TAG, " saveFileData succeed {}", path);
}

} // namespace ZQ_Game::Tools
