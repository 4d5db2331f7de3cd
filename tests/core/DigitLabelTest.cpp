/*
 * Checks numbers composed of sprite glyphs, first built directly with TextAtlasCustom and then
 * attached to a widget by a screen, where they can also count or roll to a new value. The glyph
 * pictures all look alike, so read() recognises each one by its sprite frame and orders them by
 * their place in the world. The sheet that holds them is written before the launch.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "tests/core/CoreFixture.h"

namespace ZQ_Game {
namespace {

struct DigitLabel : CoreFixture
{
    void SetUp() override
    {
        // Pairs the part of a frame's name that varies with the character that read() returns for
        // it.
        std::map<std::string, char> signs = {
            {"Point", ','}, {"TenThousand", 'W'}, {"Gang", '/'}, {"X", 'x'}, {"+", '+'}};
        for (char digit = '0'; digit <= '9'; ++digit)
            signs[{digit}] = digit;
        std::vector<std::string> frames;
        for (const auto& [name, sign] : signs) {
            frames.push_back("Img_UI_Common_Num1_" + name + ".png");
            m_signs[frames.back()] = sign;
        }
        writeSheet("Img_UI_Common_Num1", frames);
        launchToMenus();
        screen = openScreen(1);
        host = screen->findWidget("Left");
    }

    TextAtlasCustom* label() const { return host->getChildByTag<TextAtlasCustom>(5000); }

    /// What the player reads, from left to right.
    std::string read(const Node* number) const
    {
        // Keyed by world x, the map sorts the glyphs from left to right even under a mirrored
        // parent. Two glyphs at the same x would count as one, and a glyph with an unknown frame
        // is left out.
        std::map<float, char> byPlace;
        for (Node* glyph : number->getChildren()) {
            for (const auto& [name, sign] : m_signs) {
                if (SpriteFrameCache::instance().findFrame(name) == static_cast<Sprite*>(glyph)->getFrame())
                    byPlace[glyph->getWorldPosition().x] = sign;
            }
        }
        std::string text;
        for (const auto& placed : byPlace)
            text += placed.second;
        return text;
    }

    PlainScreen* screen = nullptr;
    Widget* host = nullptr;
    std::map<std::string, char> m_signs;
};

TEST_F(DigitLabel, ComposesItsStyles)
{
    const std::tuple<int, DigitStyle, std::string> cases[] = {
        {0, {}, "0"},
        {1234567, {.separators = true}, "1,234,567"},
        {123456, {.separators = true}, "123,456"},
        {123456, {.abbreviate = true}, "12W"},
        {9999, {.prefix = CUSTOM_TEXT_PLUS, .abbreviate = true}, "+9999"},
        {3, {.prefix = CUSTOM_TEXT_MULTIPLY}, "x3"},
    };
    for (const auto& [value, style, text] : cases) {
        const auto* number = TextAtlasCustom::create(value, style);
        EXPECT_EQ(read(number), text);
        // Each glyph is 10 by 16 points, so the nine of "1,234,567" are 90 wide.
        EXPECT_EQ(number->getContentSize(), Size(10 * text.size(), 16));
    }
}

TEST_F(DigitLabel, AWidgetKeepsOneWhichStaysInPlaceEvenWhenMirrored)
{
    for (const float mirror : {1.f, -1.f}) {
        host->setScale(mirror);
        screen->setTextAtlasCustom(host, {}, 7, {}, TEXT_LAYOUT_RIGHT);
        // Gives no layout, yet the number must stay on the right where the first call put it.
        screen->setTextAtlasCustom(host, {}, 35, 100);
        // The panel's own text and one number: the second call replaced the 7 and did not add to
        // it.
        EXPECT_EQ(host->getChildrenCount(), 2);
        EXPECT_EQ(read(label()), "35/100");
        const Rect box = host->getWorldBoundingBox();
        // 10 points of gap plus six glyphs of 10 for "35/100"; 8 is half a glyph's height. The
        // place is the same for both signs of the scale.
        EXPECT_LT(label()->getWorldPosition().distanceTo({box.maxX() + 10 + 60, box.midY() - 8}), 0.01);
    }
}

TEST_F(DigitLabel, CountsAndRollsToExactlyItsTarget)
{
    screen->setTextAtlasCustom(host, {}, 100);
    // A duration of 0 starts nothing, so the old value stays.
    screen->setTextAtlasCustomRunEffect(host, 40, 0);
    wait(0.1f);
    EXPECT_EQ(read(label()), "100");

    screen->setTextAtlasCustomRunEffect(host, 40, 1);
    wait(0.5f);
    // Halfway from 100 to 40 lies 70. The value moves by 2 per frame at 30 frames a second, which
    // the tolerance of 3 covers.
    EXPECT_NEAR(std::stoi(read(label())), 70, 3);
    wait(0.7f);
    EXPECT_EQ(read(label()), "40");

    screen->setTextAtlasCustomRunEffect(host, 1250, 1, DIGITAL_EFFECT_ROLL);
    wait(0.5f);
    ASSERT_EQ(label()->getChildrenCount(), 4);
    // Halfway from 40 to 1250 lies 645, so the hundreds column has moved by about six digits of 16
    // points. The tolerance is half a digit.
    EXPECT_NEAR(label()->getChildByTag(3)->getChildren().front()->getPositionY(), -6 * 16, 8)
        << "the hundreds";
    wait(0.7f);
    EXPECT_EQ(read(label()), "1250");
}

} // namespace
} // namespace ZQ_Game
