/*
 * Runs messages both ways between the game and its host, with the fixture itself standing in as
 * the host. What the game sends lands in sent, numeric questions are answered with numberAnswer,
 * and an observer records the type and parameter of posted game messages in heard. Echoes and
 * messages delivered by the host are queued, so a test has to run MsgHelper's logic() before it
 * looks for them.
 */
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"

#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "engine/base/NotificationCenter.h"
#include "platform/services/HostChannel.h"

#include <gmock/gmock.h>

namespace {

using namespace ZQ_Game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class JniMsgTest : public testing::Test, public platform::HostChannel
{
protected:
    JniMsgTest()
    {
        // The host layer is given a plain pointer to this fixture, so the destructor has to take
        // it back before the object is gone.
        platform::host::setChannel(this);
        NotificationCenter::instance().addObserver(m_observer, GAME_MESSAGE_KEY, [this](Ref* object) {
            const auto* message = static_cast<MsgData*>(object);
            heard.emplace_back(message->getType(), message->getParam());
        });
    }

    ~JniMsgTest() override
    {
        platform::host::setChannel(nullptr);
        drainAutoreleasePool();
    }

    // emplace_back returns the string it has just stored, so each question is answered with its
    // own text.
    std::string askText(std::string_view message) override { return sent.emplace_back(message); }
    std::int32_t askNumber(std::string_view /*message*/) override { return numberAnswer; }

    int numberAnswer = 255;
    std::vector<std::string> sent;
    std::vector<std::pair<eMsgType, int>> heard;

private:
    RefPtr<Ref> m_observer = make<Ref>();
};

TEST_F(JniMsgTest, MessagesAreCompactWithTheIdLast)
{
    JniMsg::SendMsg(JNI_MSG_STORAGE_DIR);
    JniMsg::SendMsg(JNI_MSG_PAY, Json::object({{"PayType", 1}, {"ProductName", "宝\"石"}}));
    // An array has no place for the id, so this call sends nothing: three calls leave two entries
    // in sent.
    JniMsg::SendMsg(JNI_MSG_PAY, Json::array());
    EXPECT_THAT(
        sent, ElementsAre(R"({"JniMsgId":8025})", R"({"PayType":1,"ProductName":"宝\"石","JniMsgId":8032})"));
}

TEST_F(JniMsgTest, WithoutAHostThereIsNoAnswerButStillAnEcho)
{
    platform::host::setChannel(nullptr);
    EXPECT_EQ(JniMsg::SendMsg(JNI_MSG_IMEI), "");
    EXPECT_EQ(JniMsg::SendMsg_Long(JNI_MSG_AB_VALUE, true), -1);
    // The echo waits in the queue until logic() runs. Then one entry appears, from the call that
    // passed true.
    EXPECT_THAT(heard, IsEmpty());
    MsgHelper::getInstance()->logic();
    EXPECT_THAT(heard, ElementsAre(Pair(MSG_JNI, JNI_MSG_AB_VALUE)));
}

TEST_F(JniMsgTest, OnlyObjectsFromTheHostArePosted)
{
    // Kept apart from 0, which is the id posted for an object without a usable numeric one.
    constexpr int DROPPED = -1;
    const std::pair<std::string, int> cases[] = {
        {R"({"JniMsgId":8024,"Result":true})", 8024},
        {R"({"a":1})", 0},
        {R"({"JniMsgId":"8024"})", 0},
        {R"({"JniMsgId":1e99})", 0},
        {"{ }", DROPPED},
        {"[8024]", DROPPED},
        {"8024", DROPPED},
        {R"({"JniMsgId":8024)", DROPPED},
        {R"({"JniMsgId":8024,"a":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}", DROPPED},
    };
    KDJH::getInstance();
    for (const auto& [text, id] : cases) {
        // Without this, heard[0] would still be the message of an earlier case.
        heard.clear();
        platform::host::deliver(text);
        MsgHelper::getInstance()->logic();
        EXPECT_EQ(heard.empty() ? DROPPED : heard[0].second, id) << text.substr(0, 40);
    }
}

TEST_F(JniMsgTest, VariantTwoOffersAGiftBeforeEachExitDialog)
{
    JniMsg::SendMsg(JNI_MSG_EXIT_DIALOG);
    EXPECT_EQ(sent.size(), 1u);

    numberAnswer = 254;
    // The calls alternate: the first offers a gift and sends nothing (1), the second sends the
    // dialog (2), the third offers again (2), the fourth sends (3).
    for (const std::size_t dialogs : {1, 2, 2, 3}) {
        JniMsg::SendMsg(JNI_MSG_EXIT_DIALOG);
        EXPECT_EQ(sent.size(), dialogs);
    }
    EXPECT_THAT(heard, ElementsAre(Pair(MSG_OFFER_GOLD_GIFT, -1), Pair(MSG_OFFER_GOLD_GIFT, -1)));
}

} // namespace
