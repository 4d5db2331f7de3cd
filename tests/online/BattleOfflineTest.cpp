#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "engine/scene/Director.h"
#include "tests/battle/BattleFixture.h"
#include "tests/online/DeadServer.h"

#include <chrono>

namespace ZQ_Game {
namespace {

constexpr int MEASURED_FRAMES = 300;

/// A whole battle, revive included, with the game's server down from the start.
struct BattleOfflineTest : BattleFixture
{
    void playWith(const DeadServer& server)
    {
        options.server = server.url();
        prepare();
        EXPECT_FALSE(Ht2pHp::getInstance()->isLoggedIn());
        const std::int64_t gold = player("gold");
        enter(6);
        EXPECT_LT(longestFrame(), SLOWEST_FRAME);
        fellHero();
        tap("C_Panel_FH/C_Button_Sure");
        answerPayment();
        fightUntil([] { return battle().isOver(); });
        awaitSettlement();
        leave("C_Button_Close");
        EXPECT_EQ(player("gold") - gold, STAGE_GOLD);
    }

    /// Runs frames as the game's own loop does, which never waits for a reply, unlike the driver.
    static std::chrono::steady_clock::duration longestFrame()
    {
        using Clock = std::chrono::steady_clock;
        Director& director = Director::instance();
        Clock::duration longest{};
        for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
            const auto start = Clock::now();
            director.step(director.getFrameInterval());
            longest = std::max(longest, Clock::now() - start);
        }
        return longest;
    }
};

TEST_F(BattleOfflineTest, ABattlePlaysWhileTheServerHangs)
{
    playWith(DeadServer::hanging());
}

TEST_F(BattleOfflineTest, ABattlePlaysWithoutAServer)
{
    playWith(DeadServer::absent());
}

} // namespace
} // namespace ZQ_Game
