#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

enum Tips_Action_Effect : int {
    TIPS_EFFECT_FADE = 1,
    TIPS_EFFECT_STAY = 2, ///< until MSG_HIDE_TIP, holding off all touches
};

/// The floating notice: the picture of a tip, and perhaps a number after it. It removes itself.
class UI_DynamicTips final : public Screen<UI_DynamicTips>
{
public:
    /// A number of 0 is not shown.
    void setShowTipInfo(int tip, int number, Tips_Action_Effect effect);

    int getShowTip() const { return m_tip; }
    int getShowNum() const { return m_number; }
    Tips_Action_Effect getTipState() const { return m_effect; }
    void setTipState(Tips_Action_Effect effect) { m_effect = effect; }
    /// The seconds that a staying tip has left.
    float getWaitTime() const { return m_waitTime; }
    void setWaitTime(float seconds) { m_waitTime = seconds; }

    void update(float dt) override;

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    void setTipsImg(int tip);
    void setTipsNumber(int number);
    void arrange();
    void showAction();
    void setUiAction(Widget& widget, bool endsLayer);

    int m_tip = 0;
    int m_number = 0;
    Tips_Action_Effect m_effect = TIPS_EFFECT_FADE;
    float m_waitTime = 0;

    Widget* m_plate = nullptr;
    Widget* m_picture = nullptr;
    Widget* m_label = nullptr;
};

} // namespace ZQ_Game
