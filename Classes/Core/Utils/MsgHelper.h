#pragma once

#include "Classes/Core/Singleton.h"
#include "Classes/Core/TipId.h"
#include "Classes/Core/Utils/MsgData.h"

#include <vector>

namespace ZQ_Game {

/// The notification name under which every MsgData travels.
inline constexpr const char* GAME_MESSAGE_KEY = "Game_Message_Key";

/// The message bus: state changes and results go sideways to every listener, at once or some frames later.
/// Main thread only.
class MsgHelper : public Singleton<MsgHelper>
{
public:
    /// Every listener has run when this returns.
    void postNotification(eMsgType type, int param = NO_PARAM, Ref* obj = nullptr);
    /// With `frames` of 1 or less, the next logic() posts it.
    void delayPostNotification(int frames, eMsgType type, int param = NO_PARAM, Ref* obj = nullptr);

    /// Counts a frame and posts what is due. Only the controls call it, so delayed messages wait out a
    /// loading screen.
    void logic();

private:
    int m_frame = 0;
    std::vector<RefPtr<MsgData>> m_pending;
};

inline void postMessage(eMsgType type, int param = NO_PARAM, Ref* obj = nullptr)
{
    MsgHelper::getInstance()->postNotification(type, param, obj);
}

inline void showTip(eTipId tip)
{
    postMessage(MSG_SHOW_TIP, tip);
}

inline void showTip(eTipId tip, int number)
{
    postMessage(MSG_SHOW_TIP, tip, Integer::create(number));
}

} // namespace ZQ_Game
