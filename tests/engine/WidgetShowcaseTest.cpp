/*
 * Draws one scene with the widget kinds, a rig and a particle fountain, saves it as a picture and
 * compares chosen pixels with the colours that the layout arithmetic predicts. The layout, the rig
 * and the fountain are JSON texts below, and the probes are worked out from their numbers, so a
 * moved or resized item needs its probes worked out again. The pictures are plain stripes, which
 * makes a wrong crop, flip or scale show up as a wrong colour.
 */
#include "engine/anim/Skeleton.h"
#include "engine/scene/ParticleEmitter.h"
#include "tests/engine/WidgetFixture.h"
#include "tests/support/FaultLog.h"
#include "tests/support/TempDir.h"

namespace engine {

namespace {

// The same colour as the panel's fill "#283246", so finding it means that nothing was drawn over
// the background there.
constexpr Color PAPER{40, 50, 70};
constexpr Color RED = Color::RED;
constexpr Color GREEN = Color::GREEN;
constexpr Color BLUE = Color::BLUE;

// Positions are the widgets' centres, except where an anchor says otherwise. The flag is 30 by 20
// with stripes 10 wide, and its uses differ in where the stripes fall. With insets of 10 the first
// image keeps a red border from x 25 to 35, where plain stretching would carry red on to 75.
// "contain" scales by 3 to 90 by 60 and leaves 30 free on both sides; "cover" scales by 4.5, so
// the green stripe, 45 wide, fills the whole box of 30.
constexpr const char* EVERY_KIND = R"(
    {"kind": "panel", "fill": "#283246", "anchor": [0, 0], "stretch": [1, 1]},
    {"kind": "image", "image": "flag", "position": [100, 470], "size": [150, 60], "insets": [10, 5, 10, 5]},
    {"kind": "image", "image": "flag", "position": [280, 470], "size": [150, 60], "flipX": true},
    {"kind": "image", "image": "flag", "position": [460, 470], "size": [150, 60], "fit": "contain"},
    {"kind": "image", "image": "flag", "position": [640, 470], "size": [30, 90], "fit": "cover"},
    {"kind": "button", "image": "blue", "position": [100, 370], "size": [150, 50], "text": "Normal", "outline": 2},
    {"kind": "button", "image": "blue", "pressed": "red", "sink": 4, "position": [280, 370], "size": [150, 50], "text": "Pressed"},
    {"kind": "button", "image": "blue", "position": [460, 370], "size": [150, 50], "text": "Shrunk"},
    {"kind": "button", "name": "Dim", "image": "blue", "position": [640, 370], "size": [150, 50],
     "text": "Not bright, and too long", "children": [{"kind": "image", "image": "red", "position": [150, 50]}]},
    {"kind": "bar", "image": "flag", "position": [100, 280], "size": [150, 20], "percent": 50},
    {"kind": "bar", "image": "flag", "position": [280, 280], "size": [150, 20], "percent": 50, "reverse": true},
    {"kind": "slider", "image": "blue", "bar": "red", "knob": "flag", "position": [460, 280], "size": [150, 10], "percent": 60},
    {"kind": "checkbox", "image": "blue", "mark": "red", "position": [600, 280], "size": [40, 40], "selected": true},
    {"kind": "digits", "image": "flag", "cell": [10, 20], "first": "1", "advance": 14, "text": "3921", "position": [700, 280], "anchor": [0, 0.5]},
    {"kind": "text", "position": [100, 170], "size": [150, 70], "align": "left", "fontSize": 30,
     "text": "Text wraps, and shrinks until it fits"},
    {"kind": "field", "position": [280, 200], "size": [150, 30], "placeholder": "Your name"},
    {"kind": "field", "name": "Secret", "position": [280, 150], "size": [150, 30], "text": "secret", "password": true},
    {"kind": "scroll", "fill": "#00ff00", "position": [460, 150], "size": [150, 100], "inner": [150, 300],
     "children": [{"kind": "image", "image": "red", "position": [75, 200], "size": [100, 100]}]})";

// The arm hangs on a bone 80 above the root and turns by 90 degrees in half a second, ending level
// and pointing right. Its picture is 20 by 80 and starts 10 behind the joint, so with the figure
// at (640, 80) it covers x 630 to 710 around y 160. The body reaches x 660, so the arm is seen
// both over it and over the background.
constexpr const char* FIGURE = R"({"size": [40, 120],
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 80}],
    "slots": [{"name": "body", "bone": "root", "displays": [{"frame": "blue", "y": 50, "scaleX": 2, "scaleY": 5}]},
              {"name": "arm", "bone": "arm", "additive": true, "displays": [{"frame": "red", "y": 30, "scaleY": 4}]}],
    "animations": [{"name": "Point", "duration": 0.5, "bones": {"arm": {"rotation": [[0, 0], [0.5, 90]]}}}]})";

