#include "protocol/cipher/Huxaq.h"

#include "BuildSettings.h"

#include <mbedtls/aes.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t BLOCK_SIZE = 16;
constexpr unsigned KEY_BITS = 128;

using Block = std::array<unsigned char, BLOCK_SIZE>;

static_assert(settings::UPLOAD_KEY.size() == BLOCK_SIZE && settings::UPLOAD_IV.size() == BLOCK_SIZE &&
                  settings::DOWNLOAD_KEY.size() == BLOCK_SIZE && settings::DOWNLOAD_IV.size() == BLOCK_SIZE,
              "the save copy's keys and IVs are 16 characters each");

Block toBlock(std::string_view text)
{
    Block block{};
    std::copy(text.begin(), text.end(), block.begin());
    return block;
}

std::optional<std::string> runCbc(int mode, std::string_view input, Huxaq::Direction direction)
{
    const bool upload = direction == Huxaq::Direction::Upload;
    const Block key = toBlock(upload ? settings::UPLOAD_KEY : settings::DOWNLOAD_KEY);
    Block iv = toBlock(upload ? settings::UPLOAD_IV : settings::DOWNLOAD_IV);
    std::string output(input.size(), '\0');

    mbedtls_aes_context context;
    mbedtls_aes_init(&context);
    int error = mode == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc(&context, key.data(), KEY_BITS)
                                            : mbedtls_aes_setkey_dec(&context, key.data(), KEY_BITS);
    if (error == 0) {
        error = mbedtls_aes_crypt_cbc(&context, mode, input.size(), iv.data(),
                                      reinterpret_cast<const unsigned char*>(input.data()),
                                      reinterpret_cast<unsigned char*>(output.data()));
    }
    mbedtls_aes_free(&context);
    if (error != 0)
        return std::nullopt;
    return output;
}

} // namespace

std::string Huxaq::epksevp(std::string_view plain)
{
    const std::size_t padding = BLOCK_SIZE - plain.size() % BLOCK_SIZE;
    return std::string(plain).append(padding, static_cast<char>(padding));
}

std::optional<std::string> Huxaq::encipher(std::string_view plain, Direction direction)
{
    if (plain.empty())
        return std::nullopt;
    return runCbc(MBEDTLS_AES_ENCRYPT, epksevp(plain), direction);
}

std::optional<std::string> Huxaq::decipher(std::string_view bytes, Direction direction)
{
    if (bytes.empty())
        return std::nullopt;
    std::optional<std::string> plain = runCbc(MBEDTLS_AES_DECRYPT, bytes, direction);
    if (!plain)
        return std::nullopt;
    const std::size_t padding = static_cast<unsigned char>(plain->back());
    if (padding >= plain->size())
        return std::nullopt;
    plain->resize(plain->size() - padding);
    return plain;
}
