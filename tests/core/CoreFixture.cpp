/*
 * Runs the game inside a test on temporary directories, a scripted clock and a host channel that
 * the fixture itself implements. The constructor installs these hooks and writes the smallest
 * resources a launch needs; a test may add or overwrite files before it launches. From then on
 * step() moves the clock and the Director together, and the other waiting helpers build on it.
 * Messages, host requests and analytics calls collect in the m_ records, which launchToMenus()
 * empties so that a test sees only what it caused itself.
 */
#include "tests/core/CoreFixture.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameApplication.h"
#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Image.h"
#include "platform/services/Analytics.h"

namespace ZQ_Game {
namespace {

// The name "Label" occurs under both "Left" and "Right", so it is unique only within its panel.
constexpr const char* PLAIN_LAYOUT =
    R"({"root": {"kind": "panel", "size": [960, 540], "touch": true, "children": [
    {"kind": "button", "name": "A", "position": [-200, 100], "dock": [0.5, 0.5], "size": [80, 40]},
    {"kind": "button", "name": "B", "position": [200, 100], "dock": [0.5, 0.5], "size": [80, 40]},
    {"kind": "button", "name": "Edge", "position": [-30, 0], "dock": [1, 0.5], "size": [40, 40]},
    {"kind": "panel", "name": "Left", "position": [200, 100], "size": [100, 50],
     "children": [{"kind": "text", "name": "Label"}]},
    {"kind": "panel", "name": "Right", "position": [700, 100], "size": [100, 50], "scale": [2, 2], "children": [
        {"kind": "text", "name": "Label", "visible": false},
        {"kind": "button", "name": "Inner", "position": [30, 20], "size": [20, 20]}]}]},
    "actions": {"Animation0": {"tracks": [{"target": "A", "property": "x", "keys": [[0, 0], [0.5, 10]]}]}}})";

} // namespace

CoreFixture::CoreFixture()
{
    files::setResourceDirectory(m_resources.path());
    files::setWritablePath(m_saves.path());
    clock::script(1'800'000'000);
    platform::host::setChannel(this);
    platform::setAnalyticsObserver([this](std::string_view call, const Json& arguments) {
        m_analytics.push_back(std::string(call) + arguments.dump());
    });
    // With an empty list there is no server to contact.
    Ht2pHp::setServerAddresses({});
    NotificationCenter::instance().addObserver(m_listener, GAME_MESSAGE_KEY, [this](Ref* object) {
        m_heard.push_back(static_cast<MsgData*>(object)->getType());
    });

    m_resources.write("Plain.json", PLAIN_LAYOUT);
    m_resources.write("Start.csb", R"({"root": {"kind": "panel"}})");
    // Every armature from writeArmature() refers to this sheet, so it has to exist before one is
    // loaded.
    writeSheet("Rig", {"Rig.png"});
    writeArmature("Anim_Logo", 0.5f);
    writeArmature("Anim_Guidance", 1, {"Animation1"});
    XMLReader::loadFromText<XmlInfo_GameConfig>(R"(<Row ID="1" Food="100" FoodRecover="5"/>)");
    XMLReader::loadFromText<XmlInfo_Charge_Offline>(R"(<Row ID="2001" Price="6" ItemID="1" Content="500"/>)");
}

CoreFixture::~CoreFixture()
{
    // Lets queued sounds finish before the engine is taken down.
    SoundHelper::getInstance()->waitForWorker();
    Director::instance().shutdown();
    // The observer and the channel both point to this object and must be gone before it is. They
    // are removed after the shutdown, so that calls made during it still find them.
    platform::setAnalyticsObserver(nullptr);
    platform::host::setChannel(nullptr);
}

void CoreFixture::launch(Size frame)
{
    Director::instance().setFrameSize(frame);
    // A failed ASSERT leaves only this function; the caller goes on with the failure recorded.
    ASSERT_TRUE(Director::instance().launch(std::make_unique<GameApplication>()));
}

void CoreFixture::launchToMenus(Size frame)
{
    launch(frame);
    // control() dereferences running(), so it may be used only once this condition holds.
    stepUntil([] { return BaseControl::running() != nullptr; });
    // MSG_MAIN_READY arrives within these two frames. Without them it would land in the records
    // after they were cleared.
    step(2);
    m_heard.clear();
    m_sentToHost.clear();
    m_analytics.clear();
    m_faults.missing.clear();
    m_faults.assertions.clear();
}

void CoreFixture::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Read again for each frame because the game changes its rate on the way, for instance
        // from 45 frames a second while loading to 30 in the menus.
        const float dt = Director::instance().getFrameInterval();
        clock::advance(dt);
        Director::instance().step(dt);
    }
}

