/*
 * Redeems codes through the exchange dialog of a running game and checks what is sent, paid and
 * shown. The fixture opens the dialog before each test, redeem() types and confirms a code, and
 * countdown() then follows the lock on the confirm button until it can be tapped again.
 */
#include "Classes/Core/TipId.h"
#include "protocol/Messages.h"
#include "tests/account/AccountTest.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

class ExchangeCodeTest : public AccountTest
{
protected:
    void SetUp() override
    {
        startInMenus();
        tap("C_Button_Skin");
    }

    /// The figures that the countdown shows until the button takes touches again.
    std::vector<std::string> countdown()
    {
        std::vector<std::string> shown;
        stepUntil([&] {
            for (const std::string& figure : texts("AtlasLabel_10")) {
                // A figure stays for several frames, so it is recorded only when it differs from
                // the last one.
                if (shown.empty() || shown.back() != figure)
                    shown.push_back(figure);
            }
            return isTappable("UI_ExchangeCode/C_Button_Sure");
        });
        EXPECT_FALSE(isShown("AtlasLabel_10"));
        return shown;
    }
};

TEST_F(ExchangeCodeTest, OnlyTenDigitsAreSent)
{
    redeem("123456789");
    redeem("x0");
    // Typing adds to what the refused code left. The x fills the tenth place and the 0 is dropped.
    EXPECT_EQ(text("C_TextField_Skin"), "123456789x");
    EXPECT_THAT(tips(), ElementsAre(TIP_EXCHANGE_CODE_INVALID, TIP_EXCHANGE_CODE_INVALID));
    EXPECT_EQ(requestsSent(proto::EXCHANGE_CODE), 0);
}

TEST_F(ExchangeCodeTest, AGoodCodePaysOnceAndARefusalLocksTheButtonLonger)
{
    const std::int64_t before = player("gold");
    redeem("1234567890");
    const std::int64_t after = player("gold");
    EXPECT_GT(after, before);
    EXPECT_EQ(text("C_TextField_Skin"), "");
    step(3);
    EXPECT_THAT(countdown(), ElementsAre("3", "2", "1", "0"));

    redeem("1234567890");
    EXPECT_THAT(tips(), Contains(TIP_EXCHANGE_CODE_INVALID));
    // Eleven figures after a refusal, against four after a payout.
    EXPECT_THAT(countdown(), SizeIs(11));
    EXPECT_EQ(player("gold"), after);
}

} // namespace
