#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// The board of the three bounties. The harder ones open with the player's level, and the VIP level says how
/// many may be fought in a day.
class UI_Bounty final : public Screen<UI_Bounty>
{
public:
    /// The chosen difficulty, from 1.
    int getCurSelect() const { return m_difficulty; }
    void setCurSelect(int difficulty) { m_difficulty = difficulty; }
    /// Whether bounties are left today.
    bool getCanChallenge() const { return m_hasAttempts; }
    void setCanChallenge(bool can) { m_hasAttempts = can; }

private:
    void onInitFinish() override;

    void showSelectDifficulty(int difficulty);
    void showAttempts();
    void toChallenge();
    Widget* poster(int difficulty) const;
    int stageId() const;

    int m_difficulty = -1;
    bool m_hasAttempts = false;
};

} // namespace ZQ_Game
