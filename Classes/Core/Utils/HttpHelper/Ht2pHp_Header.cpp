#include "BuildSettings.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp_State.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/GameData.h"

#include <algorithm>
#include <array>

namespace ZQ_Game {
namespace {

using Header = proto::HeaderRequestProto;

/// Looks a member up by a name that the program holds only masked.
template <const std::string_view& NAME>
const Json& member(const Json& device)
{
    constexpr int KEY = 0x80 | NAME.size();
    constexpr auto MASKED = [] {
        std::array<char, NAME.size()> bytes{};
        std::copy(NAME.begin(), NAME.end(), bytes.begin());
        Ht2pHp::getZdstr(bytes.data(), bytes.size(), KEY);
        return bytes;
    }();
    auto name = MASKED;
    Ht2pHp::getZdstr(name.data(), name.size(), KEY);
    return device[{name.data(), name.size()}];
}

std::vector<std::string> textsOf(const Json& array)
{
    std::vector<std::string> texts;
    for (const Json& item : array.items()) {
        if (item.isString())
            texts.push_back(item.stringOr());
    }
    return texts;
}

void replaceList(const Json& array, google::protobuf::RepeatedPtrField<std::string>& list)
{
    if (!array.isArray())
        return;
    const std::vector<std::string> texts = textsOf(array);
    list.Assign(texts.begin(), texts.end());
}

void describeDevice(const Json& device, Header& header)
{
    if (const auto text = member<settings::HEADER_OS_VERSION>(device).asString())
        header.set_osversionname(*text);
    if (const auto text = member<settings::HEADER_USER_AGENT>(device).asString())
        header.set_useragent(*text);
    if (const auto text = member<settings::HEADER_WIDTH>(device).asString())
        header.set_width(*text);
    if (const auto text = member<settings::HEADER_HEIGHT>(device).asString())
        header.set_height(*text);
    if (const auto size = member<settings::HEADER_RAM_SIZE>(device).asInt())
        header.set_ramsize(*size);
    if (const auto size = member<settings::HEADER_ROM_SIZE>(device).asInt())
        header.set_romsize(*size);
    if (const auto size = member<settings::HEADER_SDCARD_SIZE>(device).asInt())
        header.set_sdcardsize(*size);
    if (const auto time = member<settings::HEADER_TIMESTAMP>(device).asInt64())
        header.set_localtimestamp(*time);
}

void describeNetwork(const Json& device, Header& header)
{
    replaceList(member<settings::HEADER_IMSI>(device), *header.mutable_imsi());
    replaceList(member<settings::HEADER_IMEI>(device), *header.mutable_imei());
    if (const auto text = member<settings::HEADER_LAC>(device).asString())
        header.set_lac(*text);
    if (const auto text = member<settings::HEADER_SMS_CENTER>(device).asString())
        header.set_smscenternum(*text);
    if (const auto flag = member<settings::HEADER_IS_WIFI>(device).asBool())
        header.set_iswifi(*flag);
}

void describeApplication(const Json& device, Header& header)
{
    if (const auto version = member<settings::HEADER_APP_VERSION>(device).asInt())
        header.set_appversion(*version);
    if (const auto text = member<settings::HEADER_APP_NAME>(device).asString())
        header.set_appname(*text);
    if (const auto flag = member<settings::HEADER_IS_WX>(device).asBool())
        header.set_iswx(*flag);
    if (const auto flag = member<settings::HEADER_IS_AP>(device).asBool())
        header.set_isap(*flag);
    if (const Json& list = member<settings::HEADER_THIRD_PARTIES>(device); list.isArray())
        header.set_thirdparty_op(Tools::recoverStringByChar(textsOf(list), ','));
}

} // namespace

void Ht2pHp::askHeader()
{
    const std::optional<Json> answer = Json::parse(JniMsg::SendMsg(JNI_MSG_COMMON_HEADER));
    if (answer && (*answer)["comHeader"].isObject())
        fillHeader((*answer)["comHeader"]);
}

void Ht2pHp::fillHeader(const Json& device)
{
    Header& header = m_state->baseHeader;
    header.set_action(proto::UNKNOW);
    header.set_protoversion(proto::PROTOCOL_VERSION);
    header.set_islocalcheck(true);
    if (gameData().getUserId() > 0)
        header.set_userid(gameData().getUserId());
    describeDevice(device, header);
    describeNetwork(device, header);
    describeApplication(device, header);

    if (const auto id = member<settings::HEADER_CHANNEL_ID>(device).asString()) {
        setGameChannelId(*id);
        header.set_projectid(*id);
    }
    if (const auto id = member<settings::HEADER_APP_ID>(device).asString()) {
        setFreePayGameId(*id);
        header.set_appid(*id);
    }
    if (const auto phone = member<settings::HEADER_SERVICE_PHONE>(device).asString())
        setServicePhone(*phone);
    if (const auto id = member<settings::HEADER_PAY_USER_ID>(device).asString())
        setFreePayUserId(*id);
    const std::string userName = member<settings::HEADER_USER_NAME>(device).stringOr();
    if (!userName.empty() && gameData().getUserName().empty())
        gameData().setUserName(userName);
}

} // namespace ZQ_Game
