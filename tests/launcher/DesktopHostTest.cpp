/*
 * Puts messages to the desktop host as the game would and checks the text or number it gives back.
 * A message is JSON whose JniMsgId picks the answer, and answers handed over in GameOptions come
 * before the host's own. A payment is also answered at once, while the question for the player
 * waits in the host until it is taken.
 */
#include "platform/desktop/DesktopHost.h"

#include "BuildSettings.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "engine/io/Files.h"
#include "platform/desktop/launcher/WindowHost.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using engine::Json;
using testing::HasSubstr;

/// The desktop host with nobody behind it: only its answers are seen.
class QuietHost final : public DesktopHost
{
public:
    using DesktopHost::DesktopHost;

    std::string ask(eJniMsgId id)
    {
        // Doubled braces are fmt's way to write plain ones: for JNI_MSG_AB_VALUE the message reads
        // {"JniMsgId":8031}.
        return askText(fmt::format(R"({{"JniMsgId":{}}})", static_cast<int>(id)));
    }

private:
    void onMessage(eJniMsgId, const Json&) override {}
};

TEST(DesktopHost, AnswersEveryQuestionOfTheGameAsAPhoneWithoutExtrasWould)
{
    engine::files::setWritablePath("/tmp/tobrel-desktop-host/");
    QuietHost host(GameOptions{});
    const std::pair<eJniMsgId, std::string> answers[] = {
        {JNI_MSG_SOUND_SETTING, R"({"result":0})"},
        {JNI_MSG_MORE_GAME, ""},
        {JNI_MSG_MORE_GAME_QUERY, "0"},
        {JNI_MSG_MEMORY_PURGED, ""},
        {JNI_MSG_IMEI, ""},
        {JNI_MSG_WX_LOGIN, ""},
        {JNI_MSG_EXIT_DIALOG, ""},
        {JNI_MSG_STORAGE_DIR, "/tmp/tobrel-desktop-host/"},
        {JNI_MSG_SCREEN_SHARE, ""},
        {JNI_MSG_AB_VALUE, "255"},
        {JNI_MSG_PAY, "0"},
        {JNI_MSG_BACK_KEY, ""},
        {JNI_MSG_GIFT_DIRECT_PAY, "0"},
        {JNI_MSG_ABOUT_TAG, "0"},
        {JNI_MSG_WX_SUPPORTED, "0"},
        {JNI_MSG_SHOW_BUY_BUTTON, "0"},
        {JNI_MSG_TEST_VERSION, "0"},
    };
    // The id is printed on failure, since the loop gives the same source line for each pair.
    for (const auto& [id, answer] : answers)
        EXPECT_EQ(host.ask(id), answer) << id;

    // Memory differs from machine to machine, so these two are only checked to be positive
    // numbers; std::stoll throws, and so fails the test, if the answer is no number.
    for (const eJniMsgId memory : {JNI_MSG_TOTAL_MEMORY, JNI_MSG_USED_MEMORY})
        EXPECT_GT(std::stoll(host.ask(memory)), 0) << memory;
    const Json header = Json::parse(host.ask(JNI_MSG_COMMON_HEADER)).value_or(Json())["comHeader"];
    EXPECT_FALSE(header[settings::HEADER_APP_ID].stringOr().empty());
    // The fallback is true, so a header without this key fails here just as one that says true
    // does.
    EXPECT_FALSE(header[settings::HEADER_IS_WX].boolOr(true));
}

TEST(DesktopHost, GivenAnswersReplaceItsOwnAndItsWordOnWeChat)
{
    GameOptions options;
    options.answers = {{JNI_MSG_WX_SUPPORTED, "1"}, {JNI_MSG_AB_VALUE, "12"}, {JNI_MSG_IMEI, "35"}};
    QuietHost host(options);

    // 8031 is the number of JNI_MSG_AB_VALUE and 8038 that of JNI_MSG_WX_SUPPORTED, so the texts
    // "12" and "1" given above come back as numbers.
    EXPECT_EQ(host.askNumber(R"({"JniMsgId":8031})"), 12);
    EXPECT_EQ(host.askNumber(R"({"JniMsgId":8038})"), 1);
    EXPECT_EQ(host.ask(JNI_MSG_IMEI), "35");
    // No answer was given for the header itself: its flag follows the one given for
    // JNI_MSG_WX_SUPPORTED.
    EXPECT_THAT(host.ask(JNI_MSG_COMMON_HEADER),
                HasSubstr(fmt::format(R"("{}":true)", settings::HEADER_IS_WX)));
    EXPECT_EQ(host.askNumber("not a message"), -1);
}

TEST(DesktopHost, APaymentIsAQuestionThatSaysNoMoneyIsCharged)
{
    WindowHost host(GameOptions{});
    EXPECT_EQ(host.askNumber(R"({"Price":600,"ProductName":"Gold","JniMsgId":8032})"), 0);

    // Taking the question also removes it from the host, which is why the second call below finds
    // none.
    const std::optional<Question> question = host.takeQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title, "Gold");
    EXPECT_THAT(question->text, HasSubstr("No money is charged."));
    EXPECT_FALSE(host.takeQuestion());
}

} // namespace
