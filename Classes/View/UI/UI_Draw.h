#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// The lucky wheel, which is paid in monsters killed. The prize is rolled first; the marker then speeds up,
/// runs, and slows down so as to stop on it.
class UI_Draw final : public Screen<UI_Draw>
{
private:
    /// The steps that are left in each phase of a spin, and their pace in frames.
    struct Spin
    {
        int accelerating = 0;
        int steady = 0;
        int slowing = 0;
        int interval = 0;
        int waited = 0;
    };

    void onInitFinish() override;
    void onExit() override;

    void drawBegin();
    void drawing();
    void stepMarker();
    void drawEnd();
    void showPrize();
    /// Does nothing when the last spin's prize has been taken.
    void takePrize() { sendEvent(EVENT_RECEIVE_DRAW_AWARD); }

    void showCurSelectedItem();
    void showPoints();
    void scroll();

    Widget* m_marker = nullptr;
    Widget* m_marquee = nullptr;
    int m_prizeCount = 1;
    /// The prize that is marked, from 0.
    int m_current = 0;
    Spin m_spin;
};

} // namespace ZQ_Game
