#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// Comes up when linking the account finds a save on the server. It shows that save beside this device's,
/// and lets the player take it. Closing it any other way keeps this device's.
class UI_AccountFound final : public Screen<UI_AccountFound>
{
public:
    void closeSelf() override;

private:
    void onInitFinish() override;
    void showServerSave();
    void showLocalSave();
};

} // namespace ZQ_Game
