/*
 * Plays the backpack screen through its widgets: tabs, scrolling, the choice of a count, and
 * selling. Items are granted through requests before the screen is opened by its event, and
 * results are read back from the labels or from the player's data. The last test sells in an
 * earlier process and checks the saved outcome in a second one.
 */
#include "engine/ui/Widget.h"
#include "tests/shop/ShopTest.h"
#include "tools/driver/Stage.h"

using namespace ZQ_Game;
using testing::ElementsAre;
using testing::IsEmpty;

class BackpackTest : public ShopTest
{
protected:
    // Starts the game, so anything that it reads at its start must be written beforehand. Gold is
    // set to 0 so that a later balance is the proceeds of sales alone.
    void openWith(const Goods& goods)
    {
        startInMenus();
        set("gold", 0);
        for (const auto& [id, count] : goods)
            requests::addItem(id, count);
        open(EVENT_OPEN_BACKPACK);
    }

    static std::vector<std::string> shownCounts()
    {
        std::vector<std::string> counts;
        for (const driver::ShownWidget& label : driver::findWidgets("C_ScrollView_View/C_AtlasLabel_Num"))
            counts.push_back(label.widget->getText());
        return counts;
    }

    // Keeps the finger down for the given number of frames, which is what makes the count buttons
    // repeat.
    void hold(std::string_view path, int frames)
    {
        run("press {} {}", centre(path).x, centre(path).y);
        step(frames);
        run("release");
    }
    std::string sellCount() const { return text("C_Image_Sell/C_AtlasLabel_Num"); }
};

TEST_F(BackpackTest, EachTabShowsItsItems)
{
    openWith({{3, 1}, {17, 2}, {1001, 3}});
    EXPECT_THAT(shownCounts(), ElementsAre("1", "2", "3"));
    tap("C_Button_Material");
    EXPECT_THAT(shownCounts(), IsEmpty());
    EXPECT_TRUE(isShown("C_Image_None"));
    EXPECT_EQ(image("C_Button_Material"), "Backpack_Btn_Backpack_Normal.png");
    EXPECT_EQ(image("C_Button_All"), "Backpack_Btn_Backpack_Gray.png");
    tap("C_Button_Puzzle");
    EXPECT_THAT(shownCounts(), ElementsAre("3"));
    EXPECT_FALSE(isShown("C_Image_None"));
    tap("C_Button_Other");
    EXPECT_THAT(shownCounts(), ElementsAre("1", "2"));
}

TEST_F(BackpackTest, AFullBackpackScrollsToItsLastItem)
{
    openWith({{3, 1}});
    // Noted while there is a single cell, because the later taps and the drag go by position among
    // many cells.
    const engine::Vec2 firstCell = centre("C_Image_Item");
    close();
    // Each item is added in the number of its id, so the count on the panel helps to tell which
    // one was tapped. Item 3 already had one and comes to 1 + 3 = 4.
    for (const XmlInfo_ItemInfo* item : XMLReader::rows<XmlInfo_ItemInfo>())
        requests::addItem(item->getID(), item->getID());
    open(EVENT_OPEN_BACKPACK);
    const auto cells = driver::findWidgets("C_ScrollView_View/C_Image_Item");
    ASSERT_EQ(cells.size(), backpack().size());
    // The seventh cell is back in the first column.
    EXPECT_EQ(cells[6].widget->getPositionX(), cells[0].widget->getPositionX());
    run("tap {} {}", firstCell.x, firstCell.y);
    EXPECT_EQ(text("C_AtlasLabel_Number"), "4");
    tap("C_Button_CloseInfo");

    drag(firstCell + engine::Vec2{0, 300}, firstCell);
    step(30);
    tap("C_Image_Item");
    EXPECT_EQ(text("C_AtlasLabel_Number"), "1010");
}

TEST_F(BackpackTest, TheCountStaysBetweenOneAndWhatIsOwned)
{
    openWith({{15, 5}});
    tap("C_Image_Item");
    // The count starts at 1, so this tap already meets the lower limit.
    tap("C_Button_Cut");
    EXPECT_EQ(sellCount(), "1");
    hold("C_Button_Add", 7);
    EXPECT_EQ(sellCount(), "3") << "two repeats, and no step on release";
    // Seven frames brought two steps, so thirty would go past 5 if the owned count did not stop
    // them.
    hold("C_Button_Add", 30);
    EXPECT_EQ(sellCount(), "5");
    EXPECT_EQ(text("C_AtlasLabel_AllGold"),
              std::to_string(5 * XMLReader::row<XmlInfo_ItemInfo>(15)->getPrice()));
    hold("C_Button_Cut", 30);
    EXPECT_EQ(sellCount(), "1");
}

TEST_F(BackpackTest, AnItemWithoutAPriceCannotBeSold)
{
    // Written before openWith() starts the game. The row has no price attribute, which takes away
    // the selling controls but not the item's panel.
    directory.write("XML/ItemInfo.xml", R"(<ItemInfo><Row ID="3" GroundType="1" Icon="3"/></ItemInfo>)");
    openWith({{3, 2}});
    tap("C_Image_Item");
    EXPECT_TRUE(isShown("C_Panel_ItemInfo"));
    EXPECT_FALSE(isShown("C_Image_Sell"));
    tap("C_Panel_ItemInfo/C_Button_CloseInfo");
    EXPECT_FALSE(isShown("C_Panel_ItemInfo"));
}

TEST_F(BackpackTest, WhatIsSoldStaysSold)
{
    // The sales happen in a child process, so the checks after it can pass only on what was saved.
    earlierRun([&] {
        openWith({{15, 3}, {16, 1}});
        tap("C_Image_Item");
        tap("C_Button_State");
        EXPECT_FALSE(isShown("C_Panel_ItemInfo"));
        EXPECT_THAT(shownCounts(), ElementsAre("3"));

        // The first sale took the single item 16. Here the count is raised from 1 to 2, which
        // leaves 3 - 2 = 1 of item 15.
        tap("C_Image_Item");
        tap("C_Button_Add");
        tap("C_Button_State");
        EXPECT_THAT(shownCounts(), ElementsAre("1"));
        return Json();
    });
    startInMenus();
    EXPECT_EQ(backpack(), (Goods{{15, 1}}));
    EXPECT_EQ(player("gold"), 2 * XMLReader::row<XmlInfo_ItemInfo>(15)->getPrice() +
                                  XMLReader::row<XmlInfo_ItemInfo>(16)->getPrice());
}
