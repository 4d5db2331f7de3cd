#pragma once

#include "Classes/Control/LayerFactory.h"

class XmlInfo_SoldierInfo;

namespace engine {
class ProgressTimer;
}

namespace ZQ_Game {

/// The barracks. It lists every kind of soldier and shows the chosen one, which the player levels up for
/// gold or, if it is not owned, unlocks with chips or buys.
class UI_Soldier final : public Screen<UI_Soldier>
{
public:
    /// What the action button does for the soldier shown.
    enum UpGradeState { STATE_OWNED = 0, STATE_PURCHASE = 1, STATE_CHIPS = 2 };

    ~UI_Soldier() override;

    int getNowShowId() const { return m_nowShowId; }
    void setNowShowId(int id) { m_nowShowId = id; }
    UpGradeState getUpGradeState() const { return m_upGradeState; }
    void setUpGradeState(UpGradeState state) { m_upGradeState = state; }
    /// From the tap on the level button until the bars have run. The list takes no taps meanwhile.
    bool getLvUping() const { return m_lvUping; }
    void setLvUping(bool levelling) { m_lvUping = levelling; }

    static int getSoldierPuzzleNum();
    static std::string getShowUnLockName();

protected:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;
    Widget* findGuideTarget(const XmlInfo_Guidance& row) override;

private:
    /// Hit points or attack on the way to the next star. The timer shows the present value, and the slider
    /// below it that of the next level.
    struct StarBar
    {
        Widget* slider = nullptr;
        ProgressTimer* timer = nullptr;
        int nextPercent = 0;
    };

    // The list
    void InitSoldierList();
    void setSoldierIconState(int id, bool owned);
    void setHitState();
    Widget* listButton(int id) const;
    void touchSoldier(int id);
    void refresh();

    // The soldier shown
    void SetSoldierInfo(int id);
    void setSoldierAnim();
    void setSoldierDesc();
    void setSoldierInfoForLevel();
    void setSoldierAttribute();
    StarBar makeStarBar(std::string_view sliderName);
    void setShowSlider(StarBar& bar, int value, int perStar, int increment);
    void runStarBar(const StarBar& bar, float seconds, std::function<void()> onEnd);
    const XmlInfo_SoldierInfo* shownRow() const;
    static int levelOf(int id);

    // The action button
    void setBtnState();
    void showUpgradeButton();
    void showUnlockButton();
    /// An unlock button that costs no money shows its title alone.
    void showPriceOn(Widget* button, bool priced);
    void setShowLvUpAction(bool show);
    void touchUpgrade();
    void touchUnlock();
    static UpGradeState stateOf(int id);

    int m_nowShowId = 0;
    UpGradeState m_upGradeState = STATE_OWNED;
    bool m_lvUping = false;
    Node* m_figure = nullptr;
    StarBar m_hpBar;
    StarBar m_attackBar;
};

} // namespace ZQ_Game
