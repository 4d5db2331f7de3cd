#include "Classes/Core/Utils/HttpHelper/PendingOrders.h"
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "engine/net/Http.h"
#include "tests/online/DeadServer.h"
#include "tests/online/OnlineFixture.h"

#include <chrono>
#include <set>
#include <thread>

namespace ZQ_Game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t ORDER_ID = 0x2'0000'0007;

/// A logged-in player whose server goes down, and the game's frames going on in real time.
struct ServerDownTest : OnlineTest
{
    ServerDownTest()
    {
        http::setObserver([this](const http::Request& request) { sent.insert(std::stoi(request.tag)); });
    }
    ~ServerDownTest() override { http::setObserver(nullptr); }

    /// Everything that the player and the timers send while logged in: an upload, the super skill's
    /// diamonds, an order, polls for a paid one, a sign-in, an exchange code and another login.
    void sendEverything()
    {
        client().setWaitUploadCD(FRAME_SECONDS);
        gameData().setCurSuperSkill(20);
        client().doConsumeDiamond(
            0, 5, false, [this](eHttpErrorCode result) { results.push_back(result); }, true);
        client().doPay(GAME_CHARGE_THIRD, CHARGE_GIFT_GOLD);
        client().doOrderQuery(ORDER_ID, CHARGE_GIFT_GOLD);
        client().doCheckIn();
        client().doExchangeCode("1234567890");
    }

    /// Runs frames as the game does, for that much real time, without waiting for any reply. Gives the
    /// longest frame.
    static std::chrono::steady_clock::duration runInRealTime(std::chrono::milliseconds duration)
    {
        using Clock = std::chrono::steady_clock;
        Clock::duration longest{};
        for (const auto end = Clock::now() + duration; Clock::now() < end;) {
            const auto start = Clock::now();
            http::deliverReplies();
            MsgHelper::getInstance()->logic();
            client().logic(FRAME_SECONDS);
            drainAutoreleasePool();
            longest = std::max(longest, Clock::now() - start);
            std::this_thread::sleep_for(16ms);
        }
        return longest;
    }

    std::set<int> sent;
    std::vector<eHttpErrorCode> results;
};

const std::set<int> SENT_BY_A_PLAYER{proto::CHARGE_ASY,  proto::ORDER_SYN, proto::BUY,
                                     proto::ROLE_2_FILE, proto::CHECK_IN,  proto::EXCHANGE_CODE};

TEST_F(ServerDownTest, AServerThatHangsHoldsNoFrameAndNoPlayer)
{
    signUp();
    const DeadServer hanging = DeadServer::hanging();
    Ht2pHp::setServerAddresses({hanging.url()});
    sendEverything();
    EXPECT_LT(runInRealTime(1500ms), SLOWEST_FRAME);

    EXPECT_TRUE(std::includes(sent.begin(), sent.end(), SENT_BY_A_PLAYER.begin(), SENT_BY_A_PLAYER.end()));
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(payments, IsEmpty());
    EXPECT_FALSE(KDJH::getInstance()->getIsCharging());
    EXPECT_THAT(PendingOrders().getOpenIds(), ElementsAre(ORDER_ID));
}

TEST_F(ServerDownTest, AServerThatIsNotThereFailsEachRequestAtOnce)
{
    signUp();
    const DeadServer absent = DeadServer::absent();
    Ht2pHp::setServerAddresses({absent.url()});
    sendEverything();
    EXPECT_LT(runInRealTime(1500ms), SLOWEST_FRAME);
    client().reLogin();
    EXPECT_LT(runInRealTime(500ms), SLOWEST_FRAME);

    std::set<int> expected = SENT_BY_A_PLAYER;
    expected.insert(proto::LOGIN);
    EXPECT_TRUE(std::includes(sent.begin(), sent.end(), expected.begin(), expected.end()));
    EXPECT_THAT(results, ElementsAre(HTTP_ERROR_FAILED));
    EXPECT_THAT(payments, IsEmpty());
    EXPECT_FALSE(client().isLoggedIn());
    // It is asked about again once the server is back.
    EXPECT_THAT(PendingOrders().getOpenIds(), ElementsAre(ORDER_ID));
    EXPECT_EQ(gameData().getCurSuperSkill(), 20);
}

} // namespace
} // namespace ZQ_Game
