/*
 * Drives a real window with synthetic mouse and key input and checks what comes out at the other
 * end. Scene listeners and the host's receiver both write to one list of effects, and each entry
 * noted there also sets off the next scripted move. The last effect finds no move left and ends
 * the game, which lets the frame loop return. Other tests skip the script and either schedule
 * their own callback or look at a dialog without running the loop.
 */
#include "platform/desktop/launcher/WindowHost.h"

#include "engine/base/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/io/Files.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "platform/desktop/launcher/FrameLoop.h"
#include "platform/desktop/launcher/QuestionDialog.h"
#include "tests/launcher/VirtualDisplay.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace engine;
using namespace platform;
using testing::ElementsAre;

/// A real window whose scene notes its input, under the launcher's frame loop and host.
class WindowHostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The questions are drawn with the game's kit, as in the game.
        files::setResourceDirectory(CONTENT_DIRECTORY);
        ASSERT_TRUE(files::mountArchive("QN.mp3"));
        for (const char* path : {"res/UI", "res/UI/Common", "res/Font"})
            files::addSearchPath(path);

        std::string error;
        // The display member has set DISPLAY by now, so the window opens on the test's own X
        // server.
        director.setWindow(Window::open({"Test", {1280, 720}}, error));
        ASSERT_TRUE(director.getWindow()) << error;
        director.setDesignResolution({960, 540});
        // No window manager runs on this server to hand out the focus, and without focus the keys
        // that xdotool sends would not reach the window.
        ASSERT_TRUE(VirtualDisplay::act("search --sync --onlyvisible --name '^Test$' windowfocus --sync"));

        TouchListener listener;
        listener.onEnded = [this](const Touch& touch) {
            note(fmt::format("touch {:.0f} {:.0f}", touch.location.x, touch.location.y));
        };
        auto* scene = make<Scene>();
        scene->setTouchListener(listener);
        scene->setKeyListener([this](Key) { note("back"); });
        director.pushScene(scene);
        // A step of no length runs with the scene pushed before a test asks the director for its
        // running scene.
        director.step(0);
        host::setReceiver([this](std::string_view message) { note(std::string(message)); });
    }

    void TearDown() override
    {
        // The receiver holds this fixture's pointer, so it must go before the fixture does.
        host::setReceiver(nullptr);
        director.shutdown();
    }

    /// Each move is made in the frame after the one before it has had an effect. Then the game ends.
    void play(std::deque<std::pair<std::string, std::string>> messagesAndActions)
    {
        // The first move has no effect before it to set it off, so it is posted here by hand. An
        // effect that never comes leaves the loop without a next move.
        m_moves = std::move(messagesAndActions);
        makeNextMove();
        runAll();
    }

    /// Until the game ends.
    void runAll() { runFrames(*director.getWindow(), m_host); }

    /// As the window system reports it. Any thread may send it.
    static void sendWindowEvent(SDL_WindowEventID change)
    {
        // The braces zero the fields that are not set below, so no stray values reach the event
        // queue.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
    }

    VirtualDisplay display;
    Director& director = Director::instance();
    std::vector<std::string> effects;

private:
    void note(std::string effect)
    {
        effects.push_back(std::move(effect));
        makeNextMove();
    }

    void makeNextMove()
    {
        // Posted rather than done at once, because note() is called from within touch, key and
        // receiver callbacks, which should finish before new input is made.
        Scheduler::instance().post([this] {
            if (m_moves.empty())
                return director.end();
            // The message goes first, so that a question it raises is already with the host when
            // the input arrives.
            m_host.askText(m_moves.front().first);
            EXPECT_TRUE(VirtualDisplay::act(m_moves.front().second));
            // Both lines above read the front entry, so it is dropped only after them.
            m_moves.pop_front();
        });
    }

    WindowHost m_host{{}};
    std::deque<std::pair<std::string, std::string>> m_moves;
};

// The window is 1280 by 720 and the design 960 by 540, a factor of 0.75, and the design's y runs
// upwards: a click at 320, 180 lands at 240, 540 - 135 = 405. In the first payment the click at
// 10, 10 must leave no touch, since the question covers the scene. Message 8023 is answered by
// 8024 and 8020 by 8021, while a payment is answered under its own number.
TEST_F(WindowHostTest, ClicksAndKeysReachTheGameOrTheQuestionOverIt)
{
    const std::string pay = R"({"Price":600,"ProductName":"Gold","NotifyUrl":"","JniMsgId":8032})";
    const std::string exit = R"({"JniMsgId":8023})";
    play({
        {"", "mousemove 320 180 click 1"},
        {"", "key Escape"},
        {pay, "mousemove 10 10 click 1 mousemove 813 474 click 1"},
        {pay, "mousemove 466 474 click 1"},
        {exit, "key Escape"},
        {exit, "key Return"},
        {R"({"JniMsgId":8020})", "key Return"},
        {"", "key Escape"},
    });
    EXPECT_THAT(effects, ElementsAre("touch 240 405", "back", R"({"Result":1,"JniMsgId":8032})",
                                     R"({"Result":0,"JniMsgId":8032})", R"({"Result":false,"JniMsgId":8024})",
                                     R"({"Result":true,"JniMsgId":8024})",
                                     R"({"Result":0,"Code":"sandbox-desktop","JniMsgId":8021})", "back"));
}

TEST_F(WindowHostTest, AMinimisedGameIsInTheBackgroundAndThatTimeIsNoFrameTime)
{
    constexpr auto AWAY = std::chrono::milliseconds(600);
    std::vector<std::pair<float, bool>> frames; // the frame time, and whether it ran in the background
    std::thread restorer;
    director.getRunningScene()->schedule("watch", 0, [&](float dt) {
        frames.emplace_back(dt, director.isInBackground());
        if (frames.size() == 3) {
            sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            // The restoring event comes from a thread of its own, as the scene's callback cannot
            // be relied on to run while the game is minimised.
            restorer = std::thread([AWAY] {
                std::this_thread::sleep_for(AWAY);
                sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
            });
        } else if (frames.size() == 6) {
            director.end();
        }
    });
    const auto start = std::chrono::steady_clock::now();
    runAll();
    // A std::thread that is destroyed while still joinable ends the program, so this comes before
    // any check that can leave the test.
    restorer.join();

    EXPECT_GE(std::chrono::steady_clock::now() - start, AWAY);
    // An ASSERT, because the lines below index the list.
    ASSERT_EQ(frames.size(), 6U);
    EXPECT_TRUE(frames[3].second) << "the first frame after minimising";
    EXPECT_FALSE(frames[4].second);
    EXPECT_LT(frames[4].first, 0.1f);
}

TEST_F(WindowHostTest, AQuestionIsAWindowOfTheGamesKit)
{
    const RefPtr<QuestionDialog> dialog =
        make<QuestionDialog>(Question{"Leave Tobrel?", "Your progress is saved.", "Leave", "Stay", {}});
    ui::Widget* window = nullptr;
    for (Node* child : dialog->getChildren()) {
        // A child may be a plain node, which has no findByName(); the cast gives null for those
        // and skips them.
        if (auto* widget = dynamic_cast<ui::Widget*>(child))
            window = widget->findByName("Image_Window");
    }
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getImageName(), "Kit_Frame.png");
    EXPECT_EQ(window->findByName("C_Label_Title")->getText(), "Leave Tobrel?");
    EXPECT_EQ(window->findByName("C_Button_Yes")->getText(), "Leave");
    EXPECT_EQ(window->findByName("C_Button_No")->getText(), "Stay");
}

} // namespace
