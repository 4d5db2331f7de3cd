/*
 * Sends touches and wheel turns to a scroll view and checks who receives them and where the
 * content ends up. The fixture builds the view with one button and records the touches of both as
 * letters: B for begin, M for move, E for end and C for cancel. A drag leaves the finger down, so
 * tests can look at the view before they lift it.
 */
#include "tests/engine/WidgetFixture.h"

namespace engine::ui {

namespace {

// The item covers y 200 to 300 at the start, so this point is on it, while the next is inside the
// view but below the item.
constexpr Vec2 ON_ITEM{200, 250};
constexpr Vec2 ON_BACKGROUND{200, 150};

/// A view over x and y from 100 to 300, with one item at the top of an area 1000 high.
class Scrolling : public WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        m_view = show(R"({"kind": "scroll", "name": "View", "position": [200, 200], "size": [200, 200],
            "inner": [200, 1000], "children": [{"kind": "button", "name": "Item", "position": [100, 950], "size": [200, 100]}]})")
                     ->findByName<ScrollView>("View");
        m_item = m_view->findByName("Item");
        recordTouches(m_item, m_itemRecord);
        recordTouches(m_view, m_viewRecord);
    }

    /// Leaves the finger down.
    static void drag(Vec2 from, Vec2 perFrame, int frames)
    {
        Input::instance().beginTouch(0, from);
        for (int i = 1; i <= frames; ++i) {
            Input::instance().moveTouch(0, from + perFrame * i);
            step();
        }
    }

    static void lift() { Input::instance().endTouch(0); }

    ScrollView* m_view = nullptr;
    Widget* m_item = nullptr;
    std::string m_itemRecord;
    std::string m_viewRecord;
};

} // namespace

TEST_F(Scrolling, ATapGoesToTheItemOrTheBackgroundNeverBoth)
{
    drag(ON_ITEM, {0, 3}, 1);
    lift();
    EXPECT_EQ(m_itemRecord, "BME");
    EXPECT_EQ(m_viewRecord, "");

    tap(ON_BACKGROUND);
    EXPECT_EQ(m_viewRecord, "BE");
    EXPECT_EQ(m_view->getOffset(), Vec2());
}

TEST_F(Scrolling, ADragCancelsThePressAndCarriesTheItemsAlong)
{
    drag(ON_ITEM, {5, 20}, 3);
    // Holding the finger still lets its speed die away, so lifting it starts no fling and the
    // offset stays at 60.
    step(20);
    lift();
    step(20);

    EXPECT_THAT(m_itemRecord, testing::MatchesRegex("BM?C"));
    EXPECT_EQ(m_item->getWorldPosition(), ON_ITEM + Vec2(0, 60));
    m_itemRecord.clear();
    // The item now spans y 210 to 310 + 50, so this point is on it but above the view's edge at
    // 300.
    tap({200, 320});
    EXPECT_EQ(m_itemRecord, "") << "the part that is clipped away takes no touches";
}

TEST_F(Scrolling, AFlingRunsOnAndComesToRest)
{
    drag(ON_BACKGROUND, {0, 20}, 5);
    lift();
    EXPECT_EQ(m_viewRecord, "BC");
    step(120);
    const Vec2 rest = m_view->getOffset();
    EXPECT_GT(rest.y, 250);
    step();
    EXPECT_EQ(m_view->getOffset(), rest);
}

TEST_F(Scrolling, ItGivesAtTheEdgeAndSpringsBack)
{
    drag(ON_ITEM, {0, -20}, 5);
    // The finger went 100 past the edge, but the content follows by less than 60.
    EXPECT_THAT(m_view->getOffset().y, testing::AllOf(testing::Lt(-10), testing::Gt(-60)));
    lift();
    step(45);
    EXPECT_EQ(m_view->getOffset(), Vec2());

    m_view->setBounceEnabled(false);
    drag(ON_ITEM, {0, -20}, 5);
    EXPECT_EQ(m_view->getOffset(), Vec2());
}

TEST_F(Scrolling, WithNothingToScrollASlipIsStillATap)
{
    // The area cannot be smaller than the view, so it becomes 200 high. The item is moved to 150
    // to keep it under the finger.
    m_view->setInnerSize({});
    m_item->setPosition(100, 150);
    drag(ON_ITEM, {0, 20}, 1);
    lift();
    EXPECT_EQ(m_itemRecord, "BME");
}

TEST_F(Scrolling, WheelTurnsAddUpUnlessADialogCoversTheView)
{
    Input::instance().sendWheel(ON_ITEM, -1);
    Input::instance().sendWheel(ON_BACKGROUND, -1);
    show(R"({"kind": "panel", "anchor": [0, 0], "stretch": [1, 1], "touch": true})");
    // The panel covers the view and takes this turn, so the total stays at two turns of 70.
    Input::instance().sendWheel(ON_BACKGROUND, -1);
    step(45);
    EXPECT_EQ(m_view->getOffset(), Vec2(0, 140));
}

TEST_F(Scrolling, ItGoesWhereItIsToldWithinTheArea)
{
    m_view->jumpTo({50, 5000});
    // The area is 1000 high and the view 200, so 800 is the furthest offset; sideways there is no
    // room at all.
    EXPECT_EQ(m_view->getOffset(), Vec2(0, 800));
    m_view->setInnerSize({200, 1200});
    EXPECT_EQ(m_view->getOffset(), Vec2(0, 800));

    // In an area 1200 high the item lies 200 to 300 below the top. Coming from 800, the view stops
    // at 200, where the tops meet; from 0 it stops at 100, where the bottoms meet.
    m_view->reveal(*m_item);
    EXPECT_EQ(m_item->getWorldBoundingBox().maxY(), 300);
    m_view->jumpToTop();
    m_view->reveal(*m_item);
    EXPECT_EQ(m_item->getWorldBoundingBox().minY(), 100);

    m_view->scrollTo({0, 500});
    step();
    EXPECT_LT(m_view->getOffset().y, 500);
    step(45);
    EXPECT_EQ(m_view->getOffset().y, 500);

    m_view->setInnerSize({10, 10});
    EXPECT_EQ(m_view->getInnerSize(), Size(200, 200));
    EXPECT_EQ(m_view->getOffset(), Vec2());
}

} // namespace engine::ui