void CoreFixture::wait(float seconds)
{
    // Rounds up, so at least the given time passes: 0.25 seconds at 30 frames a second are 7.5
    // frames and become 8.
    step(static_cast<int>(std::ceil(seconds / Director::instance().getFrameInterval())));
}

int CoreFixture::stepUntil(const std::function<bool()>& isReached)
{
    int frames = 0;
    // The condition is tested before the first step, so one that already holds costs 0 frames. It
    // is evaluated once more below and must therefore have no side effects.
    for (; !isReached() && frames < 1000; ++frames)
        step();
    EXPECT_TRUE(isReached());
    return frames;
}

void CoreFixture::tap(const Widget* widget)
{
    // The world box takes the scale and place of the parents into account. Both halves of the tap
    // fall between two frames.
    Input::instance().beginTouch(0, widget->getWorldBoundingBox().center());
    Input::instance().endTouch(0);
}

void CoreFixture::pressBack()
{
    Input::instance().sendKey(Key::Back);
}

PlainScreen* CoreFixture::makeScreen(int tag)
{
    // The screen gets the control but is not shown; a caller has to push it or add it to the wait
    // list.
    auto* screen = makeInitialised<PlainScreen>(&control(), "Plain", NO_PARAM);
    screen->setTag(tag);
    return screen;
}

PlainScreen* CoreFixture::openScreen(int tag)
{
    PlainScreen* screen = makeScreen(tag);
    // The push is refused if the tag is already on the stack, and the returned screen is then not
    // the one on show.
    control().pushSingletonLayer(screen);
    wait(0.6f);
    return screen;
}

void CoreFixture::writeArmature(const std::string& name, float seconds,
                                const std::vector<std::string>& animations)
{
    // The name alone decides about looping: "Wait" loops, while any other animation ends after the
    // given seconds.
    Json list = Json::array();
    for (const std::string& animation : animations)
        list.push(Json::object(
            {{"name", animation}, {"duration", double(seconds)}, {"loop", animation == "Wait"}}));
    const Json rig = Json::object({{"name", name},
                                   {"sheet", "Rig.plist"},
                                   {"size", Json::array({40, 60})},
                                   {"bones", Json::array({Json::object({{"name", "root"}})})},
                                   {"animations", list}});
    m_resources.write(name + ".ExportJson", rig.dump());
}

void CoreFixture::writeSheet(const std::string& name, const std::vector<std::string>& frames)
{
    std::string entries;
    // All frames cover the same 20 by 32 pixels of one white picture and differ only by name. The
    // names go into the XML unescaped, so they must not contain characters such as & or <.
    for (const std::string& frame : frames) {
        entries += "<key>" + frame +
                   "</key><dict><key>frame</key><string>{{0,0},{20,32}}</string>"
                   "<key>sourceSize</key><string>{20,32}</string></dict>";
    }
    m_resources.write(name + ".plist",
                      "<plist><dict><key>frames</key><dict>" + entries +
                          "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + name +
                          ".png</string></dict></dict></plist>");
    Image(20, 32, Color::WHITE).savePng(m_resources.path(name + ".png"));
}

std::string CoreFixture::askText(std::string_view message)
{
    // Asked only for its side effect of recording the message; the text reply is always empty.
    askNumber(message);
    return {};
}

std::int32_t CoreFixture::askNumber(std::string_view message)
{
    // A message that does not parse falls back to an empty Json and is recorded under the default
    // of intOr().
    const int id = Json::parse(message).value_or(Json())["JniMsgId"].intOr();
    m_sentToHost.push_back(id);
    // An id that the test has not set is answered with 0.
    return m_hostNumbers[id];
}

} // namespace ZQ_Game
