#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/View/Common/RowList.h"
#include "protocol/Forward.h"

namespace ZQ_Game {

/// The player's mail, and the letter that is being read. It opens on the server's list of mail, which the
/// game does not ask for.
class UI_MailBox final : public Screen<UI_MailBox>
{
private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;
    void updateMailList();
    void onCellTouched(int row);
    void showAttachments(const proto::Mail& mail);
    void hideLetter();

    RowList m_list;
};

} // namespace ZQ_Game
