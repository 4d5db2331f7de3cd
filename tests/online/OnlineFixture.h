#pragma once

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/GameData.h"
#include "engine/io/Json.h"
#include "platform/services/HostChannel.h"
#include "tests/online/ScriptedServer.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace ZQ_Game {

/// A new player, the client, a scripted server and a host that takes every payment without answering it.
class OnlineTest : public testing::Test, private platform::HostChannel
{
protected:
    static constexpr std::int64_t USER_ID = 5'000'000'042;
    static constexpr const char* PASSWORD = "open-sesame";
    static constexpr const char* TOKEN = "first-token";
    /// Exact in binary, so that timers run out on a known frame.
    static constexpr float FRAME_SECONDS = 0.25f;

    OnlineTest();
    ~OnlineTest() override;

    static Ht2pHp& client() { return *Ht2pHp::getInstance(); }

    /// Runs frames, in each of which the replies to the one before arrive.
    static void run(float seconds);
    /// Long enough for a reply and the messages that it delays by a frame.
    static void settle() { run(2 * FRAME_SECONDS); }

    static proto::RegisterResponseProto registration();
    void queueLogin(const std::string& token = TOKEN);
    /// Gets the header, registers, switches the periodic upload off and forgets what was heard.
    void signUp();

    /// The parameters of the messages of that type so far.
    std::vector<int> heard(eMsgType type) const;

    TempDir directory;
    ScriptedServer server;
    Json device;
    std::vector<std::string> payments;
    int paymentAnswer = 0;
    std::vector<std::pair<eMsgType, int>> messages;
    /// Each analytics call with its arguments, as "name[arguments]".
    std::vector<std::string> analytics;

private:
    std::string askText(std::string_view message) override;
    std::int32_t askNumber(std::string_view message) override;

    RefPtr<Ref> m_listener;
};

} // namespace ZQ_Game
