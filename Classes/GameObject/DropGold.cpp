/*
 * Takes a coin through a chain of actions: setMoveAction makes it jump and rest, flyToCounter
 * sends it shrinking to the counter, and the end of that flight credits the gold and frees the
 * coin. onMove pauses and resumes the chain with the battle.
 */
#include "Classes/GameObject/DropGold.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/PlatformModel.h"
#include "engine/action/Actions.h"

namespace ZQ_Game {
namespace {

constexpr float JUMP_SECONDS = 1;
constexpr float JUMP_HEIGHT = 150;
constexpr float REST_SECONDS = 1;
constexpr float FLIGHT_SECONDS = 0.8f;

} // namespace

void DropGold::resetObjInfo()
{
    IAnimObject::resetObjInfo();
    m_life = {};
}

void DropGold::onMove(float /*dt*/)
{
    // A state that is neither paused nor running leaves the actions as they are.
    if (battle().getPlatformState() == PLATFORM_STATE_PAUSED)
        pause();
    else if (battle().isRunning())
        resume();
}

void DropGold::setMoveAction()
{
    // A draw of 10 lands the coin 45 to the left, 55 straight below its jump and 100 lands it 45
    // to the right.
    const int dx = Tools::getRandom(10, 100) - 55;
    const int dy = Tools::getRandom(10, 50);
    Action* jump = act::ease(act::jumpBy(JUMP_SECONDS, {dx, dy}, JUMP_HEIGHT), easing::bounceOut);
    // The field may scroll while the coin lies there, so the way is worked out when it takes off.
    runAction(act::sequence(jump, act::delay(REST_SECONDS), act::call([this] { flyToCounter(); })));
}

void DropGold::flyToCounter()
{
    const Vec2 counter = getParent()->convertToNodeSpace(battle().getgoldIconPos());
    Action* flight = act::together(act::moveTo(FLIGHT_SECONDS, counter), act::scaleTo(FLIGHT_SECONDS, 0));
    runAction(act::sequence(flight, act::call([this] {
                                // The gold is added before the message goes out, so that a
                                // receiver can read the new total.
                                credit();
                                postMessage(MSG_GOLD_COLLECTED);
                                setObjState(OBJ_STATE_IDLE);
                            })));
}

void DropGold::credit()
{
    // The mark holds until resetObjInfo clears it for the coin's next use.
    if (!std::exchange(m_life.credited, true))
        battle().setaddBattleGold(saturatingAdd(battle().getaddBattleGold(), m_life.gold));
}

} // namespace ZQ_Game
