#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// The sign-in calendar: thirty rewards, taken in order and one a day. The player takes today's for free, or
/// pays for a richer one in its place.
class UI_Checkins final : public Screen<UI_Checkins>
{
public:
    void handleKeyBack() override;

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    void initSignPanel();
    void initUiInfo();
    void showDay(Widget* cell, int day);
    void touchToCheck();
    void payToCheck() const;
    void showTodayTaken();

    /// Null unless today could be signed when the screen opened.
    Widget* m_today = nullptr;
    Widget* m_signPanel = nullptr;
};

} // namespace ZQ_Game
