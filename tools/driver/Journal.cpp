/*
 * Gathers what the game does into one list of JSON entries by observing its message bus, audio,
 * analytics, HTTP and fault log. Entries from the thread that made the journal are appended at
 * once; those from other threads wait in a second list behind a mutex until that thread collects
 * them. Faults are also copied to a list that taking the journal leaves alone.
 */
#include "tools/driver/Journal.h"

#include "Classes/Core/Utils/MsgHelper.h"
#include "engine/audio/Audio.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/ParseNumber.h"
#include "engine/net/Http.h"
#include "platform/services/Analytics.h"

#include <algorithm>

namespace driver {

using namespace engine;

// The Ref carries no data; it only identifies this journal as an observer on the bus.
Journal::Journal() : m_busObserver(make<Ref>())
{
    NotificationCenter::instance().addObserver(m_busObserver, ZQ_Game::GAME_MESSAGE_KEY, [this](Ref* object) {
        // Objects on the bus that are not MsgData are passed over.
        if (const auto* message = dynamic_cast<ZQ_Game::MsgData*>(object))
            record(Json::object({{"kind", "message"},
                                 {"type", static_cast<int>(message->getType())},
                                 {"param", message->getParam()}}));
    });
    audio::setObserver([this](std::string_view file) {
        record(Json::object({{"kind", "sound"}, {"file", file}}));
    });
    platform::setAnalyticsObserver([this](std::string_view call, const Json& arguments) {
        record(Json::object({{"kind", "analytics"}, {"call", call}, {"args", arguments}}));
    });
    http::setObserver([this](const http::Request& request) {
        // A tag that is not a number is recorded as action 0.
        const int action = parseNumber<int>(request.tag).value_or(0);
        record(Json::object({{"kind", "http"}, {"url", request.url}, {"action", action}}));
    });
    log::setFaultObserver([this](log::Fault fault, std::string_view text) {
        record(fault == log::Fault::Missing ? Json::object({{"kind", "missing"}, {"name", text}})
                                            : Json::object({{"kind", "assert"}, {"text", text}}));
    });
}

// These callbacks capture this, so they are cleared before the members they write to are gone.
Journal::~Journal()
{
    log::setFaultObserver(nullptr);
    http::setObserver(nullptr);
    platform::setAnalyticsObserver(nullptr);
    audio::setObserver(nullptr);
}

void Journal::record(Json entry)
{
    // Needs no lock, because the main list is touched only from this thread.
    if (std::this_thread::get_id() == m_mainThread) {
        append(std::move(entry));
        return;
    }
    // Whether the sound worker merges an effect that is queued twice in a frame depends on its speed.
    const std::lock_guard lock(m_mutex);
    // Only entries equal in every member are merged, and only until the next collection. Two
    // different sounds both stay.
    if (std::find(m_fromOtherThreads.begin(), m_fromOtherThreads.end(), entry) == m_fromOtherThreads.end())
        m_fromOtherThreads.push_back(std::move(entry));
}

void Journal::collectFromOtherThreads()
{
    const std::lock_guard lock(m_mutex);
    for (Json& entry : m_fromOtherThreads)
        append(std::move(entry));
    // Moving out of the entries leaves their shells in the vector, and these would be appended
    // again next time.
    m_fromOtherThreads.clear();
}

std::vector<Json> Journal::take()
{
    return std::exchange(m_entries, {});
}

void Journal::append(Json entry)
{
    const std::string kind = entry["kind"].stringOr();
    // Copied before the move below, which leaves entry without its content.
    if (kind == "assert" || kind == "missing")
        m_faults.push_back(entry);
    m_entries.push_back(std::move(entry));
}

} // namespace driver
