/*
 * Tests how widgets answer touches, keys and text by feeding them to the shared input and looking
 * at what the handlers recorded. Layouts come from JSON through the fixture, and a tap is a begin
 * and an end by finger 0, so a handler runs twice for it. The records are strings with a letter
 * for each phase, which checks order and number at once.
 */
#include "tests/engine/WidgetFixture.h"

namespace engine::ui {

namespace {

constexpr Vec2 ON{100, 100};
constexpr Vec2 OFF{400, 400};
// Centred on ON and covering x 60 to 140 and y 80 to 120, so OFF lies well outside it.
constexpr const char* BUTTON = R"({"kind": "button", "name": "B", "position": [100, 100], "size": [80, 40]})";

class Widgets : public WidgetFixture
{
protected:
    Input& m_input = Input::instance();
    std::string m_record;
};

} // namespace

TEST_F(Widgets, APressEndsOnlyWhereItBegan)
{
    Widget* button = show(BUTTON)->findByName("B");
    recordTouches(button, m_record);

    m_input.beginTouch(0, ON);
    m_input.moveTouch(0, OFF);
    EXPECT_FALSE(button->isPressed());
    m_input.moveTouch(0, ON);
    EXPECT_TRUE(button->isPressed());
    m_input.endTouch(0);
    EXPECT_FALSE(button->isPressed());

    // Released outside, the press ends in C and not in E, so a handler that acts on Ended does
    // nothing.
    m_input.beginTouch(0, ON);
    m_input.moveTouch(0, OFF);
    m_input.endTouch(0);
    EXPECT_EQ(m_record, "BMMEBMC");
}

TEST_F(Widgets, HiddenAndDisabledOnesLetTouchesThrough)
{
    Widget* below = show(BUTTON)->findByName("B");
    // Shown later at the same place, so it is asked first. Its root covers the screen but lets
    // touches pass, as panels do unless "touch" is set.
    Widget* above = show(BUTTON)->findByName("B");
    std::string belowRecord;
    recordTouches(below, belowRecord);
    recordTouches(above, m_record);

    tap(ON);
    EXPECT_EQ(belowRecord, "");
    above->setSwallowTouches(false);
    tap(ON);
    above->setTouchEnabled(false);
    tap(ON);
    above->setTouchEnabled(true);
    // The parent is hidden and not the button itself: a widget under a hidden ancestor takes no
    // touches either.
    above->getParent()->setVisible(false);
    tap(ON);

    EXPECT_EQ(m_record, "BEBE");
    EXPECT_EQ(belowRecord, "BEBEBE");
}

TEST_F(Widgets, DisablingDuringAPressCancelsIt)
{
    Widget* button = show(BUTTON)->findByName("B");
    recordTouches(button, m_record);
    m_input.beginTouch(0, ON);
    // The cancel is sent at once, and the finger's later release adds nothing to the record.
    button->setTouchEnabled(false);
    m_input.endTouch(0);
    EXPECT_EQ(m_record, "BC");
}

TEST_F(Widgets, EachFollowsOneFingerOfSeveral)
{
    Widget* held = show(BUTTON)->findByName("B");
    Widget* other = show(BUTTON)->findByName("B");
    other->setPosition(OFF);
    std::string otherRecord;
    recordTouches(held, m_record);
    recordTouches(other, otherRecord);

    m_input.beginTouch(1, ON);
    tap(OFF);
    // Finger 0 lands on a button that finger 1 holds. It neither starts a second press nor ends
    // the first.
    tap(ON);
    EXPECT_TRUE(held->isPressed());
    m_input.endTouch(1);

    EXPECT_EQ(m_record, "BE");
    EXPECT_EQ(otherRecord, "BE");
}

TEST_F(Widgets, AHandlerMayReplaceItselfAndRemoveItsWidget)
{
    const WeakRef<Widget> button = show(BUTTON)->findByName("B");
    step();
    // Clearing the handler from within itself would destroy `word` while it is still needed, so
    // the widget must keep the running handler alive until it returns. The text is 100 characters
    // long so that it lies on the heap, where a read after destruction is likely to be noticed.
    button->setTouchHandler([this, word = std::string(100, 'x')](Widget* sender, TouchPhase) {
        sender->setTouchHandler(nullptr);
        sender->getParent()->removeFromParent();
        m_record = word;
    });
    tap(ON);
    EXPECT_EQ(m_record.size(), 100u);
    EXPECT_EQ(button.get(), nullptr);
}

TEST_F(Widgets, ACloneKeepsItsChildrenAndAnswersTaps)
{
    addPicture("icon", {20, 10}, {Color::RED});
    Widget* original =
        show(R"({"kind": "panel", "name": "Cell", "size": [80, 40], "touch": true, "children": [
        {"kind": "scroll", "size": [50, 50], "touch": false, "children": [{"kind": "image", "name": "Icon", "image": "icon"}]},
        {"kind": "text", "name": "Title", "text": "Old", "tag": 5}]})")
            ->findByName("Cell");
    std::vector<Widget*> senders;
    original->setTouchHandler([&](Widget* sender, TouchPhase) { senders.push_back(sender); });

    Widget* copy = original->clone();
    copy->setPosition(OFF);
    m_scene->addChild(copy);
    copy->findByName<Text>("Title")->setText("Something longer");
    tap(OFF);

    // The copied handler is called with the copy as sender, once for Began and once for Ended.
    EXPECT_THAT(senders, testing::ElementsAre(copy, copy));
    EXPECT_EQ(copy->findByName("Icon")->getImageName(), "icon");
    EXPECT_EQ(copy->findByName("Icon")->getContentSize(), Size(20, 10));
    EXPECT_EQ(original->findByTag(5)->getText(), "Old");
    EXPECT_GT(copy->findByTag(5)->getContentSize().width, original->findByTag(5)->getContentSize().width);
}

