#pragma once

#include "Classes/Control/LayerFactory.h"

#include <vector>

namespace ZQ_Game {

/// The last screen before a battle. Soldiers move between the reserve and the squad, another hero can be
/// chosen, and the battle is paid for and started. Its argument is the stage.
///
/// With a full squad, a tap on a reserve soldier prepares a swap, and the next tap on a slot completes it.
class UI_BattleInfo final : public Screen<UI_BattleInfo>
{
public:
    static constexpr int NO_INDEX = -1;

    /// True from the choice of a soldier for a swap until it has appeared in its slot.
    bool getPreparePlay() const { return m_swapping; }
    void setPreparePlay(bool swapping) { m_swapping = swapping; }
    /// The soldier that waits for a swap, and its place in the reserve.
    int getPrepareId() const { return m_swapId; }
    void setPrepareId(int soldierId) { m_swapId = soldierId; }
    int getPrepareIndex() const { return m_swapIndex; }
    void setPrepareIndex(int index) { m_swapIndex = index; }
    /// The slot that was filled last.
    int getInsertIndex() const { return m_filledSlot; }
    void setInsertIndex(int slot) { m_filledSlot = slot; }
    /// The soldier that left the squad last, and its place in the reserve.
    int getRestId() const { return m_restId; }
    void setRestId(int soldierId) { m_restId = soldierId; }
    int getRestIndex() const { return m_restIndex; }
    void setRestIndex(int index) { m_restIndex = index; }

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;
    void startBattle();

    // Showing
    void setAllSoldierList();
    void setSelectSoldierList();
    void setAllHeroList();
    void showSoldier(Widget* cell, int soldierId);
    void showHero(Widget* cell, int heroId);
    /// Makes the hint under the squad blink.
    void setPlayAnim(bool on);
    Widget* squadSlot(int slot) const;
    Widget* heroSlot() const;

    // Changing. The squad changes at the tap; the callbacks repaint once the tapped cell has shrunk.
    void useSoldierToBattle(int index, int soldierId);
    void useSoldierToRest(int slot);
    void useHeroToBattle(int index, int heroId);
    void soldierToBattleCallBack();
    void soldierToRestCallBack();
    void heroToBattleCallBack();
    void endSwap();
    void setSoldierPreparePlayAction();

    std::vector<Widget*> m_soldierCells;
    std::vector<Widget*> m_heroCells;
    Widget* m_soldierPattern = nullptr;
    Widget* m_heroPattern = nullptr;

    bool m_swapping = false;
    int m_swapId = 0;
    int m_swapIndex = NO_INDEX;
    int m_filledSlot = 0;
    int m_restId = 0;
    int m_restIndex = NO_INDEX;
};

} // namespace ZQ_Game
