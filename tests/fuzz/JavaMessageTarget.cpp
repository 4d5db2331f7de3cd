// A message from the host, as the channel delivers it. A message that is taken must say what it is, keep its
// text, and come out the same when the game builds it again; then it crosses the bus to its listeners.

#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "engine/base/NotificationCenter.h"
#include "tests/fuzz/Fixture.h"

using namespace ZQ_Game;

namespace {

/// Counts what the bus brings of the host's messages.
struct World
{
    World()
    {
        KDJH::getInstance();
        NotificationCenter::instance().addObserver(listener, GAME_MESSAGE_KEY, [this](Ref* object) {
            const auto* message = static_cast<const MsgData*>(object);
            if (message->getType() == MSG_JNI && dynamic_cast<JniMsg*>(message->getObj()))
                ++heard;
        });
    }

    RefPtr<Ref> listener = make<Ref>();
    int heard = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World world;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const JniMsg* message = JniMsg::createByBuffer(bytes)) {
        require(message->getData().isObject() && message->getDataString() == bytes);
        require(message->getMsgId() == message->getData()[JniMsg::ID_MEMBER].intOr(JNI_MSG_NONE));
        const JniMsg* rebuilt = JniMsg::create(message->getMsgId(), message->getData());
        require(rebuilt);
        const JniMsg* reread = JniMsg::createByBuffer(rebuilt->getDataString());
        require(reread && reread->getMsgId() == message->getMsgId() &&
                reread->getData().dump() == rebuilt->getDataString());
    }

    const int before = world.heard;
    platform::host::deliver(bytes);
    for (int frame = 0; frame < 3; ++frame)
        MsgHelper::getInstance()->logic();
    require(world.heard - before == (JniMsg::createByBuffer(bytes) ? 1 : 0));
    drainAutoreleasePool();
    return 0;
}
