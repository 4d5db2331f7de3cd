/*
 * Builds widget trees from layout JSON and checks where widgets stand, how they are found and how
 * animations run. The fixture puts the given widgets under a root of 960 × 540, and a docked
 * widget stands at its dock times the parent's size plus its position. Animations advance by
 * counted steps, 45 of them to one unit of key time.
 */
#include "tests/engine/WidgetFixture.h"
#include "tests/support/FaultLog.h"
#include "tests/support/TempDir.h"

namespace engine::ui {

namespace {

using Layouts = WidgetFixture;

constexpr const char* STAR = R"({"kind": "panel", "name": "Star", "dock": [1, 0], "position": [-60, 0]})";
// The x keys are offsets from the docked place, so a slide ends at offset 0 wherever the dock puts
// the star. The visible track stays off until its key at half time.
constexpr const char* ACTIONS = R"({
    "Slide": {"tracks": [{"target": "Star", "property": "x", "keys": [[0, -90], [1, 0]]},
                         {"target": "Star", "property": "visible", "keys": [[0, 0], [0.5, 1]]}]},
    "Spin": {"loop": true, "tracks": [{"target": "Star", "property": "rotation", "keys": [[0, 0], [1, 45]]}]}})";

} // namespace

TEST_F(Layouts, DockedAndStretchedWidgetsFollowTheRoot)
{
    Widget* root =
        show(R"({"kind": "panel", "name": "Top", "dock": [0, 1], "anchor": [0, 1], "stretch": [1, 0],
        "size": [-20, 50], "children": [{"kind": "button", "name": "Close", "dock": [1, 0.5], "position": [-30, 0]}]})");
    Widget* close = root->findByName("Close");
    // Top is 960 - 20 = 940 wide and hangs from the root's upper edge, so Close stands at 940 - 30
    // = 910 and 540 - 25 = 515.
    EXPECT_EQ(close->getWorldPosition(), Vec2(910, 515));

    root->setContentSize({1280, 720});
    EXPECT_EQ(root->findByName("Top")->getContentSize(), Size(1260, 50));
    EXPECT_EQ(close->getWorldPosition(), Vec2(1230, 695));
}

TEST_F(Layouts, AWidgetFollowsItsContentUntilItHasASize)
{
    addPicture("small", {10, 10}, {Color::RED});
    addPicture("large", {40, 20}, {Color::RED});
    Widget* root = show(R"({"kind": "image", "name": "Free", "image": "small", "children": [
            {"kind": "panel", "name": "Badge", "dock": [1, 1]}]},
        {"kind": "image", "name": "Sized", "image": "small", "size": [10, 10]},
        {"kind": "digits", "name": "Count", "image": "large", "cell": [4, 20], "advance": 3},
        {"kind": "text", "name": "Note", "size": [80, 0], "text": "one"})");

    root->findByName<Picture>("Free")->setImage("large");
    root->findByName<Picture>("Sized")->setImage("large");
    root->findByName<Digits>("Count")->setNumber(120);
    EXPECT_EQ(root->findByName("Badge")->getPosition(), Vec2(40, 20));
    EXPECT_EQ(root->findByName("Sized")->getContentSize(), Size(10, 10));
    // The three digits take two advances and one full cell: 3 + 3 + 4 = 10.
    EXPECT_EQ(root->findByName("Count")->getContentSize(), Size(10, 20));

    auto* note = root->findByName<Text>("Note");
    const float line = note->getContentSize().height;
    // The note's width of 80 is given and its height of 0 is left to the text, so more words wrap
    // and make it taller.
    note->setText("one two three four five");
    EXPECT_EQ(note->getContentSize().width, 80);
    EXPECT_GT(note->getContentSize().height, 1.5f * line);
}

TEST_F(Layouts, ASearchFindsTheNearestAndAPathTheOneMeant)
{
    Widget* root = show(R"({"kind": "panel", "name": "Dialog", "children": [
            {"kind": "panel", "children": [{"kind": "button", "name": "Close", "tag": 2}]}]},
        {"kind": "button", "name": "Close", "tag": 1})");
    // The search goes level by level, so the shallower button wins though the other stands earlier
    // in the text. A path may skip levels: an unnamed panel lies between Dialog and its Close.
    EXPECT_EQ(root->findByName("Close")->getTag(), 1);
    EXPECT_EQ(root->findByPath("Dialog/Close")->getTag(), 2);
    EXPECT_EQ(root->findByPath("Close/Close"), nullptr);
    EXPECT_EQ(root->findByName<Text>("Close"), nullptr);
}

