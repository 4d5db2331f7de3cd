#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// Sells gold (when its parameter is CONSUME_GOLD) or vitality for diamonds. The price rises with each
/// purchase of the day, and the VIP level limits their number. Nothing in the game opens it.
class UI_BuyGoldFood final : public Screen<UI_BuyGoldFood>
{
public:
    bool getbIsBuyGold() const { return m_buysGold; }
    void setbIsBuyGold(bool gold) { m_buysGold = gold; }

private:
    void onInitFinish() override;
    void setUiNumbers();
    void touchDoBuy();

    bool m_buysGold = false;
    /// A second purchase would get the first one's price, and could pass the limit.
    bool m_awaitsReply = false;
};

} // namespace ZQ_Game
