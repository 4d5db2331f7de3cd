/*
 * Computes the checksums of requests: checksumOf() joins body and token, md5Of() hashes them, and
 * toHex() spells out the digest.
 */
#include "protocol/cipher/Checksum.h"

#include <mbedtls/md.h>

namespace proto {

std::string toHex(std::string_view bytes)
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // Bytes are read as unsigned, since a negative char would spoil the index. 0x4f is 79, which
    // gives 4 and 15, hence "4f".
    for (const unsigned char byte : bytes) {
        text += DIGITS[byte / 16];
        text += DIGITS[byte % 16];
    }
    return text;
}

std::string md5Of(std::string_view bytes)
{
    const mbedtls_md_info_t* md5 = mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
    std::string digest(mbedtls_md_get_size(md5), '\0');
    mbedtls_md(md5, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
               reinterpret_cast<unsigned char*>(digest.data()));
    return toHex(digest);
}

std::string checksumOf(std::string_view body, std::string_view token)
{
    return md5Of(std::string(body).append(token));
}

} // namespace proto
