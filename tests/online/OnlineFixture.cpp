#include "tests/online/OnlineFixture.h"

#include "BuildSettings.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "platform/services/Analytics.h"

namespace ZQ_Game {
namespace {

void loadTables()
{
    XMLReader::loadFromText<XmlInfo_Charge_Offline>(R"(
        <Row ID="2001" Name="Gold" Price="6" ItemID="1" Content="1000"/>
        <Row ID="2003" Name="Chips" Price="4" ItemID="3,1" Content="40,7"/>
        <Row ID="2004" Name="Lopsided" Price="4" ItemID="3,1" Content="40"/>
        <Row ID="2008" Name="Daily" Price="1" ItemID="1" Content="5"/>)");
    XMLReader::loadFromText<XmlInfo_Skin>(
        R"(<Row ID="1" ItemID="1" ItemCount="300"/> <Row ID="2" ItemID="3" ItemCount="2"/>)");
    std::string items = R"(<Row ID="3"/>)";
    for (int hero = 1; hero <= 10; ++hero)
        items += fmt::format(R"(<Row ID="{}"/>)", fragmentItemOf(hero));
    XMLReader::loadFromText<XmlInfo_ItemInfo>(items);
}

} // namespace

OnlineTest::OnlineTest() : m_listener(make<Ref>())
{
    clock::script(1'800'000'000);
    files::setWritablePath(directory.path());
    platform::host::setChannel(this);
    device.set(settings::HEADER_APP_ID, "app")
        .set(settings::HEADER_USER_AGENT, std::string(100, 'u'))
        .set(settings::HEADER_IMEI, Json::array({"123456789012345"}));
    loadTables();
    gameData().init();
    Ht2pHp::setServerAddresses({server.url()});
    platform::setAnalyticsObserver([this](std::string_view call, const Json& arguments) {
        analytics.push_back(std::string(call) + arguments.dump());
    });
    NotificationCenter::instance().addObserver(m_listener, GAME_MESSAGE_KEY, [this](Ref* object) {
        const auto* message = static_cast<MsgData*>(object);
        messages.emplace_back(message->getType(), message->getParam());
    });
}

OnlineTest::~OnlineTest()
{
    http::shutDown();
    platform::setAnalyticsObserver(nullptr);
    platform::host::setChannel(nullptr);
    NotificationCenter::instance().clear();
    drainAutoreleasePool();
}

void OnlineTest::run(float seconds)
{
    for (int frame = 0; frame < static_cast<int>(seconds / FRAME_SECONDS); ++frame) {
        http::waitForReplies(std::chrono::minutes(1));
        http::deliverReplies();
        MsgHelper::getInstance()->logic();
        client().logic(FRAME_SECONDS);
        drainAutoreleasePool();
    }
    http::waitForReplies(std::chrono::minutes(1));
}

proto::RegisterResponseProto OnlineTest::registration()
{
    proto::RegisterResponseProto reply;
    reply.mutable_headerresponse()->set_userid(USER_ID);
    reply.set_pwd(PASSWORD);
    reply.set_token(TOKEN);
    return reply;
}

void OnlineTest::queueLogin(const std::string& token)
{
    proto::LoginResponseProto reply;
    reply.set_token(token);
    server.queue(proto::LOGIN, proto::SUCCESS, reply);
}

void OnlineTest::signUp()
{
    server.queue(proto::REGISTER, proto::SUCCESS, registration());
    client().doRegister(0, "");
    client().setWaitUploadCD(0);
    run(1);
    ASSERT_TRUE(client().isLoggedIn());
    messages.clear();
    analytics.clear();
}

std::vector<int> OnlineTest::heard(eMsgType type) const
{
    std::vector<int> parameters;
    for (const auto& message : messages) {
        if (message.first == type)
            parameters.push_back(message.second);
    }
    return parameters;
}

std::string OnlineTest::askText(std::string_view message)
{
    if (JniMsg::createByBuffer(message)->getMsgId() != JNI_MSG_COMMON_HEADER)
        return {};
    return Json::object({{"comHeader", device}}).dump();
}

std::int32_t OnlineTest::askNumber(std::string_view message)
{
    if (JniMsg::createByBuffer(message)->getMsgId() != JNI_MSG_PAY)
        return 0;
    payments.emplace_back(message);
    return paymentAnswer;
}

} // namespace ZQ_Game