TEST_F(Widgets, ACheckBoxAndASliderChangeBeforeTheHandlerLooks)
{
    addPicture("knob", {10, 10}, {Color::RED});
    Widget* root = show(R"({"kind": "checkbox", "name": "Box", "position": [100, 100], "size": [20, 20]},
        {"kind": "slider", "name": "Knob", "position": [400, 400], "size": [200, 20], "knob": "knob"},
        {"kind": "slider", "name": "Plain", "position": [400, 200], "size": [200, 20], "percent": 10})");
    auto* box = root->findByName<CheckBox>("Box");
    box->setTouchHandler([&](Widget*, TouchPhase) { m_record += box->isSelected() ? '1' : '0'; });
    tap(ON);
    tap(ON);
    // The box changes on Ended, before its handler runs: the first tap reads 0 then 1, the second
    // 1 then 0.
    EXPECT_EQ(m_record, "0110");

    // The slider spans x 300 to 500, so 450 is 150 / 200, or 75 percent. The one without a knob
    // ignores the tap and stays at 10.
    tap({450, 400});
    tap({450, 200});
    EXPECT_FLOAT_EQ(root->findByName<Slider>("Knob")->getPercent(), 75);
    auto* plain = root->findByName<Slider>("Plain");
    EXPECT_EQ(plain->getPercent(), 10);
    // Comparisons with NaN are false, so clamping alone could let it through; it must come out as
    // 0.
    plain->setPercent(NAN);
    EXPECT_EQ(plain->getPercent(), 0);
    plain->setPercent(INFINITY);
    EXPECT_EQ(plain->getPercent(), 100);
}

TEST_F(Widgets, AnEditBoxCountsCharactersAndReportsTheFinalText)
{
    struct Delegate : EditBoxDelegate
    {
        void editBoxReturn(EditBox* box) override { results.push_back(box->getText()); }
        std::vector<std::string> results;
    } delegate;
    show(BUTTON);
    EditBox* box = EditBox::create({200, 40}, "");
    box->setPosition(OFF);
    box->setMaxLength(4);
    box->setDelegate(&delegate);
    m_scene->addChild(box);

    m_input.sendText("unheard");
    tap(OFF);
    // The line break is dropped, and the limit of 4 counts characters, not bytes: the four that
    // are kept take 9 bytes in UTF-8. Backspace likewise removes a whole character.
    m_input.sendText("a\n勇者éxyz");
    EXPECT_EQ(box->getText(), "a勇者é");
    m_input.sendKey(Key::Backspace);
    m_input.sendKey(Key::Return);
    EXPECT_FALSE(box->isEditing());

    tap(OFF);
    m_input.sendKey(Key::Backspace);
    // A tap elsewhere ends the editing and reports the text, as Return does.
    tap(ON);

    tap(OFF);
    // Removing the box while it is being edited reports nothing, so there are two results for
    // three edits.
    box->removeFromParent();
    step();
    EXPECT_THAT(delegate.results, testing::ElementsAre("a勇者", "a勇"));
}

} // namespace engine::ui