constexpr const char* FOUNTAIN = R"({"count": 60, "speed": 260, "angleSpread": 15, "gravity": [0, -400],
    "startColor": "#ffff00", "endColor": "#ff0000", "endSize": 4, "additive": false})";

using WidgetShowcase = WidgetFixture;

} // namespace

// With TOBREL_PICTURES set to a directory, the picture is kept there.
TEST_F(WidgetShowcase, DrawsEveryKindARigAndParticles)
{
    const TempDir directory;
    const FaultLog faults;
    addPicture("red", {20, 20}, {RED});
    addPicture("blue", {20, 20}, {BLUE});
    addPicture("flag", {30, 20}, {RED, GREEN, BLUE});

    ui::Widget* root = show(EVERY_KIND);
    root->findByName("Dim")->setBright(false);
    // Neither touch is ended, so both buttons are still held when the picture is taken. The first
    // has a pressed picture; the second has none and shrinks and darkens instead.
    Input::instance().beginTouch(0, {280, 370});
    Input::instance().beginTouch(1, {460, 370});
    root->findByName<ui::TextField>("Secret")->beginEditing();

    Skeleton* figure = Skeleton::create(directory.write("Figure.json", FIGURE), "");
    figure->setPosition(640, 80);
    figure->setAnimation("Point", false);
    m_scene->addChild(figure);
    ParticleEmitter* fountain = ParticleEmitter::createFromFile(directory.write("Fountain.json", FOUNTAIN));
    fountain->setPosition(850, 80);
    m_scene->addChild(fountain);
    // 55 frames of 1/45 second are about 1.2 seconds: the arm's half second is over, and the
    // fountain has had time to fill up.
    step(55);

    ASSERT_TRUE(Director::instance().saveScreenshot(directory.path("widgets.png")));
    if (const char* kept = std::getenv("TOBREL_PICTURES"))
        Director::instance().saveScreenshot(std::string(kept) + "/widgets.png");
    const Image picture = Image::decode(directory.read("widgets.png")).value_or(Image());
    ASSERT_EQ(picture.height, 540);

    // Points count from the bottom left. Half of a bar 150 wide ends at its middle, x 100, and
    // green at 90 shows that the picture is cut off there, not squeezed. The slider's knob stands
    // at 385 + 0.6 * 150 = 475. In "3921" the 9 has no cell but still takes its advance of 14, so
    // the 1 starts at 700 + 3 * 14 = 742. The scroll view opens at the top of its content, which
    // puts the red item at y 50 to 150, cut off below 100.
    const struct
    {
        const char* what;
        int x, y;
        Color color;
    } probes[] = {
        {"nine-slice border", 29, 470, RED},
        {"nine-slice middle", 60, 470, GREEN},
        {"flipped", 220, 470, BLUE},
        {"beside contained", 400, 470, PAPER},
        {"contained", 425, 470, RED},
        {"covering", 628, 470, GREEN},
        {"pressed picture, which does not sink", 210, 393, RED},
        {"around shrunk button", 386, 370, PAPER},
        {"shrunk button", 395, 370, {0, 0, 220}},
        {"child of dim button", 720, 400, {140, 0, 0}},
        {"bar", 90, 280, GREEN},
        {"rest of bar", 110, 280, PAPER},
        {"reversed bar", 340, 280, BLUE},
        {"rest of reversed bar", 270, 280, PAPER},
        {"slider's bar", 400, 280, RED},
        {"slider's knob", 475, 288, GREEN},
        {"slider's track", 520, 280, BLUE},
        {"check mark", 600, 280, RED},
        {"third cell", 705, 280, BLUE},
        {"character without a cell", 719, 280, PAPER},
        {"first cell", 747, 280, RED},
        {"scrolled item", 460, 110, RED},
        {"clipped item", 460, 90, PAPER},
        {"additive arm over body", 650, 160, {255, 0, 255}},
        {"raised arm", 700, 160, {255, PAPER.g, PAPER.b}},
    };
    for (const auto& probe : probes) {
        // Image rows count from the top, so y 470 is read from row 69.
        const Color found = picture.at(probe.x, picture.height - 1 - probe.y);
        EXPECT_LE(std::abs(found.r - probe.color.r) + std::abs(found.g - probe.color.g) +
                      std::abs(found.b - probe.color.b),
                  6)
            << probe.what;
    }
    EXPECT_NE(picture.at(850, picture.height - 100), PAPER) << "particles";
    EXPECT_THAT(fountain->getParticleCount(), testing::AllOf(testing::Gt(50), testing::Le(60)));
    EXPECT_THAT(faults.missing, testing::IsEmpty());
}

} // namespace engine
