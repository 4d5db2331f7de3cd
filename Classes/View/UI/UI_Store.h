#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// The shop: six offers for gold, and the countdown to the next six. Money buys all that is left and restocks
/// at once. The offers themselves are kept by the shop's table.
class UI_Store final : public Screen<UI_Store>
{
public:
    /// The slot last tapped, from 1; 0 for none.
    int getBuyIndex() const { return m_buyIndex; }
    void setBuyIndex(int slot) { m_buyIndex = slot; }
    /// The seconds that have passed of the present period.
    float getIntoTime() const { return static_cast<float>(m_intoTime); }
    void setIntoTime(float seconds) { m_intoTime = seconds; }

    /// Asks whether to restock.
    void setShowRefreshInfo() { showDialog(false); }

    void update(float dt) override;

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;
    void bindRefreshButton();
    void bindDialogs();

    void InitRefreshTime();
    void onRestocked();
    void setShowTime(int hours, int minutes, int seconds);

    void setStoreItems();
    void showSlot(int slot, int groupId, bool sold);
    void setSellState(int slot, bool sold);
    Widget* slotWidget(int slot) const;

    void onSlotTapped(int slot, int groupId);
    void setShowBuyItemInfo(int itemId, int groupId);
    /// The dialog that confirms a purchase, or else the one that confirms a restock.
    void showDialog(bool purchase);
    void closeDialog();

    int m_buyIndex = 0;
    double m_intoTime = 0;
};

} // namespace ZQ_Game
