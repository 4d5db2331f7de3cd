/*
 * Builds the JSON messages exchanged with the Java host and passes the outgoing ones on through
 * KDJH. One init turns an id and an object into text, the other reads received bytes. The host's
 * answer is the return value of the send; with `echo` set, the message is afterwards also posted
 * to the game's own listeners.
 */
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"

#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/GameData.h"
#include "engine/io/Files.h"
#include "platform/services/HostChannel.h"

namespace ZQ_Game {
namespace {

constexpr std::size_t MIN_MESSAGE_SIZE = 4;
constexpr std::size_t MIN_DIRECTORY_SIZE = 5;

/// In variant 2 of the screens, every other wish to leave is met with the gold gift.
bool offerGiftInsteadOfExit()
{
    GameData& player = gameData();
    const bool offers = player.getShowAorB() == VARIANT_B && player.getBuyGiftForExitState() == EXIT_GIFT_DUE;
    // DUE makes the offer and turns into SHOWING; the next call finds SHOWING, sets DUE again and
    // lets the exit go ahead.
    player.setBuyGiftForExitState(offers ? EXIT_GIFT_SHOWING : EXIT_GIFT_DUE);
    if (offers)
        postMessage(MSG_OFFER_GOLD_GIFT);
    return offers;
}

} // namespace

JniMsg* JniMsg::create(eJniMsgId id, Json object)
{
    return makeInitialised<JniMsg>(id, std::move(object));
}

JniMsg* JniMsg::createByBuffer(std::string_view bytes)
{
    return makeInitialised<JniMsg>(bytes);
}

std::string JniMsg::SendMsg(eJniMsgId id, Json object, bool echo)
{
    JniMsg* message = create(id, std::move(object));
    if (!message)
        return {};
    std::string answer = KDJH::getInstance()->jSendMsgToJava(message->getDataString());
    if (echo)
        message->post();
    return answer;
}

std::string JniMsg::SendMsg(eJniMsgId id, bool echo)
{
    // Only this overload can hold the exit back, and it then returns an empty answer without
    // asking the host. A call that passes an object goes straight to the host.
    if (id == JNI_MSG_EXIT_DIALOG && offerGiftInsteadOfExit())
        return {};
    return SendMsg(id, Json::object(), echo);
}

int JniMsg::SendMsg_Long(eJniMsgId id, Json object, bool echo)
{
    JniMsg* message = create(id, std::move(object));
    if (!message)
        return platform::HostChannel::NO_ANSWER;
    const int answer = KDJH::getInstance()->jSendMsgToJava_Long(message->getDataString());
    if (echo)
        message->post();
    return answer;
}

int JniMsg::SendMsg_Long(eJniMsgId id, bool echo)
{
    return SendMsg_Long(id, Json::object(), echo);
}

bool JniMsg::Tell(eJniMsgId id, Json object)
{
    const JniMsg* message = create(id, std::move(object));
    return message && KDJH::getInstance()->jTellJava(message->getDataString());
}

std::string JniMsg::askStorageDirectory()
{
    const std::string directory = SendMsg(JNI_MSG_STORAGE_DIR);
    // An answer too short to be a directory, such as an empty one, falls back to the game's
    // writable path.
    return directory.size() >= MIN_DIRECTORY_SIZE ? directory : files::writablePath();
}

bool JniMsg::init(eJniMsgId id, Json object)
{
    if (!object.isObject())
        return false;
    m_id = id;
    m_data = std::move(object);
    // Must come before the dump, so that the text carries the id. It replaces a member of that
    // name in the caller's object.
    m_data.set(ID_MEMBER, static_cast<int>(id));
    m_text = m_data.dump();
    return true;
}

bool JniMsg::init(std::string_view bytes)
{
    if (bytes.size() < MIN_MESSAGE_SIZE)
        return false;
    m_data = Json::parse(bytes).value_or(Json());
    m_id = static_cast<eJniMsgId>(m_data[ID_MEMBER].intOr(JNI_MSG_NONE));
    // Keeps the bytes as received instead of a fresh dump. The test below then refuses anything
    // but an object, such as an array.
    m_text = bytes;
    return m_data.isObject();
}

void JniMsg::post()
{
    MsgHelper::getInstance()->delayPostNotification(1, MSG_JNI, m_id, this);
}

} // namespace ZQ_Game
