#pragma once

#include "Classes/Control/LayerFactory.h"

namespace engine::ui {
class Slider;
}

namespace ZQ_Game {

/// The result of a battle; the extension parameter is 0 after a loss. A win shows its stars and spoils, and
/// the hero's experience bar filling. A loss points to the screens where the player can grow stronger.
class Game_Settlement final : public Screen<Game_Settlement>
{
public:
    void update(float dt) override;

    void InitShowUi();
    void InitShowGetItems();
    /// The player left the battle: the lose panel says so rather than "Defeat".
    void showRetreat();

    bool getShowWinUi() const { return m_won; }
    void setShowWinUi(bool won) { m_won = won; }

    // The experience bar: what it gains a second, has gained and is to gain, and what it shows.
    float getfAddExpOneS() const { return m_expRate; }
    void setfAddExpOneS(float rate) { m_expRate = rate; }
    float getAddExpCount() const { return m_expAdded; }
    void setAddExpCount(float exp) { m_expAdded = exp; }
    float getAddExpTotal() const { return m_expGain; }
    void setAddExpTotal(float exp) { m_expGain = exp; }
    int getShowLv() const { return m_shownLevel; }
    void setShowLv(int level) { m_shownLevel = level; }
    float getShowExp() const { return m_shownExp; }
    void setShowExp(float exp) { m_shownExp = exp; }
    int getShowLvUpNeedExp() const { return m_levelExp; }
    void setShowLvUpNeedExp(int exp) { m_levelExp = exp; }
    ui::Slider* getpSlider() const { return m_bar; }
    void setpSlider(ui::Slider* bar) { m_bar = bar; }

private:
    void onInitFinish() override;

    void bindLeaving();
    void leaveStage();
    void showWin();
    bool rewindBar(int level, int exp, int gain);
    void showBar();
    void showLevelUp();

    bool m_won = false;
    bool m_closeLocked = true;
    float m_expRate = 0;
    float m_expAdded = 0;
    float m_expGain = 0;
    int m_shownLevel = 0;
    float m_shownExp = 0;
    int m_levelExp = 0;
    ui::Slider* m_bar = nullptr;
};

} // namespace ZQ_Game
