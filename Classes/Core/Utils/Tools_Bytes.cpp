#include "Classes/Core/Utils/Scrambler.h"
#include "Classes/Core/Prelude.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/io/Files.h"

#include <mbedtls/base64.h>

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
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t length = 0;
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &length,
                          reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    text.resize(length);
    return text;
}

void saveFileData(std::string_view bytes, const std::string& path)
{
    if (!bytes.empty() && !path.empty() && files::write(path, bytes))
        log::debug(LOG_TAG, " saveFileData succeed {}", path);
}

} // namespace ZQ_Game::Tools
