#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/View/Common/RowList.h"

namespace ZQ_Game {

/// The events that the server runs, with their pictures. It opens on the server's list of them, which the
/// game does not ask for.
class UI_Activity final : public Screen<UI_Activity>
{
private:
    void onInitFinish() override;
    void onCellTouched(int row);
    /// Replaces what was downloaded onto `frame` before.
    void showDownload(Widget* frame, const std::string& url);
    /// Activities sell nothing.
    void doBuy() {}

    RowList m_list;
};

} // namespace ZQ_Game
