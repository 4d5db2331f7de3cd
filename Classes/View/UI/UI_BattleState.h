#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Model/PlayerIds.h"

class XmlInfo_BattleInfo;

namespace ZQ_Game {

/// What a stage costs and gives, before it is fought. One with three stars can also be swept: a sweep card
/// collects its rewards without a battle. Its argument is the stage, or STAGE_ENDLESS.
class UI_BattleState final : public Screen<UI_BattleState>
{
public:
    /// The vitality that an attempt costs.
    int getCusVit() const { return m_cost; }
    void setCusVit(int vitality) { m_cost = vitality; }
    eGameType getGameType() const { return m_gameType; }
    void setGameType(eGameType type) { m_gameType = type; }
    /// Whether attempts are left today.
    bool getCanBattle() const { return m_hasAttempts; }
    void setCanBattle(bool can) { m_hasAttempts = can; }
    bool getShowSweepAction() const { return m_revealingSweep; }
    void setShowSweepAction(bool showing) { m_revealingSweep = showing; }

private:
    static constexpr int DROP_SLOTS = 4;

    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    int stageId() const { return getExtInitParam(); }
    /// Null for the endless battle.
    const XmlInfo_BattleInfo* stage() const;
    void showTitle();
    void showStars();
    void showDrops();
    void setDekaronNum();
    void inviteIfAffordable();
    void goToSquad();

    // The sweep
    static int getSweepCardNum();
    void setSweepNum();
    void useSweepCard();
    bool payForSweep();
    void grantSweptItems();
    void grantSweptGold();
    void grantSweptExp();
    void closeSweepResult();

    int m_cost = 0;
    eGameType m_gameType = GAME_TYPE_NONE;
    bool m_hasAttempts = false;
    bool m_revealingSweep = false;
};

} // namespace ZQ_Game
