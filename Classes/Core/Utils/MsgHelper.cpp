#include "Classes/Core/Utils/MsgHelper.h"

#include "Classes/Core/Utils/KDJniHelper/Purchase.h"
#include "Classes/Model/GameData.h"
#include "engine/base/NotificationCenter.h"

namespace ZQ_Game {
namespace {

void deliver(MsgData* message)
{
    NotificationCenter::instance().post(GAME_MESSAGE_KEY, message);
}

} // namespace

void MsgHelper::postNotification(eMsgType type, int param, Ref* obj)
{
    deliver(MsgData::create(type, param, obj));
}

void MsgHelper::delayPostNotification(int frames, eMsgType type, int param, Ref* obj)
{
    MsgData* message = MsgData::create(type, param, obj);
    if (frames > 0)
        message->setSendFrame(m_frame + frames);
    m_pending.emplace_back(message);
}

void MsgHelper::logic()
{
    ++m_frame;
    // Listeners queue messages of their own, which must wait for the next call.
    std::vector<RefPtr<MsgData>> notDue;
    for (RefPtr<MsgData>& message : std::exchange(m_pending, {})) {
        if (message->getSendFrame() > m_frame) {
            notDue.push_back(std::move(message));
            continue;
        }
        // A purchase is granted before any listener reacts, and even if there is none.
        if (message->getType() == MSG_PAY_SUCCESS) {
            gameData().handlePaySuccess(message->getParam());
            Receipt::redeem(message->getObj());
        }
        deliver(message);
    }
    m_pending.insert(m_pending.end(), notDue.begin(), notDue.end());
}

} // namespace ZQ_Game
