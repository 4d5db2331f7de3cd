#pragma once

#include "Classes/Core/MsgType.h"
#include "Classes/Core/Prelude.h"

namespace ZQ_Game {

/// One game message, as its listeners get it.
class MsgData final : public Ref
{
public:
    MsgData(eMsgType type, int param, Ref* obj) : m_type(type), m_param(param), m_obj(obj) {}

    static MsgData* create(eMsgType type, int param, Ref* obj) { return make<MsgData>(type, param, obj); }

    eMsgType getType() const { return m_type; }
    int getParam() const { return m_param; }
    Ref* getObj() const { return m_obj; }

    /// The bus frame at which a delayed message falls due; 0 for an immediate one.
    int getSendFrame() const { return m_sendFrame; }
    void setSendFrame(int frame) { m_sendFrame = frame; }

private:
    eMsgType m_type;
    int m_param;
    RefPtr<Ref> m_obj;
    int m_sendFrame = 0;
};

} // namespace ZQ_Game
