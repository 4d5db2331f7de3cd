// A reply of the game server, as the client takes it. The first byte says which of the sixteen requests it
// answers; the client applies it, tells the request's caller at most once, and the bus carries what it
// posted. No server is set, so whatever the client asks next fails at once.

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/GameData.h"
#include "protocol/Messages.h"
#include "tests/fuzz/GameWorld.h"

using namespace ZQ_Game;

namespace {

constexpr int ACTIONS = proto::Action_MAX;
constexpr int CHARGE_ID = 2001;
constexpr std::int64_t ORDER_ID = 77;

/// A player who has not signed up, and a charge point to pay.
struct World : GameWorld
{
    World()
    {
        XMLReader::loadFromText<XmlInfo_Charge_Offline>(
            R"(<Row ID="2001" Name="Gold" Price="6" ItemID="1" Content="1000"/>)");
        XMLReader::loadFromText<XmlInfo_ItemInfo>(R"(<Row ID="1"/> <Row ID="3"/>)");
        gameData().init();
        Ht2pHp::setServerAddresses({});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World world;
    if (size == 0)
        return 0;
    const auto action = static_cast<proto::Action>(1 + data[0] % ACTIONS);
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Not captured by reference: a callback that the client kept would outlive this call.
    static int answers;
    answers = 0;
    Ht2pHp::Exchange exchange{action, [](eHttpErrorCode) { ++answers; }, {CHARGE_ID, ORDER_ID}};
    Ht2pHp::getInstance()->handleHttpSuccess(exchange, body);
    for (int frame = 0; frame < 3; ++frame) {
        MsgHelper::getInstance()->logic();
        gameData().logic(1);
    }
    require(answers <= 1);
    drainAutoreleasePool();
    return 0;
}
