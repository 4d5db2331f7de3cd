/*
 * Answers the game's messages to its host on a desktop. A message arrives as JSON text in
 * askText(), goes first to the subclass through onMessage(), and is then answered at once from the
 * replacements in the options or from built-in values. askNumber() takes the same path and reads
 * the text as a number. What a person decides later does not come back through these return
 * values.
 */
#include "platform/desktop/DesktopHost.h"

#include "BuildSettings.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "engine/base/Clock.h"
#include "engine/base/ParseNumber.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"

#include <unistd.h>

#include <fstream>

namespace platform {
namespace {

using namespace engine;

constexpr int APP_VERSION = 1;

std::string kilobytesOf(long pages)
{
    // The page size is brought to kilobytes before multiplying: 1000 pages of 4096 bytes give
    // "4000".
    return std::to_string(pages * (sysconf(_SC_PAGESIZE) / 1024));
}

long residentPages()
{
    long mapped = 0;
    long resident = 0;
    // The second field of statm is the resident set in pages; the first is read only to get past
    // it. If the file cannot be opened, the result stays 0.
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident;
}

Json::Member member(std::string_view name, Json value)
{
    return {std::string(name), std::move(value)};
}

} // namespace

std::string DesktopHost::askText(std::string_view message)
{
    // Text that does not parse becomes a default Json, so the subclass still sees a message and an
    // answer is still looked up.
    const Json document = Json::parse(message).value_or(Json());
    onMessage(idOf(document), document);
    return answer(idOf(document));
}

std::int32_t DesktopHost::askNumber(std::string_view message)
{
    return static_cast<std::int32_t>(parseNumber<std::int64_t>(askText(message)).value_or(NO_ANSWER));
}

eJniMsgId DesktopHost::idOf(const Json& message)
{
    return static_cast<eJniMsgId>(message[ZQ_Game::JniMsg::ID_MEMBER].intOr());
}

void DesktopHost::notifyPaid(const Json& payment)
{
    http::Request request;
    request.method = http::Method::Post;
    request.url = payment["NotifyUrl"].stringOr();
    request.headers = {"Content-Type:text/plain"};
    // The provider's part is played with the payment's own CallbackInfo, sent as it stands.
    request.body = payment["CallbackInfo"].stringOr();
    if (request.url.empty())
        return;
    // Requests go out in order, so the server hears of this before the game asks after the order.
    http::send(std::move(request), [](const http::Response& response) {
        if (!response.succeeded)
            log::warning("host", "the server did not record the payment: {}", response.error);
    });
}

std::string DesktopHost::answer(eJniMsgId id) const
{
    // The test is for the key and not for the text, so an empty replacement also wins over the
    // built-in answer.
    if (const auto replaced = m_options.answers.find(id); replaced != m_options.answers.end())
        return replaced->second;

    switch (id) {
    case JNI_MSG_SOUND_SETTING: return R"({"result":0})";
    case JNI_MSG_STORAGE_DIR: return files::writablePath();
    case JNI_MSG_COMMON_HEADER: return Json::object({{"comHeader", describeDevice()}}).dump();
    case JNI_MSG_TOTAL_MEMORY: return kilobytesOf(sysconf(_SC_PHYS_PAGES));
    case JNI_MSG_USED_MEMORY: return kilobytesOf(residentPages());
    case JNI_MSG_AB_VALUE: return "255";
    // For JNI_MSG_PAY this is only the immediate return value. The outcome follows as a separate
    // message once the user has chosen; see WindowHost::askToPay().
    case JNI_MSG_PAY:
    case JNI_MSG_MORE_GAME_QUERY:
    case JNI_MSG_GIFT_DIRECT_PAY:
    case JNI_MSG_ABOUT_TAG:
    case JNI_MSG_WX_SUPPORTED:
    case JNI_MSG_SHOW_BUY_BUTTON:
    case JNI_MSG_TEST_VERSION: return "0";
    default: return {};
    }
}

// Nothing here identifies the machine. The texts are long enough to lift every request over the protocol's
// minimum of 100 bytes.
Json DesktopHost::describeDevice() const
{
    using namespace settings;
    // HEADER_IS_WX goes back through answer(), so replacing the answer to JNI_MSG_WX_SUPPORTED
    // with "1" also makes it true here. No member may ask for JNI_MSG_COMMON_HEADER in this way,
    // because that answer is built by this method and would recurse.
    return Json::object({
        member(HEADER_CHANNEL_ID, "tobrel-desktop"),
        member(HEADER_SERVICE_PHONE, ""),
        member(HEADER_PAY_USER_ID, ""),
        member(HEADER_OS_VERSION, "GNU/Linux"),
        member(HEADER_USER_AGENT, fmt::format("Tobrel/{} (desktop host; no telephony)", VERSION)),
        member(HEADER_WIDTH, fmt::format("{}", m_options.frameSize.width)),
        member(HEADER_HEIGHT, fmt::format("{}", m_options.frameSize.height)),
        member(HEADER_IMSI, Json::array()),
        member(HEADER_IMEI, Json::array()),
        member(HEADER_APP_ID, "tobrel"),
        member(HEADER_APP_VERSION, APP_VERSION),
        member(HEADER_RAM_SIZE, 0),
        member(HEADER_ROM_SIZE, 0),
        member(HEADER_SDCARD_SIZE, 0),
        member(HEADER_LAC, ""),
        member(HEADER_SMS_CENTER, ""),
        member(HEADER_IS_WIFI, true),
        member(HEADER_TIMESTAMP, clock::nowMilliseconds()),
        member(HEADER_APP_NAME, "Tobrel"),
        member(HEADER_IS_WX, answer(JNI_MSG_WX_SUPPORTED) == "1"),
        member(HEADER_IS_AP, false),
        member(HEADER_THIRD_PARTIES, Json::array()),
        member(HEADER_USER_NAME, "Player"),
    });
}

} // namespace platform
