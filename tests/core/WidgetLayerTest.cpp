/*
 * Drives a screen through simulated taps, back key presses and clock steps, and checks how it
 * finds widgets, filters taps, closes, and runs popups and guides. SetUp loads the guide rows,
 * opens screen 1 and lets taps on three widgets append their names to one string. The tests read
 * that string, the top layer's tag, and the guide overlay that hangs under the control layer
 * rather than under the screen.
 */
#include "Classes/Core/BaseClass/View/GuideOverlay.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "tests/core/CoreFixture.h"

namespace ZQ_Game {
namespace {

struct WidgetLayer : CoreFixture
{
    void SetUp() override
    {
        // Row 3 belongs to scene 2, so screen 1 must refuse it while screen 2 may show it. Rows 1
        // and 5 differ in nothing but their ID, yet they are expected to block input differently.
        XMLReader::loadFromText<XmlInfo_Guidance>(R"(
            <Row ID="1" SenceID="1" FatherWidget="" Widget="A" Constraint="1"/>
            <Row ID="2" SenceID="1" FatherWidget="Right" Widget="0" Constraint="0"/>
            <Row ID="3" SenceID="2" FatherWidget="" Widget="B" Constraint="1"/>
            <Row ID="5" SenceID="1" FatherWidget="" Widget="A" Constraint="1"/>
            <Row ID="6" SenceID="1" FatherWidget="" Widget="Edge" Constraint="1"/>)");
        launchToMenus({1024, 768});
        screen = openScreen(1);
        // Names are appended, so the string shows order and number as well: "AB" means one tap on
        // A, then one on B, and a tap that was filtered out leaves no letter.
        for (const char* name : {"A", "B", "Inner"})
            screen->bindTouchEventListener(name, [this](Widget* sender) { taps += sender->getName(); });
    }

    void tapOn(std::string_view name) const { tap(screen->findWidget(name)); }
    static GuideOverlay* overlay() { return control().getChildByTag<GuideOverlay>(TAG_GUIDE_LAYER); }
    /// The finger lies on the copy of the target, above the copy's own children.
    static Node* finger()
    {
        Node* finger = nullptr;
        // Equal orders keep the earlier child, and a target without children gives null. An
        // overlay must exist when this is called.
        for (Node* child : overlay()->getTarget()->getChildren()) {
            if (!finger || child->getLocalZOrder() > finger->getLocalZOrder())
                finger = child;
        }
        return finger;
    }

    PlainScreen* screen = nullptr;
    std::string taps;
};

// Takes the place of the control layer as delegate and only records, so a close that is sent
// leaves the screen open and the same test can close it again.
struct EventLog : LayerDelegate
{
    virtual ~EventLog() = default;
    void onGameEvent(eGameEventType type, int param, Ref*) override { events.emplace_back(type, param); }

