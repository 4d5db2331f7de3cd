/*
 * Feeds letters and activities to the game through server.json and checks how the mailbox and the
 * activity screen list, open and close them. A test writes the file, fetches, waits for the layer
 * and then opens rows by their index. Pictures are counted through the downloader widgets that
 * hold them.
 */
#include "Classes/Core/Utils/ImageDownloader.h"
#include "protocol/Messages.h"
#include "tests/account/AccountTest.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

class MailTest : public AccountTest
{
protected:
    /// How many downloaded pictures that widget shows.
    static int picturesOn(std::string_view path, std::size_t index = 0)
    {
        // Only the children of an ImageDownloader count, so a downloader that is there but has no
        // picture yet adds 0.
        int count = 0;
        for (const auto& child : driver::findWidgets(path).at(index).widget->getChildren())
            count += dynamic_cast<ImageDownloader*>(child.get()) ? child->getChildrenCount() : 0;
        return count;
    }
};

TEST_F(MailTest, APlainLetterIsReadAndARewardIsClaimed)
{
    // The first letter has an item although it is of type 0, and it is still shown as a plain one.
    // The second has an id beyond 32 bits, which must survive the way to the claim and back, and
    // four items.
    directory.write("server.json", R"({"mail": [
        {"id": 1, "type": 0, "title": "Hello", "content": "Only words", "items": [{"id": 1, "num": 5}]},
        {"id": 5000000000, "type": 1, "title": "Gift", "content": "Too many things",
         "items": [{"id": 2, "num": 50}, {"id": 3, "num": 4}, {"id": 4, "num": 3}, {"id": 6, "num": 2}]}]})");
    startInMenus();
    run("fetch mail");
    waitFor("UI_MailBox");
    EXPECT_THAT(texts("C_Button_Mail/C_Label_Title"), ElementsAre("Hello", "Gift"));

    tapRow("C_Button_Mail", 0);
    EXPECT_EQ(text("C_Panel_Get/C_Label_Desc"), "Only words");
    EXPECT_EQ(image("C_Image_ButtonType"), "Com_Txt_Sure.png");
    EXPECT_FALSE(isShown("C_Image_Type1") || isShown("C_Panel_Get/C_Button_Close"));
    tap("C_Panel_Get/C_Button_Sure");
    EXPECT_FALSE(isShown("C_Panel_Get"));
    // Confirming a plain letter only closes the panel. It stays in the list, and the server hears
    // nothing.
    EXPECT_EQ(requestsSent(proto::MAIL_GET), 0);

    tapRow("C_Button_Mail", 1);
    // The panel has room for three items, so the fourth, with its 2, is not shown.
    EXPECT_THAT(texts("C_Panel_Get/C_AtlasLabel_Num"), ElementsAre("50", "4", "3"));
    tap("C_Panel_Get/C_Button_Sure");
    step(5);
    EXPECT_FALSE(isShown("C_Panel_Get"));
    // A claimed reward leaves the list, while the plain letter that was read before it remains.
    EXPECT_THAT(texts("C_Button_Mail/C_Label_Title"), ElementsAre("Hello"));
    tap("UI_MailBox/C_Button_Close");
    EXPECT_FALSE(hasLayer("UI_MailBox"));
}

TEST_F(MailTest, TheLastOfManyLettersIsReachedByScrolling)
{
    std::string mails;
    for (int id = 1; id <= 9; ++id)
        mails += fmt::format(R"({}{{"id": {}, "type": 0, "title": "No. {}"}})", id > 1 ? "," : "", id, id);
    directory.write("server.json", R"({"mail": [)" + mails + "]}");
    startInMenus();
    run("fetch mail");
    step(30);
    // Each pull moves the finger up by 330, and three of them bring the end of the list into view.
    for (int pull = 0; pull < 3; ++pull)
        drag({480, 460}, {480, 130});
    step(60);
    // A pull starts and ends on the list, but it must not count as a tap that opens a letter.
    EXPECT_FALSE(isShown("C_Panel_Get"));
    tapRow("C_Button_Mail", 8);
    EXPECT_EQ(text("C_Panel_Get/C_Label_Title"), "No. 9");
}

TEST_F(MailTest, BothListsMayBeEmpty)
{
    // Neither list is even named here, which must work like an empty one.
    directory.write("server.json", "{}");
    startInMenus();
    run("fetch mail");
    waitFor("UI_MailBox/Panel_Empty");
    run("fetch activities");
    waitFor("UI_Activity");
    EXPECT_FALSE(isShown("C_Button_Mail") || isShown("UI_Activity/C_Button_Activity") ||
                 isShown("Image_Desc/C_Button_Buy"));
}

TEST_F(MailTest, AnActivityShowsItsOwnDownloadedPictures)
{
    startInMenus();
    directory.write("server.json", R"({"activities": [
        {"id": 1, "type": 0, "title": "Fair", "content": "Come!", "days": 3,
         "iconUrl": "/pictures/festival-icon.png", "picUrl": "/pictures/festival.png"},
        {"id": 2, "type": 1, "title": "Sale", "content": "No pictures", "days": 1}]})");
    run("fetch activities");
    step(30);
    EXPECT_THAT(texts("C_Label_Time"), ElementsAre("活动剩余 3 天", "活动剩余 1 天"));
    EXPECT_EQ(text("Image_Desc/C_Label_Desc"), "Come!");
    // The first activity is selected without a tap, so its picture is in the row and in the
    // description.
    EXPECT_EQ(picturesOn("UI_Activity/C_Button_Activity/C_Image_Icon"), 1);
    EXPECT_EQ(picturesOn("Image_Desc/C_Image_Pic"), 1);
    EXPECT_FALSE(isShown("Image_Desc/C_Button_Buy"));

    tapRow("UI_Activity/C_Button_Activity", 1);
    EXPECT_EQ(text("Image_Desc/C_Label_Desc"), "No pictures");
    // The second activity has no picture, so the one of the first must be taken away and not left
    // standing.
    EXPECT_EQ(picturesOn("Image_Desc/C_Image_Pic"), 0);
    EXPECT_TRUE(isShown("Image_Desc/C_Button_Buy"));
}

} // namespace
