/*
 * Stores named secrets in the keyring or, failing that, in sealed files. store() tries the keyring
 * first, whereas load() tries the file first, and this opposite order puts the newest value in
 * front. storeInFile() gets or makes the key, draws a nonce and seals with Cipher; loadFromFile()
 * reverses this but never makes a key. Failures travel as nullopt or false, and load() turns them
 * into empty text.
 */
#include "platform/services/Credentials.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <mbedtls/chachapoly.h>
#include <sys/random.h>

// A secret's file holds a nonce, a tag and the ChaCha20-Poly1305 cipher text. The key is random and lies in a
// file of its own in the same directory, so that saves can move to another machine. Hence the cipher guards a
// secret's file that strays; other users are kept out by the files' permissions.
namespace platform::credentials {
namespace {

using namespace engine;

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;
// 28 bytes: the nonce takes bytes 0 to 11 and the tag 12 to 27. The cipher text is as long as the
// secret, so a 10-byte secret makes a 38-byte file.
constexpr std::size_t HEADER_SIZE = NONCE_SIZE + TAG_SIZE;

Keyring* currentKeyring = nullptr;

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

class Cipher
{
public:
    explicit Cipher(std::string key)
    {
        mbedtls_chachapoly_init(&m_context);
        mbedtls_chachapoly_setkey(&m_context, bytesOf(key));
    }
    Cipher(const Cipher&) = delete;
    Cipher& operator=(const Cipher&) = delete;
    ~Cipher() { mbedtls_chachapoly_free(&m_context); }

    // The nonce must be new for each call under the same key, since ChaCha20-Poly1305 loses its
    // protection when one repeats.
    std::string seal(std::string nonce, std::string secret)
    {
        std::string tag(TAG_SIZE, '\0');
        std::string text(secret.size(), '\0');
        mbedtls_chachapoly_encrypt_and_tag(&m_context, secret.size(), bytesOf(nonce), nullptr, 0,
                                           bytesOf(secret), bytesOf(text), bytesOf(tag));
        return nonce + tag + text;
    }

    std::optional<std::string> open(std::string sealed)
    {
        // Without this check the subtraction below would wrap around for a short file. Exactly 28
        // bytes can be valid and then give the empty secret.
        if (sealed.size() < HEADER_SIZE)
            return std::nullopt;
        std::string secret(sealed.size() - HEADER_SIZE, '\0');
        const unsigned char* nonce = bytesOf(sealed);
        // A tag that does not match also gives a non-zero result, so changed bytes or a different
        // key yield nullopt instead of garbled text.
        if (mbedtls_chachapoly_auth_decrypt(&m_context, secret.size(), nonce, nullptr, 0, nonce + NONCE_SIZE,
                                            nonce + HEADER_SIZE, bytesOf(secret)) != 0)
            return std::nullopt;
        return secret;
    }

private:
    mbedtls_chachapoly_context m_context;
};

std::optional<std::string> randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    // A short read counts as a failure, since the remaining bytes would stay zero.
    if (getrandom(bytes.data(), count, 0) != static_cast<ssize_t>(count))
        return std::nullopt;
    return bytes;
}

std::string secretPath(std::string_view name)
{
    return fmt::format("{}{}.secret", files::writablePath(), name);
}

std::string keyPath()
{
    return files::writablePath() + "Credentials.key";
}

std::optional<std::string> readKey()
{
    std::optional<std::string> key = files::readIfPresent(keyPath());
    // A key of another length counts as absent, and readOrMakeKey() then replaces it.
    return key && key->size() == KEY_SIZE ? key : std::nullopt;
}

std::optional<std::string> readOrMakeKey()
{
    if (std::optional<std::string> key = readKey())
        return key;
    std::optional<std::string> key = randomBytes(KEY_SIZE);
    // The key is given out only once it is written; a secret sealed with an unsaved key could not
    // be opened again.
    return key && files::write(keyPath(), *key, files::Access::OwnerOnly) ? key : std::nullopt;
}

std::optional<std::string> loadFromFile(std::string_view name)
{
    const std::optional<std::string> sealed = files::readIfPresent(secretPath(name));
    if (!sealed)
        return std::nullopt;
    const std::optional<std::string> key = readKey();
    std::optional<std::string> secret = key ? Cipher(*key).open(*sealed) : std::nullopt;
    if (!secret)
        log::warning("credentials", "{} is damaged, or its key is", secretPath(name));
    return secret;
}

bool storeInFile(std::string_view name, std::string_view secret)
{
    const std::optional<std::string> key = readOrMakeKey();
    const std::optional<std::string> nonce = randomBytes(NONCE_SIZE);
    return key && nonce &&
           files::write(secretPath(name), Cipher(*key).seal(*nonce, std::string(secret)),
                        files::Access::OwnerOnly);
}

} // namespace

void setKeyring(Keyring* keyring)
{
    currentKeyring = keyring;
}

std::string load(std::string_view name)
{
    // A file is always the newer of the two: storing in the keyring removes it.
    std::optional<std::string> secret = loadFromFile(name);
    if (!secret && currentKeyring)
        secret = currentKeyring->load(name);
    return secret.value_or("");
}

bool store(std::string_view name, std::string_view secret)
{
    if (!currentKeyring || !currentKeyring->store(name, secret))
        return storeInFile(name, secret);
    // A leftover file would hide the value that the keyring has just taken.
    files::remove(secretPath(name));
    return true;
}

} // namespace platform::credentials