    std::vector<std::pair<eGameEventType, int>> events;
};

TEST_F(WidgetLayer, EveryFormOfLocatorFindsItsWidget)
{
    Widget* right = screen->findWidget("Right");
    const Widget* label = screen->findWidget(right, "Label");
    // The same label is reached by a path, by a list of names, and by a parent widget with a name;
    // text and numbers are both accepted.
    screen->setText("Right/Label", "path");
    EXPECT_EQ(label->getText(), "path");
    screen->setText({"Right", "Label"}, 0);
    EXPECT_EQ(label->getText(), "0");
    screen->setText(right, "Label", std::string("cell"));
    EXPECT_EQ(label->getText(), "cell");
    // Left has a Label of its own. It must still be empty, or the path's first part was ignored.
    EXPECT_EQ(screen->findWidget("Left/Label")->getText(), "");
    EXPECT_EQ(screen->getChildWidgetByName(right, "Left", ""), right);
}

TEST_F(WidgetLayer, AMissingWidgetOrOneOfTheWrongKindIsReportedAndLeftAlone)
{
    // The optional lookup reports nothing itself, which is why "Absent" is not in the list below.
    // The null parent is then reported under the child's name, and the search must not fall back
    // to the Label found from the root.
    screen->setText(screen->findOptionalWidget("Absent"), "Label", "x");
    screen->setText("A", "x");
    screen->setWidgetVisible({"Absent", "B"}, false);
    EXPECT_THAT(m_faults.missing, ElementsAre("Label", "A", "B"));
    EXPECT_EQ(screen->findWidget("Label")->getText(), "");
    EXPECT_TRUE(screen->findWidget("B")->isVisible());
}

TEST_F(WidgetLayer, TapsAreDebounced)
{
    tapOn("A");
    // The second tap comes 0.15 s after the first and is dropped, although it is on another
    // button. The third comes 0.21 s after the first and counts, though only 0.06 s after the
    // dropped one: a dropped tap does not start the wait again.
    clock::advance(0.15);
    tapOn("B");
    clock::advance(0.06);
    tapOn("B");
    EXPECT_EQ(taps, "AB");

    clock::advance(-3600);
    tapOn("A");
    EXPECT_EQ(taps, "ABA") << "a clock that was set back must not switch the taps off";
}

TEST_F(WidgetLayer, ANewLayerTakesNoTapsAtFirst)
{
    // From here tapOn looks in the new layer, because it searches whatever this field points to.
    screen = makeScreen(2);
    screen->bindTouchEventListener("A", [this] { taps += "new"; });
    control().pushSingletonLayer(screen);
    // A tap 0.49 s after the push is ignored and one at 0.51 s is taken, so the ignored one did
    // not start a debounce either.
    clock::advance(0.49);
    tapOn("A");
    EXPECT_EQ(taps, "");
    clock::advance(0.02);
    tapOn("A");
    EXPECT_EQ(taps, "new");
}

TEST_F(WidgetLayer, ATouchThatEndsOnAnotherButtonFiresNothing)
{
    Input::instance().beginTouch(0, screen->findWidget("A")->getWorldPosition());
    Input::instance().moveTouch(0, screen->findWidget("B")->getWorldPosition());
    Input::instance().endTouch(0);
    EXPECT_EQ(taps, "");
}

TEST_F(WidgetLayer, TheCloseButtonAndTheBackKeyCloseFirstAndThenSendTheCloseEvent)
{
    EventLog log;
    screen->setDelegate(&log);
    pressBack();
    // Taking the events out empties the log, so the next check sees only what follows.
    EXPECT_THAT(std::exchange(log.events, {}), ElementsAre(std::pair(EVENT_CLOSE_TOP, 0)));

    // Once a close event is bound, the back key sends it too, and in the same order as the button.
    screen->bindCloseEvent("A", EVENT_OPEN_HERO, 7);
    const auto closeThenEvent = ElementsAre(std::pair(EVENT_CLOSE_TOP, 0), std::pair(EVENT_OPEN_HERO, 7));
    tapOn("A");
    EXPECT_THAT(std::exchange(log.events, {}), closeThenEvent);
    pressBack();
    EXPECT_THAT(log.events, closeThenEvent);
    // The log is a local of this body, so the screen must not be left pointing at it.
    screen->setDelegate(&control());
}

TEST_F(WidgetLayer, APopupHoldsAllInputUntilItIsInPlaceOrGone)
{
    for (const ePopupDialogType type : {POPUP_SCALE, POPUP_JUMP}) {
        PlainScreen* popup = makeScreen(2);
        // Read before the animation is set up, since that may move the root away from its resting
        // place.
        const Vec2 place = popup->getRootWidget()->getPosition();
        popup->popupWithAnim(type);
        control().pushSingletonLayer(popup);
        // Both inputs arrive while the popup is still moving. Had the back key worked, the tag
        // checked after the wait would no longer be 2.
        tapOn("A");
        pressBack();
        wait(0.5f);
        ASSERT_EQ(control().getTopLayerTag(), 2);
        EXPECT_FLOAT_EQ(popup->getRootWidget()->getScale(), 1);
        EXPECT_NEAR(popup->getRootWidget()->getPositionY(), place.y, 0.01);
        pressBack();
        ASSERT_EQ(control().getTopLayerTag(), 1);
    }
    PlainScreen* cutShort = openScreen(2);
    cutShort->popupWithAnim(POPUP_SCALE);
    // Closing in the middle of the animation has to release the input, or the tap on B would be
    // lost. The final "B" also shows that both earlier taps on A were dropped.
    cutShort->closeSelf();
    tapOn("B");
    EXPECT_EQ(taps, "B");
}

TEST_F(WidgetLayer, TheEndOfAnAnimationMayRemoveTheLayer)
{
    const WeakRef<PlainScreen> layer = screen;
    // The callback destroys the very layer that plays the animation. Afterwards the raw pointer is
    // stale, so only the weak reference may be asked, and the input lock must be released without
    // the layer.
    screen->playActionByNameWithTouchDisable("Animation0", [this] { screen->removeFromParent(); });
    EXPECT_TRUE(Input::instance().isLocked());
    wait(0.6f);
    EXPECT_FALSE(layer);
    EXPECT_FALSE(Input::instance().isLocked());
}

TEST_F(WidgetLayer, TheSharedBackgroundClosesTheScreen)
{
    m_resources.write("BackGround.json", R"({"root": {"kind": "panel", "size": [960, 540], "children": [
        {"kind": "image", "name": "Image_360"},
        {"kind": "button", "name": "Button_9", "size": [40, 40], "dock": [1, 1], "position": [-20, -20]}]}})");
    screen->addGeneralBackGround();
    const Rect visible = Director::instance().getVisibleRect();
    // Button_9 is docked to the top right corner and moved in by 20 each way, so the touch is
    // aimed from the edges of the visible area.
    Input::instance().beginTouch(0, {visible.maxX() - 20, visible.maxY() - 20});
    Input::instance().endTouch(0);
    EXPECT_EQ(control().getTopLayerTag(), 0);
}

