#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Model/Summoner.h"

#include <optional>

namespace ZQ_Game {

/// The summon screen: one draw or ten for money, or the day's free one, and the panel that shows what came
/// of it. It also plays the guide's lesson on summoning.
class UI_Summon final : public Screen<UI_Summon>
{
public:
    ~UI_Summon() override;

    int getWeightTotal() const { return m_summoner->getWeightTotal(); }
    /// Whether a result is still being revealed.
    bool getShowGet() const { return m_revealing; }
    void setShowGet(bool revealing) { m_revealing = revealing; }
    /// Whether the last summon asked for was a single draw.
    bool getIsCallOnce() const { return m_calledOnce; }
    void setIsCallOnce(bool once) { m_calledOnce = once; }
    /// Whether the story goes on when the screen closes.
    bool getToStroyNext() const { return m_continuesStory; }
    void setToStroyNext(bool next) { m_continuesStory = next; }

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    void initData() { m_summoner.emplace(); }
    void setUiInfo();
    void setFreeTip();

    void onSingleDrawTapped();
    void callHero(bool once);
    /// Grants a summon, and shows it on the summon screen that is open by then, if any is.
    static void deliver(const SummonOrder& order);
    void callEnd(SummonOrder order);

    // UI_Summon_Result.cpp
    void showResult(const SummonResult& result, bool once);
    void showHero(int heroId);
    void closeResult();
    Widget* resultSlot(int number) const;

    std::optional<Summoner> m_summoner;
    bool m_revealing = false;
    bool m_calledOnce = true;
    bool m_continuesStory = false;
};

} // namespace ZQ_Game
