#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Model/Data/DataRequests.h"

#include <vector>

class XmlInfo_Task;

namespace engine::ui {
class ScrollView;
}

namespace ZQ_Game {

/// The daily tasks and the achievements with their progress. A finished one pays its reward here; an open
/// one leads to the screen where it can be advanced.
class UI_Task final : public Screen<UI_Task>
{
public:
    /// False from a claim until the list has been rebuilt.
    bool getcanTouch() const { return m_takesTaps; }
    void setcanTouch(bool can) { m_takesTaps = can; }

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    void initTaskData();
    void setUi();
    /// Fits the window to the rows, which may be few.
    void fitWindow(engine::ui::ScrollView& list, float pitch);
    void showTask(int index);
    void showProgress(int index, const XmlInfo_Task& definition);

    void touchGetReward(int index);
    void touchGotoTask(int index);
    /// Slides a stamped row out, and the rows below it up.
    void taskCompleteActionCallBack(int index);
    void taskCompleteRefreshUi(int index);

    std::vector<RefPtr<TaskDataInfo>> m_tasks;
    std::vector<Widget*> m_rows;
    Widget* m_rowPattern = nullptr;
    /// The rows that are being stamped and moved out.
    std::vector<int> m_completing;
    bool m_takesTaps = false;
    float m_fullListHeight = 0;
};

} // namespace ZQ_Game
