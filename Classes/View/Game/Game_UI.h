#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/GameObject/Hero.h"

#include <optional>
#include <vector>

namespace engine {
class ProgressTimer;
namespace ui {
class Digits;
class Gauge;
} // namespace ui
} // namespace engine

namespace ZQ_Game {

/// The battle's display: the buttons that walk the hero, call soldiers and cast skills, the bars, the clock
/// and the counters, and the offer of a revive. It turns taps into events for the battle's control.
class Game_UI final : public Screen<Game_UI>
{
public:
    /// Follows the model's frame.
    void logic(float dt);

    /// Slots count from 0.
    void createSoldier(int slot);
    void showCreateSoldierCD(int slot);
    /// Hero::FIRST_SKILL or Hero::THIRD_SKILL.
    void useSkill(int which);
    /// Pauses the battle and asks for the money.
    void useSuperSkill_Pre();
    void useSuperSkill();
    void closeReviveOffer();

    void updateEnergy();
    void updateMana();
    void updateSuperSkillTip();
    void updateBattleTime(float dt);
    void toAddBattleTime();
    /// Counts a target off. Positive while it was a building that appeared.
    int updateBattleBuindsNum();

private:
    static constexpr std::string_view CARD_TIMER = "Combat_Btn_Portrait_Normal_0.png";

    /// A button that is out of use for a while after each tap.
    struct CoolingButton
    {
        Widget* button = nullptr;
        Widget* picture = nullptr;
        ProgressTimer* timer = nullptr;

        void coolDown(float seconds, std::function<void()> onReady = {}) const;
    };

    struct SquadCard : CoolingButton
    {
        int cost = 0;
        float seconds = 0;
    };

    /// The bar of the hero's energy or mana.
    struct Meter
    {
        ui::Gauge* bar = nullptr;
        ui::Digits* figure = nullptr;
        Widget* alarm = nullptr;
        int maximum = 0;
        int shown = -1;

        /// False when that is what it shows already.
        bool show(int value);
        void flashAlarm() const;
    };

    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    CoolingButton makeCoolingButton(std::string_view name, std::string_view picture, std::string_view timer);
    Meter makeMeter(std::string_view name, int maximum);
    void bindWalking(std::string_view name, eGameEventType event);
    void initSquad();
    CoolingButton initSkill(int which, int skillId);
    void initSkills();
    void initSuperSkill();
    void initReviveOffer();
    void initHeading();
    void initCounters();
    void initPointers();
    void showPrice(Where label, int chargeId);

    static void stopBlinking(Widget* widget);
    void pauseTapped();
    void finishSquadGuide();
    /// Only one finger is seen at a time: the one on the skill waits while the squad's lesson runs.
    void updateSkillFinger();
    void settleSuperSkill(bool paid);
    void offerRevive();
    void updateReviveOffer(float dt);
    void awaitRevivePayment(float dt);
    void settleRevive(bool paid);
    void revive();
    void closePauseDialog();
    bool isPauseDialogUp() const;

    void noteNextTarget(bool boss);
    void showClock();
    void setClockWarning(bool on);
    void showArrow(bool shown);
    void startGoldCount();
    void updateGoldCount();

    RefPtr<Hero> m_hero;
    std::vector<SquadCard> m_squad;
    CoolingButton m_firstSkill;
    CoolingButton m_thirdSkill;
    Meter m_energy;
    Meter m_mana;

    CoolingButton m_superSkill;
    bool m_superSkillAdvised = false;
    /// Paid for, and waiting for the battle to run.
    int m_superSkillsOwed = 0;
    float m_reviveSeconds = -1;
    /// While a revive is being paid for: the seconds since its payment ended without saying paid or
    /// failed, or -1 while it still runs. Absent when no revive is being paid for.
    std::optional<float> m_revivePayment;

    AnimSprite* m_arrow = nullptr;
    AnimSprite* m_skillFinger = nullptr;
    AnimSprite* m_walkFinger = nullptr;
    /// Once the player has done what a finger teaches, in this battle, it does not come back.
    bool m_soldierCalled = false;
    bool m_skillCast = false;

    float m_clock = 0;
    int m_shownSeconds = -1;
    bool m_clockWarning = false;
    int m_buildingsLeft = 0;
    int m_shownGold = 0;
    bool m_countsGold = false;
};

} // namespace ZQ_Game
