/*
 * Carries the tests that play the whole game through the driver: starting it, stepping frames,
 * touching widgets, and reading back widgets, player data and the journal. A test sets its options
 * and data files first, then starts the game, which can happen once in a process. Lookups that
 * fail are recorded as test failures and return an empty value, so the test runs on. When the
 * fixture ends, faults that the game logged and the test did not allow fail the test as well.
 */
#include "tests/support/GameTest.h"

#include "Classes/Control/Context.h"
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "Classes/Model/GameData.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "tools/driver/Stage.h"

#include <sys/wait.h>
#include <unistd.h>

#include <set>

using namespace ZQ_Game;

namespace {

constexpr int LOGIN_FRAMES = 10;

// Belongs to the process and not to a fixture, so it also catches a second test in the same run.
bool hasStarted = false;

[[noreturn]] void abandon(std::string_view reason)
{
    ADD_FAILURE() << reason;
    // _Exit() writes out no buffers, so without this the reason could be lost.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

std::optional<driver::ShownWidget> requireWidget(std::string_view path)
{
    std::optional<driver::ShownWidget> shown = driver::findWidget(path);
    EXPECT_TRUE(shown) << path << " is not shown among " << testing::PrintToString(driver::layerNames());
    return shown;
}

} // namespace

// Found by the test library through the namespace of Json, so it has to be defined there for
// failures to print readable values.
void engine::PrintTo(const Json& json, std::ostream* stream)
{
    *stream << json.dump();
}

GameTest::GameTest()
{
    options.dataDirectory = directory.path();
}

GameTest::~GameTest()
{
    finish();
}

void GameTest::start()
{
    // exchange() returns the former value: false lets the first call through, true stops a second
    // one.
    if (std::exchange(hasStarted, true))
        abandon("the game starts once in a process: use ctest, --gtest_filter or earlierRun()");
    files::setResourceDirectory(PROGRAM_DIRECTORY);
    std::string error;
    m_driver = driver::Driver::start(options, error);
    if (!m_driver)
        abandon(error);
}

void GameTest::startInMenus()
{
    start();
    gameData().skipGuide();
    stepUntil([] { return BaseControl::running() != nullptr; });
    step();
    // The login screen does not come up in every run, so it is passed only if it is there.
    if (hasLayer("UI_Login")) {
        tap("UI_Login/C_Button_Start");
        stepUntil([this] { return !hasLayer("UI_Login"); });
    }
    // The server's first answer may open the sign-in calendar, which must not come over the test's screen.
    game().stepUntil([] { return Ht2pHp::getInstance()->isLoggedIn(); }, LOGIN_FRAMES);
    BaseControl::running()->removeChildByTag(TAG_UI_CHECKINS);
}

Json GameTest::earlierRun(const std::function<Json()>& play)
{
    // The child inherits the state of this process, so it could not start a game if one had been
    // started here. Its own start leaves the parent's flag untouched.
    if (hasStarted)
        abandon("earlierRun() must come before start()");
    const TempDir exchange;
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        exchange.write("result", play().dump());
        // Faults have to be reported before HasFailure() is read, or they would be missing from
        // the exit status.
        finish();
        // exit() destroys no local objects, so the exchange directory is left for the parent,
        // which has yet to read the result.
        std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Stays nonzero if waitpid() fails, so that counts as a failed run too.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the earlier run failed";
    return Json::parse(exchange.read("result")).value_or(Json());
}

void GameTest::stepUntil(const std::function<bool()>& isReached, int maxFrames)
{
    EXPECT_TRUE(game().stepUntil(isReached, maxFrames))
        << "still waiting after " << maxFrames << " frames, in " << state().dump();
}

void GameTest::tap(std::string_view path)
{
    // Half a second and two frames pass before the touch, 32 frames at a rate of 60. Tests that
    // count frames have to allow for this.
    step(Director::instance().getFramesPerSecond() / 2 + 2);
    tapNow(path);
}

void GameTest::drag(Vec2 from, Vec2 to, int frames)
{
    game().press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // The fraction reaches exactly 1 on the last frame, so the finger is released at the
        // target: with 10 frames it moves a tenth of the way each time.
        game().move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    game().release();
    step();
}

void GameTest::answerPayment(int result)
{
    run("java {}", Json::object({{"JniMsgId", static_cast<int>(JNI_MSG_PAY)}, {"Result", result}}).dump());
    // One frame for the host's message, and one for the result that it leads to.
    step(2);
}

std::int64_t GameTest::player(std::string_view field)
{
    const std::optional<std::int64_t> value = state()["player"][field].asInt64();
    EXPECT_TRUE(value) << "the player has no number " << field;
    return value.value_or(0);
}

std::vector<std::string> GameTest::layers() const
{
    return driver::layerNames();
}

bool GameTest::hasLayer(std::string_view className) const
{
    return driver::hasLayer(className);
}

bool GameTest::isShown(std::string_view path) const
{
    return driver::findWidget(path).has_value();
}

bool GameTest::isTappable(std::string_view path) const
{
    const std::optional<driver::ShownWidget> shown = driver::findWidget(path);
    return shown && shown->isTappable();
}

std::string GameTest::text(std::string_view path) const
{
    const std::optional<driver::ShownWidget> shown = requireWidget(path);
    return shown ? shown->widget->getText() : std::string();
}

std::string GameTest::image(std::string_view path) const
{
    const std::optional<driver::ShownWidget> shown = requireWidget(path);
    return shown ? shown->widget->getImageName() : std::string();
}

Vec2 GameTest::centre(std::string_view path) const
{
    const std::optional<driver::ShownWidget> shown = requireWidget(path);
    return shown ? shown->centre() : Vec2();
}

std::vector<Json> GameTest::journal(std::string_view kind)
{
    // take() empties the driver's journal, so its entries are gathered here first. Otherwise
    // asking for one kind would lose the others for later calls.
    for (Json& entry : game().getJournal().take())
        m_journal.push_back(std::move(entry));
    std::vector<Json> entries;
    std::copy_if(m_journal.begin(), m_journal.end(), std::back_inserter(entries),
                 [kind](const Json& entry) { return entry["kind"].stringOr() == kind; });
    return entries;
}

std::vector<int> GameTest::messages(int type)
{
    std::vector<int> params;
    for (const Json& entry : journal("message")) {
        if (entry["type"].intOr() == type)
            params.push_back(entry["param"].intOr());
    }
    return params;
}

std::vector<int> GameTest::tips()
{
    return messages(MSG_SHOW_TIP);
}

std::vector<std::string> GameTest::sounds()
{
    std::vector<std::string> files;
    for (const Json& entry : journal("sound"))
        files.push_back(entry["file"].stringOr());
    return files;
}

std::vector<Json> GameTest::sentToHost(int id)
{
    std::vector<Json> sent;
    for (const Json& entry : journal("java")) {
        if (entry["id"].intOr() == id)
            sent.push_back(Json::parse(entry["json"].stringOr()).value_or(Json()));
    }
    return sent;
}

void GameTest::clearJournal()
{
    step(0);
    // Both stores have to be emptied, or entries not yet gathered would turn up in the next
    // journal().
    game().getJournal().take();
    m_journal.clear();
}

driver::Driver& GameTest::game()
{
    if (!m_driver)
        abandon("the game has not been started");
    return *m_driver;
}

Json GameTest::runAccepted(std::string_view command)
{
    Json reply = tryRun(command);
    // A refused command fails the test without ending it, and the caller still gets the reply.
    EXPECT_TRUE(reply["ok"].boolOr())
        << command << ": " << reply["error"].stringOr() << ", among " << testing::PrintToString(layers());
    return reply;
}

void GameTest::finish()
{
    // Makes a second call harmless: the destructor calls this again after a test has finished by
    // itself.
    if (!m_driver)
        return;
    // A set, so that a fault logged on every frame is reported once.
    std::set<std::string> faults;
    for (const Json& entry : m_driver->getJournal().getFaults()) {
        const std::string fault = entry.dump();
        const auto covers = [&fault](const std::string& allowed) {
            // An allowed fault is any part of the entry's JSON text, so a short one may cover
            // several faults.
            return fault.find(allowed) != std::string::npos;
        };
        if (std::none_of(m_allowedFaults.begin(), m_allowedFaults.end(), covers))
            faults.insert(fault);
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << "the game logged " << fault;
    m_driver.reset();
}
