#include "server/Secrets.h"

#include "protocol/cipher/Checksum.h"

#include <mbedtls/entropy.h>
#include <mbedtls/md.h>

#include <array>

namespace server {

std::optional<std::string> randomText(std::size_t length)
{
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Bytes from here on would favour the start of the alphabet.
    constexpr std::size_t UNBIASED_LIMIT = 256 / ALPHABET.size() * ALPHABET.size();

    mbedtls_entropy_context entropy;
    mbedtls_entropy_init(&entropy);
    std::string text;
    std::array<unsigned char, 32> bytes{};
    while (text.size() < length && mbedtls_entropy_func(&entropy, bytes.data(), bytes.size()) == 0) {
        for (const unsigned char byte : bytes) {
            if (byte < UNBIASED_LIMIT && text.size() < length)
                text += ALPHABET[byte % ALPHABET.size()];
        }
    }
    mbedtls_entropy_free(&entropy);
    if (text.size() < length)
        return std::nullopt;
    return text;
}

std::string hashOf(std::string_view secret)
{
    const mbedtls_md_info_t* sha256 = mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
    std::string digest(mbedtls_md_get_size(sha256), '\0');
    mbedtls_md(sha256, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
               reinterpret_cast<unsigned char*>(digest.data()));
    return proto::toHex(digest);
}

std::string signatureOf(std::string_view key, std::string_view message)
{
    const mbedtls_md_info_t* sha256 = mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
    std::string digest(mbedtls_md_get_size(sha256), '\0');
    mbedtls_md_hmac(sha256, reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                    reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                    reinterpret_cast<unsigned char*>(digest.data()));
    return proto::toHex(digest);
}

bool equalSecrets(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    unsigned difference = 0;
    for (std::size_t i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left[i] ^ right[i]);
    return difference == 0;
}

} // namespace server
