/*
 * Lists the mails held by Ht2pHp and opens one of them as a letter over the list. The screen keeps
 * no mails of its own: rows and letter are filled from that shared list. Claiming a reward starts
 * a chain of replies, in which MAIL_GET closes the letter and requests the list again, and
 * MAIL_BOX then rebuilds the rows.
 */
#include "Classes/View/UI/UI_MailBox.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/View/Common/Items.h"
#include "protocol/Messages.h"

namespace ZQ_Game {
namespace {

constexpr int ITEM_SLOTS = 3;
constexpr std::string_view LETTER = "C_Panel_Get";

bool hasReward(const proto::Mail& mail)
{
    return mail.type() != 0;
}

} // namespace

void UI_MailBox::onInitFinish()
{
    bindCloseEvent("C_Button_Close");
    setIsHandleMsg(true);
    bindTouchEventListener({LETTER, "C_Button_Close"}, [this] { hideLetter(); });
    m_list.attach(*this, "C_ScrollView_List", "C_Button_Mail");
    updateMailList();
}

void UI_MailBox::updateMailList()
{
    const std::vector<proto::Mail>& mails = Ht2pHp::getInstance()->getCurMailList();
    m_list.rebuild(mails.size(), [this](int row) { onCellTouched(row); });
    // The iterator advances in step with the rows, which relies on the rebuild above having made
    // one row for each mail.
    auto mail = mails.begin();
    for (Widget* row : m_list.getRows()) {
        setText(row, "C_Label_Title", mail->title());
        setText(row, "C_Label_Desc", mail->content());
        setImage(row, "C_Image_Icon", fmt::format("Com_Img_MailboxIcon_{}.png", hasReward(*mail) ? 1 : 0));
        ++mail;
    }
    setWidgetVisible("Panel_Empty", mails.empty());
}

void UI_MailBox::onCellTouched(int row)
{
    const std::vector<proto::Mail>& mails = Ht2pHp::getInstance()->getCurMailList();
    // The row number was bound when the rows were built, and the list is looked up again at the
    // touch, so the number may lie past its end by now.
    if (row >= std::ssize(mails))
        return;
    const proto::Mail& mail = mails[row];
    showChildDialog(LETTER, true);
    playActionByName("Animation0");
    setText({LETTER, "C_Label_Title"}, mail.title());
    setText({LETTER, "C_Label_Desc"}, mail.content());
    showAttachments(mail);
    setImage({LETTER, "C_Image_ButtonType"}, hasReward(mail) ? "Com_Txt_Get.png" : "Com_Txt_Sure.png");
    setWidgetVisible({LETTER, "C_Button_Close"}, hasReward(mail));
    // The id and the reward flag are copied, because the reference to the mail may not outlive the
    // list. With a reward the letter stays open until the server confirms; without one the button
    // merely closes it.
    bindTouchEventListener({LETTER, "C_Button_Sure"}, [this, reward = hasReward(mail), id = mail.id()] {
        if (reward)
            Ht2pHp::getInstance()->doReceiveMail(id);
        else
            hideLetter();
    });
}

void UI_MailBox::showAttachments(const proto::Mail& mail)
{
    // A mail of type 0 counts as having no items, whatever it carries. With a count of 2, slots 1
    // and 2 are filled and slot 3 is hidden.
    const int count = hasReward(mail) ? mail.items_size() : 0;
    setWidgetVisible({LETTER, "Image_Attachments"}, count > 0);
    for (int index = 0; index < ITEM_SLOTS; ++index) {
        Widget* slot = findWidget({LETTER, fmt::format("C_Image_Type{}", index + 1)});
        const bool filled = index < count;
        setWidgetVisible(slot, filled);
        if (filled) {
            setImage(slot, "C_Image_Icon", itemPicture(mail.items(index).id()));
            setTextAtlas(slot, "C_AtlasLabel_Num", mail.items(index).num());
        }
    }
}

void UI_MailBox::hideLetter()
{
    showChildDialog(LETTER, false);
}

bool UI_MailBox::handleMsg(MsgData* msg)
{
    if (msg->getType() != MSG_HTTP_SUCCESS)
        return false;
    if (msg->getParam() == proto::MAIL_BOX) {
        updateMailList();
    } else if (msg->getParam() == proto::MAIL_GET) {
        hideLetter();
        Ht2pHp::getInstance()->doGetMailList();
    }
    return true;
}

} // namespace ZQ_Game
