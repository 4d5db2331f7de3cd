#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// The dialog of a paused battle: go on, retreat, or switch all sound on or off.
class Game_Pause final : public Screen<Game_Pause>
{
public:
    /// Whether the music or the effects are on.
    bool getIsOpen() const { return m_soundOn; }
    void setIsOpen(bool on) { m_soundOn = on; }
    void setSoundState();

private:
    void onInitFinish() override;
    void toggleSound();

    bool m_soundOn = false;
};

} // namespace ZQ_Game
