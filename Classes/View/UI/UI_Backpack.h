#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Model/PlayerRequests.h"

#include <string_view>
#include <vector>

namespace ZQ_Game {

/// The backpack: the player's items in a grid with four tabs, and a panel that describes one and sells it.
class UI_Backpack final : public Screen<UI_Backpack>
{
public:
    /// The open tab, as the request that lists its items; 0 for none.
    int getSelectType() const { return m_tab; }
    int getShowItemId() const { return m_itemId; }
    /// How many the player is about to sell, how many there are, and what one pays.
    int getnShowNum() const { return m_sellCount; }
    int getnMaxNum() const { return m_ownedCount; }
    int getNowPrice() const { return m_price; }

    /// The open tab's ids lie between these two, neither included. A `max` of -1 is no bound.
    void getShowTypeItemId(int& min, int& max) const;
    std::string_view getBtnNameForShowType() const;
    void setShowSellOrUse() {}

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    void showBagList(int tab);
    void setShowTypeButtonState(bool selected);
    void fillGrid();
    void addCell(const requests::ItemStack& item, Vec2 position);

    void showSelectInfo(int itemId);
    void setCloseSelectInfo();
    void updateAutoSell(int change);
    void showSellCount();
    void setAddCutButtonColor();
    void sell();

    Widget* m_cellTemplate = nullptr;
    std::vector<Widget*> m_cells;
    int m_tab = 0;
    int m_itemId = -1;
    int m_sellCount = 1;
    int m_ownedCount = 1;
    int m_price = 0;
};

} // namespace ZQ_Game
