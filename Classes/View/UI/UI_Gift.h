#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// The offer of one gift pack, whose charge id is the parameter of create(). It only starts the payment.
///
/// A story or a battle may be waiting for the offer to end, and goes on however it does: bought, closed, or
/// never shown.
class UI_Gift final : public Screen<UI_Gift>
{
public:
    /// False when there is nothing to show: no such pack, a payment running, or a host that pays at once.
    bool init(LayerDelegate* delegate, std::string_view name, int chargeId) override;
    void handleKeyBack() override;

    void handlePay();

private:
    void onInitFinish() override;

    void showPrice();
    void showNewbieItems();
    void decline();
    bool isExitOffer() const;
    bool holdsBattle() const;
    /// Unless the player has paused it as well.
    void releaseBattle();

    int m_chargeId = 0;
    int m_price = 0;
};

} // namespace ZQ_Game
