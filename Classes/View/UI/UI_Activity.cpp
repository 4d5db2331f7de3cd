/*
 * Builds one row for each activity that Ht2pHp holds and shows the touched one in a detail panel.
 * The rows carry only their number, and onCellTouched() looks the activity up again by it, so rows
 * and list must keep the same order.
 */
#include "Classes/View/UI/UI_Activity.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/ImageDownloader.h"
#include "protocol/Messages.h"

namespace ZQ_Game {
namespace {

constexpr int DOWNLOAD_TAG = 1;
constexpr std::string_view DETAILS = "Image_Desc";

} // namespace

void UI_Activity::onInitFinish()
{
    addGeneralBackGround();
    const std::vector<proto::Activity>& activities = Ht2pHp::getInstance()->getCurActivities();
    m_list.attach(*this, "C_ScrollView_List", "C_Button_Activity");
    m_list.rebuild(activities.size(), [this](int row) { onCellTouched(row); });
    // Steps along with the rows below, which relies on there being no more rows than activities.
    auto activity = activities.begin();
    for (Widget* row : m_list.getRows()) {
        setText(row, "C_Label_Title", activity->title());
        setText(row, "C_Label_Time", fmt::format("活动剩余 {} 天", activity->days()));
        showDownload(findWidget(row, "C_Image_Icon"), activity->iconurl());
        ++activity;
    }
    // Opens the first activity. With an empty list, 0 fails the bounds check in onCellTouched()
    // and nothing is read.
    onCellTouched(0);
    bindTouchEventListener({DETAILS, "C_Button_Buy"}, [this] { doBuy(); });
}

void UI_Activity::onCellTouched(int row)
{
    const std::vector<proto::Activity>& activities = Ht2pHp::getInstance()->getCurActivities();
    if (row >= std::ssize(activities))
        return;
    const proto::Activity& activity = activities[row];
    setText({DETAILS, "C_Label_Desc"}, activity.content());
    showDownload(findWidget({DETAILS, "C_Image_Pic"}), activity.picurl());
    setWidgetVisible({DETAILS, "C_Button_Buy"}, activity.type() != 0);
    for (int index = 0; Widget * shown : m_list.getRows())
        setWidgetVisible(shown, "Image_Selected", index++ == row);
}

void UI_Activity::showDownload(Widget* frame, const std::string& url)
{
    if (!log::check(frame != nullptr))
        return;
    // The detail frame is reused for each touched row, so the earlier picture must go before a new
    // one takes the same tag.
    frame->removeChildByTag(DOWNLOAD_TAG);
    if (auto* picture = ImageDownloader::create(frame, url, frame->getContentSize(), false)) {
        picture->setTag(DOWNLOAD_TAG);
        addNodeToWidget(frame, picture);
    }
}

} // namespace ZQ_Game
