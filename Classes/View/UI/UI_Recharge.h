#pragma once

#include "Classes/Control/LayerFactory.h"
#include "protocol/Forward.h"

namespace ZQ_Game {

/// The first six charge points for sale, the player's way to the next VIP level, and what each level gives.
/// It opens on the server's list of charge points, which the game does not ask for.
class UI_Recharge final : public Screen<UI_Recharge>
{
public:
    /// Runs while the VIP bar fills.
    void update(float dt) override;

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    void initRecharge();
    /// Panels count from 0.
    Widget* offerPanel(int index) const;
    void showOffer(int index, const proto::ChargePoint& offer);
    void doRecharge(int index, int price);
    void setVipInfo(bool animated);

    void togglePrivileges();
    void setPrivilegeInfo(int level);
    void placeAfter(Where follower, Where leader, float gap);

    float m_shownMoney = 0;
    int m_targetMoney = 0;
    /// In money a second.
    int m_fillSpeed = 0;
    int m_privilegePage = 0;
};

} // namespace ZQ_Game
