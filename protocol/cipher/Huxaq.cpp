/*
 * Enciphers and deciphers with AES-128 in CBC mode, using the key and IV settings of the given
 * direction. encipher() pads the text and decipher() strips the padding; both run through
 * runCbc(), where the direction picks the template instance. Empty input and cipher errors give
 * nullopt.
 */
#include "protocol/cipher/Huxaq.h"

#include "BuildSettings.h"
#include "protocol/cipher/StackKey.h"

#include <mbedtls/aes.h>

namespace {

constexpr std::size_t BLOCK_SIZE = 16;
constexpr unsigned KEY_BITS = 128;

// mbedtls gets bare pointers without a length, so a shorter constant would be read past its end.
static_assert(settings::UPLOAD_KEY.size() == BLOCK_SIZE && settings::UPLOAD_IV.size() == BLOCK_SIZE &&
                  settings::DOWNLOAD_KEY.size() == BLOCK_SIZE && settings::DOWNLOAD_IV.size() == BLOCK_SIZE,
              "the save copy's keys and IVs are 16 characters each");

template <const std::string_view& KEY, const std::string_view& IV>
std::optional<std::string> runCbc(int mode, std::string_view input)
{
    const StackKey<KEY> key;
    // Not const, because mbedtls writes the chaining value back into it. Each call makes its own,
    // so every message starts from the same IV.
    StackKey<IV> iv;
    std::string output(input.size(), '\0');

    mbedtls_aes_context context;
    mbedtls_aes_init(&context);
    int error = mode == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc(&context, key.data(), KEY_BITS)
                                            : mbedtls_aes_setkey_dec(&context, key.data(), KEY_BITS);
    if (error == 0) {
        // Input that is not a whole number of 16-byte blocks fails here.
        error = mbedtls_aes_crypt_cbc(&context, mode, input.size(), iv.data(),
                                      reinterpret_cast<const unsigned char*>(input.data()),
                                      reinterpret_cast<unsigned char*>(output.data()));
    }
    mbedtls_aes_free(&context);
    if (error != 0)
        return std::nullopt;
    return output;
}

std::optional<std::string> runCbc(int mode, std::string_view input, Huxaq::Direction direction)
{
    if (direction == Huxaq::Direction::Upload)
        return runCbc<settings::UPLOAD_KEY, settings::UPLOAD_IV>(mode, input);
    return runCbc<settings::DOWNLOAD_KEY, settings::DOWNLOAD_IV>(mode, input);
}

} // namespace

std::string Huxaq::epksevp(std::string_view plain)
{
    // Padding is added even to full blocks: 5 bytes get 11 bytes of value 11, and 16 bytes get 16
    // more of value 16.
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
    // Some text must remain, as encipher() takes no empty one: of 16 bytes, a last byte of 11
    // leaves 5, while 16 is refused.
    if (padding >= plain->size())
        return std::nullopt;
    plain->resize(plain->size() - padding);
    return plain;
}
