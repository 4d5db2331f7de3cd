/*
 * Keeps secrets in the desktop's keyring through libsecret's blocking calls, each bounded by a
 * Deadline. load() and store() first ask isAvailable(), then address an item by the pair of
 * directory and name. To the caller a missing keyring, a timeout and a failed call look alike: no
 * value from load(), false from store().
 */
#include "platform/desktop/launcher/DesktopKeyring.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <libsecret/secret.h>

#include <filesystem>
#include <future>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto CONNECT_PATIENCE = 2s;
// A locked keyring asks the user for its password.
constexpr auto UNLOCK_PATIENCE = 60s;

/// Cancels a call that outlasts its patience.
class Deadline
{
public:
    // The watcher sleeps on the future. With a patience of 2 s, a call that returns after 0.1 s
    // wakes it early and nothing is cancelled; a call still blocked after 2 s is cancelled from
    // this second thread.
    explicit Deadline(std::chrono::seconds patience)
        : m_watcher([this, patience, done = m_done.get_future()] {
              if (done.wait_for(patience) == std::future_status::timeout)
                  g_cancellable_cancel(m_cancellable);
          })
    {}

    ~Deadline()
    {
        // The order matters: set_value() wakes the watcher, join() waits until it can no longer
        // touch m_cancellable, and only then is the reference given up.
        m_done.set_value();
        m_watcher.join();
        g_object_unref(m_cancellable);
    }

    GCancellable* get() const { return m_cancellable; }

private:
    // Members are initialised in this order. The thread uses the other two as soon as it starts,
    // so it must stay last.
    GCancellable* m_cancellable = g_cancellable_new();
    std::promise<void> m_done;
    std::thread m_watcher;
};

const SecretSchema* schema()
{
    // The attribute names must match those passed by load() and store(). Renaming the schema or an
    // attribute would leave secrets that are already stored unfound.
    static const SecretSchema* instance =
        secret_schema_new("org.tobrel.Credential", SECRET_SCHEMA_NONE, "directory",
                          SECRET_SCHEMA_ATTRIBUTE_STRING, "name", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return instance;
}

/// The same text however the directory was named.
std::string directoryKey()
{
    std::error_code ignored;
    // With /home/x as the working directory, `saves` and `/home/x/saves/../saves` give the same
    // key.
    return std::filesystem::weakly_canonical(engine::files::writablePath(), ignored);
}

/// Asking without a bus would start one, which outlives the game.
bool hasUserBus()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    // Without an address in the environment, the usual socket is looked for, such as
    // /run/user/1000/bus.
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored));
}

bool connect()
{
    // The temporary Deadline lives until the end of the full expression, so it covers the whole
    // call and is joined before the result is looked at.
    auto* service =
        secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, Deadline(CONNECT_PATIENCE).get(), nullptr);
    if (service)
        g_object_unref(service);
    return service != nullptr;
}

} // namespace

std::optional<std::string> DesktopKeyring::load(std::string_view name)
{
    if (!isAvailable())
        return std::nullopt;
    // The text belongs to libsecret and must go back through secret_password_free(), which wipes
    // it first. The caller gets a copy.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(schema(), Deadline(UNLOCK_PATIENCE).get(), nullptr, "directory",
                                    directoryKey().c_str(), "name", std::string(name).c_str(), nullptr),
        secret_password_free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

bool DesktopKeyring::store(std::string_view name, std::string_view secret)
{
    return isAvailable() &&
           secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Tobrel account",
                                      std::string(secret).c_str(), Deadline(UNLOCK_PATIENCE).get(), nullptr,
                                      "directory", directoryKey().c_str(), "name", std::string(name).c_str(),
                                      nullptr);
}

bool DesktopKeyring::isAvailable()
{
    // Empty means not tried yet. A failure is remembered as false, so an unresponsive keyring
    // costs its wait only once per object.
    if (!m_isAvailable) {
        m_isAvailable = hasUserBus() && connect();
        engine::log::debug("credentials", "the keyring {}", *m_isAvailable ? "answers" : "does not answer");
    }
    return *m_isAvailable;
}

} // namespace platform
