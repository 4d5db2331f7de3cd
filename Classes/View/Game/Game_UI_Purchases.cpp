#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/BulletPool.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/View/Game/Game_UI.h"
#include "engine/action/Actions.h"
#include "engine/scene/ProgressTimer.h"

namespace ZQ_Game {
namespace {

constexpr int SUPER_SKILL_SOLDIERS = 8;
constexpr float SUPER_SKILL_SECONDS = 10;
/// The button shares the timer of the smaller squad cards.
constexpr float SUPER_SKILL_TIMER_SCALE = 1.3f;
/// The button blinks while a monster is this close to the hero.
constexpr int DANGER_DISTANCE = 200;
constexpr float REVIVE_OFFER_SECONDS = 6;
/// How long a revive's payment may have ended before its result must have come: the result is posted
/// a frame after the payment ends.
constexpr float REVIVE_RESULT_SECONDS = 0.5f;

void sweepMonstersAway()
{
    MonsterPool::getInstance()->setAllMonsterDie();
    BulletPool::getInstance()->setBulletIdleForMst();
}

} // namespace

void Game_UI::showPrice(Where label, int chargeId)
{
    if (const std::optional<int> price = Ht2pHp::getInstance()->getChargePrice(chargeId))
        setTextAtlas(label, *price);
}

bool Game_UI::isPauseDialogUp() const
{
    return getParent() && getParent()->getChildByTag(TAG_GAME_PAUSE);
}

void Game_UI::closePauseDialog()
{
    if (isPauseDialogUp())
        sendEvent(EVENT_CLOSE_TOP, 0, getParent()->getChildByTag(TAG_GAME_PAUSE));
}

void Game_UI::initSuperSkill()
{
    m_superSkill = makeCoolingButton("C_Button_Max", {}, CARD_TIMER);
    m_superSkill.timer->setScale(SUPER_SKILL_TIMER_SCALE);
    bindTouchEventListener(m_superSkill.button, [this] { useSuperSkill_Pre(); });
    setWidgetVisible(m_superSkill.button, "C_Image_Diamond", false);
    setWidgetVisible(m_superSkill.button, "C_Image_RMB", true);
    showPrice({m_superSkill.button, "C_AtlasLabel_RMB"}, CHARGE_SUPER_SKILL);
}

void Game_UI::useSuperSkill_Pre()
{
    if (!battle().isRunning())
        return;
    sendEvent(EVENT_PAUSE);
    Ht2pHp::getInstance()->doPay(GAME_CHARGE_SP, CHARGE_SUPER_SKILL);
}

void Game_UI::settleSuperSkill(bool paid)
{
    // Whatever else has paused the battle meanwhile must resume it too.
    if (isPauseDialogUp()) {
        closePauseDialog();
        sendEvent(EVENT_RESUME);
    }
    if (paid && battle().isRunning())
        useSuperSkill();
    else if (paid)
        ++m_superSkillsOwed;
}

void Game_UI::useSuperSkill()
{
    stopBlinking(m_superSkill.button);
    m_superSkill.coolDown(SUPER_SKILL_SECONDS, [this] { m_superSkillAdvised = false; });
    const int lastSlot = gameData().getBattleSoldierSize() - 1;
    for (int i = 0; i < SUPER_SKILL_SOLDIERS; ++i)
        sendEvent(EVENT_CALL_SOLDIER, Tools::getRandom(0, lastSlot), Bool::create(true));
    sweepMonstersAway();
}

void Game_UI::updateSuperSkillTip()
{
    const int dangerLine = MonsterPool::getInstance()->getLeftMostMonsterPosX() - DANGER_DISTANCE;
    const bool inDanger = m_hero->getPositionX() >= static_cast<float>(dangerLine);
    if (std::exchange(m_superSkillAdvised, inDanger) == inDanger)
        return;
    stopBlinking(m_superSkill.button);
    if (inDanger)
        m_superSkill.button->runAction(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
}

void Game_UI::initReviveOffer()
{
    const auto bindAnswer = [this](std::string_view button, eGameEventType event) {
        bindTouchEventListener({"C_Panel_FH", button}, [this, event] {
            closeReviveOffer();
            if (event == EVENT_BUY_REVIVE)
                m_revivePayment = -1.0f;
            sendEvent(event);
        });
    };
    bindAnswer("C_Button_Close", EVENT_GIVE_UP);
    bindAnswer("C_Button_Sure", EVENT_BUY_REVIVE);
    showPrice("C_Panel_FH/C_AtlasLabel_Prize", CHARGE_REVIVE);
}

void Game_UI::offerRevive()
{
    if (battle().isOver())
        return;
    // A hero's fall plays on during a pause, and the offer must not run out unseen behind that dialog.
    closePauseDialog();
    setWidgetVisible("C_Panel_FH", true);
    battle().setPlatformState(PLATFORM_STATE_PAUSED);
    m_reviveSeconds = REVIVE_OFFER_SECONDS;
}

void Game_UI::closeReviveOffer()
{
    setWidgetVisible("C_Panel_FH", false);
    m_reviveSeconds = -1;
}

void Game_UI::updateReviveOffer(float dt)
{
    if (m_reviveSeconds <= 0)
        return;
    m_reviveSeconds -= dt;
    if (m_reviveSeconds > 0) {
        setTextAtlas("C_Panel_FH/C_AtlasLabel_Time", static_cast<int>(m_reviveSeconds));
    } else {
        closeReviveOffer();
        sendEvent(EVENT_GIVE_UP);
    }
}

// A payment that ends neither paid nor failed says nothing more, and the battle would stand still for
// good: the offer comes back, so that the player can pay again or give up.
void Game_UI::awaitRevivePayment(float dt)
{
    if (!m_revivePayment || KDJH::getInstance()->getIsCharging())
        return;
    *m_revivePayment = std::max(*m_revivePayment, 0.0f) + dt;
    if (*m_revivePayment < REVIVE_RESULT_SECONDS)
        return;
    m_revivePayment.reset();
    offerRevive();
}

void Game_UI::settleRevive(bool paid)
{
    m_revivePayment.reset();
    if (paid)
        revive();
    else
        sendEvent(EVENT_GIVE_UP);
}

void Game_UI::revive()
{
    if (battle().isOver())
        return;
    closeReviveOffer();
    setWidgetVisible("C_Button_Pause", true);
    sendEvent(EVENT_RESUME);
    toAddBattleTime();
    sweepMonstersAway();
    battle().setisGameEnding(false);
    m_hero->revive();
    useSuperSkill();
}

} // namespace ZQ_Game