TEST_F(Layouts, ABadFileGivesNullAndOneLogLine)
{
    const TempDir directory;
    std::vector<std::string> files{directory.path("Absent.json")};
    // The last two cases hold a sound root with one bad child or track, which is enough to refuse
    // the whole file.
    for (
        const char* text :
        {"", "[]", "{}", R"({"root": 3})", R"({"root": {"kind": "panel", "children": [{"kind": "x"}]}})",
         R"({"root": {"kind": "panel"}, "actions": {"A": {"tracks": [{"property": "x", "keys": [[1, 0], [0, 0]]}]}}})"})
        files.push_back(directory.write(std::to_string(files.size()) + ".json", text));

    const FaultLog faults;
    for (const std::string& file : files)
        EXPECT_EQ(loadLayout(file), nullptr) << file;
    EXPECT_EQ(faults.missing, files);
}

TEST_F(Layouts, AFileIsReadOnceAndBuiltAnewEachTime)
{
    const TempDir directory;
    const std::string file = directory.write("Screen.csb", R"({"root": {"kind": "text", "text": "Hello"}})");
    const Widget* first = loadLayout(file);
    // Were the file read again, this text would make the second load fail.
    directory.write("Screen.csb", "spoilt");
    const Widget* second = loadLayout(file);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getText(), "Hello");
}

TEST_F(Layouts, AnAnimationMovesFromTheDockedPlaceAndEndsOnTime)
{
    Widget* root = show(STAR, ACTIONS);
    root->setContentSize({1000, 540});
    Widget* star = root->findByName("Star");
    int ends = 0;
    root->getAnimator().play("Slide", [&] { ++ends; });
    // The docked place is now 1000 - 60 = 940, and the first key applies at once, before a step:
    // 940 - 90 = 850.
    EXPECT_EQ(star->getPositionX(), 850);

    // 15 of 45 steps cover a third of the 90 points: 850 + 30 = 880. Half time falls between steps
    // 22 and 23, so the star is still hidden.
    step(15);
    EXPECT_NEAR(star->getPositionX(), 880, 0.01);
    EXPECT_FALSE(star->isVisible());
    // Brings the count to 44; the next step is the 45th and ends the animation.
    step(29);
    EXPECT_EQ(ends, 0);
    step();
    EXPECT_EQ(ends, 1);
    step(50);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(star->getPositionX(), 940);
    EXPECT_TRUE(star->isVisible());
}

TEST_F(Layouts, StoppedAnimationsStandStillAndCanBePlayedAgain)
{
    Widget* root = show(STAR, ACTIONS);
    Animator& animator = root->getAnimator();
    animator.play("Spin");
    step(50);
    animator.play("Slide", [] { ADD_FAILURE(); });
    animator.stopAll();
    step(50);
    // The loop takes 45 steps, so 50 leave it 5 steps in, at 5 degrees. Stopping holds it there
    // and drops the callback of Slide.
    EXPECT_NEAR(root->findByName("Star")->getRotation(), 5, 0.01);

    const WeakRef<Widget> watched = root;
    // The first end starts a second run from inside its own callback. That run ends at step 90 and
    // removes the widget whose animator is making the call.
    animator.play("Slide", [&] { animator.play("Slide", [root] { root->removeFromParent(); }); });
    step(89);
    EXPECT_NE(watched.get(), nullptr);
    step();
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Layouts, AMissingAnimationIsLoggedAndStillEnds)
{
    const FaultLog faults;
    bool ended = false;
    show(STAR)->getAnimator().play("Absent", [&] { ended = true; });
    EXPECT_FALSE(ended);
    // With nothing to play, the end is still put off to the next step, so the callback does not
    // run inside play.
    step();
    EXPECT_TRUE(ended);
    EXPECT_THAT(faults.missing, testing::ElementsAre("Absent"));
}

} // namespace engine::ui