TEST_F(WidgetLayer, ACompulsoryGuideLetsOnlyItsTargetBeTapped)
{
    screen->startGuide(1);
    EXPECT_TRUE(gameData().getIntoGuide());
    // No time passes between these taps. A gets through only because the blocked ones never
    // counted for the debounce.
    tapOn("B");
    tapOn("Inner"); // beyond the base resolution's area
    pressBack();
    tapOn("A");
    EXPECT_EQ(taps, "A");
    EXPECT_NE(overlay(), nullptr);

    screen->removeButtonGuide();
    pressBack();
    EXPECT_EQ(control().getTopLayerTag(), 0);
}

TEST_F(WidgetLayer, AnOptionalGuideCoversItsTargetExactlyAndEndsAtAnyTouch)
{
    gameData().setIntoStory(true);
    auto* story = Node::create();
    story->setTag(TAG_NEW_PLAYER);
    control().pushSingletonLayer(story);
    screen->setShowGuidance(2);
    // Row 2 names Right and 0, and the copy must lie over the widget called Inner, at the same
    // place and width.
    const Rect copy = overlay()->getTarget()->getWorldBoundingBox();
    const Rect original = screen->findWidget("Inner")->getWorldBoundingBox();
    EXPECT_LT(copy.origin.distanceTo(original.origin), 0.01);
    EXPECT_FLOAT_EQ(copy.size.width, original.size.width);

    // One tap does two things: it reaches B under the overlay and ends the guide, which clears the
    // story flag and removes the story's node.
    tapOn("B");
    EXPECT_EQ(taps, "B");
    EXPECT_EQ(timesHeard(MSG_END_GUIDE), 1);
    EXPECT_FALSE(gameData().getIntoStory());
    EXPECT_EQ(control().getChildByTag(TAG_NEW_PLAYER), nullptr);
}

TEST_F(WidgetLayer, TheFingerComesFromTheLeftOnlyWhereItsHandWouldLeaveTheScreen)
{
    screen->setShowGuidance(1);
    EXPECT_GT(finger()->getScaleX(), 0);
    screen->setShowGuidance(6);
    EXPECT_LT(finger()->getScaleX(), 0);
    // The screen area need not start at zero, so its origin is added to its width.
    const float rightEdge = gameData().getScreenOrigin().x + gameData().getScreenSize().width;
    EXPECT_LT(finger()->getWorldPosition().x, rightEdge) << "the fingertip stays on its target";
}

TEST_F(WidgetLayer, TheSoldierGuideBlocksNothingWithoutItsStory)
{
    // Row 5 is marked as a constraint like row 1, but no story has been started here, so a tap
    // beside the target still goes through.
    screen->setShowGuidance(5);
    ASSERT_NE(overlay(), nullptr);
    tapOn("B");
    EXPECT_EQ(taps, "B");
}

TEST_F(WidgetLayer, ANewGuideReplacesTheOldOneAndGivesItsLayerTheBackKeyAgain)
{
    screen->setShowGuidance(3);
    screen->setShowGuidance(99);
    EXPECT_EQ(overlay(), nullptr) << "one is another layer's, and the other has no row";

    screen->setShowGuidance(1);
    PlainScreen* upper = openScreen(2);
    // This layer ignored the back key before its guide began. Ending the guide must restore that
    // setting, not simply clear it.
    upper->setIsIngnoreKeyBack(true);
    upper->setShowGuidance(3);
    EXPECT_FALSE(screen->getIsIngnoreKeyBack());
    // The lower screen removes a guide that the upper one started: there is one overlay for all
    // layers.
    screen->removeButtonGuide();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(upper->getIsIngnoreKeyBack());
}

TEST_F(WidgetLayer, AGuideNeverActsForALayerThatHasGone)
{
    screen->setShowGuidance(1);
    screen->removeFromParent();
    step();
    // The overlay outlives a layer that was merely removed from its parent, so its target can
    // still be tapped and must not call into the lost layer. closeSelf, below, takes the overlay
    // along.
    tap(overlay()->getTarget());
    EXPECT_EQ(taps, "");

    PlainScreen* other = openScreen(2);
    other->setShowGuidance(3);
    other->closeSelf();
    EXPECT_EQ(overlay(), nullptr);
}

} // namespace
} // namespace ZQ_Game
