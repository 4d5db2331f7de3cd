#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "Classes/Model/GuideIds.h"
#include "tests/support/GameTest.h"
#include "tools/driver/autoplay/ScriptedPlayer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

using namespace ZQ_Game;
using testing::IsEmpty;

namespace {

constexpr std::int64_t WHOLE_GUIDE = GUIDE_MASK_21 * 2 - 1;
constexpr int CHAPTERS = 4;
constexpr int STAGES_PER_CHAPTER = 15;
constexpr int FIRST_BOSS = 1001;
/// The guide's last lesson points at the endless mode after this stage.
constexpr int LAST_GUIDED_STAGE = 21;
/// More than the guide has steps: every life of the game below passes one.
constexpr int MAX_LIVES = 40;

class CampaignTest : public GameTest
{
protected:
    /// Plays to that goal, which must be reached.
    Json autoplay(std::string_view goal)
    {
        Json reply = tryRun(fmt::format("autoplay {}", goal));
        EXPECT_TRUE(reply["ok"].boolOr()) << "autoplay " << goal << ": " << reply.dump();
        std::cout << "autoplay " << goal << ": " << reply.dump() << std::endl;
        return reply;
    }

    /// The guide to its end: its last step sends the player into the endless mode.
    void finishGuide()
    {
        autoplay(std::to_string(LAST_GUIDED_STAGE));
        autoplay("endless");
        EXPECT_EQ(player("guide"), WHOLE_GUIDE);
    }

    void expectNothingPaid() { EXPECT_THAT(sentToHost(JNI_MSG_PAY), IsEmpty()); }

    /// Between the lives of a game.
    const TempDir exchange;
};

class SeededCampaignTest : public CampaignTest, public testing::WithParamInterface<int>
{};

TEST_P(SeededCampaignTest, PlaysEveryChapterEachLevelOfTheBountyAndTheEndlessModeWithoutPaying)
{
    options.seed = GetParam();
    start();
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
        autoplay(std::to_string(chapter * STAGES_PER_CHAPTER));
        autoplay(std::to_string(FIRST_BOSS + chapter - 1));
        if (HasFailure())
            return;
    }
    EXPECT_EQ(player("guide"), WHOLE_GUIDE);
    EXPECT_GT(player("stage"), CHAPTERS * STAGES_PER_CHAPTER);
    autoplay("3001");
    // The later levels open long after the campaign: the player gets there by playing stages again.
    autoplay("3002");
    autoplay("3003");
    autoplay("endless");
    expectNothingPaid();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededCampaignTest, testing::Values(1, 2, 3));

TEST_F(CampaignTest, FinishesTheGuideInTheSecondVariant)
{
    options.answers[JNI_MSG_AB_VALUE] = "0";
    start();
    finishGuide();
    expectNothingPaid();
}

TEST_F(CampaignTest, FinishesTheGuideWithoutAServer)
{
    options.server = driver::Options::NO_SERVER;
    start();
    finishGuide();
}

/// Each life of the game plays until the guide takes a step, and is killed there. The next one starts on the
/// same directory and must find every step that the last one found when it started.
TEST_F(CampaignTest, FinishesTheGuideWhenKilledAtEveryStep)
{
    std::int64_t loaded = 0;
    bool finished = false;
    for (int life = 1; life <= MAX_LIVES && !finished; ++life) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            start();
            game().step();
            const std::int64_t found = player("guide");
            exchange.write("loaded", std::to_string(found));
            if ((found & loaded) != loaded)
                std::_Exit(EXIT_FAILURE);
            if (found == WHOLE_GUIDE)
                std::_Exit(EXIT_SUCCESS);
            driver::autoplay::ScriptedPlayer scripted(game(), {.stage = LAST_GUIDED_STAGE + 1});
            while (scripted.takeTurn() == driver::autoplay::ScriptedPlayer::Turn::PLAYING &&
                   player("guide") == found) {
            }
            std::raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        loaded = std::stoll(exchange.read("loaded"));
        finished = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        ASSERT_TRUE(finished || WIFSIGNALED(status))
            << "life " << life << " lost steps of the guide: " << loaded;
    }
    EXPECT_EQ(loaded, WHOLE_GUIDE);
}

} // namespace
