/*
 * Checks text layout by its numbers and text drawing by its pixels. The layout tests measure a
 * bare text block, while the drawing tests put a label on the stage and search a screenshot for
 * its colours or read its corners from a draw list. A height of zero means no limit: text then
 * wraps, where a given height makes it shrink to fit.
 */
#include "engine/scene/Label.h"

#include "engine/render/DrawList.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

class LabelTest : public Stage
{
protected:
    LabelTest() { installFonts(); }

    static TextBlock block(std::string_view text, Size bounds = {})
    {
        TextBlock result;
        result.setText(text);
        result.setBounds(bounds);
        return result;
    }

    /// The box, in world points, around the pixels of that colour.
    Rect inkOf(Color color)
    {
        const Image shot = director.takeScreenshot();
        // The box starts inside out, so the first match sets both corners. Edge pixels blended
        // with the background do not match, and the colour must be on the screen for the result to
        // mean anything.
        Vec2 low(1e6, 1e6);
        Vec2 high;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.at(x, y) != color)
                    continue;
                const Vec2 point = director.frameToWorld({x + 0.5f, y + 0.5f});
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
        return Rect::between(low, high);
    }
};

TEST_F(LabelTest, WrapsAtSpacesLineFeedsAndIdeographs)
{
    const float width = block("one two").getSize().width;
    // A line feed at the end opens one more line, so one, blank, two, blank make four. Spaces at a
    // wrap take no width. Seven ideographs break as 3 + 3 + 1. The odd bytes in the last case are
    // not valid UTF-8.
    const std::vector<std::pair<const char*, int>> cases{{"", 1},
                                                         {"one two", 1},
                                                         {"one two   one two", 2},
                                                         {"one\n\ntwo\n", 4},
                                                         {"onetwoonetwo", 2},
                                                         {"一二三四五六七", 3},
                                                         {"one \xff\xe4 two", 2}};
    for (const auto& [text, lines] : cases) {
        const TextBlock wrapped = block(text, {width, 0});
        EXPECT_EQ(wrapped.getLineCount(), lines) << text;
        EXPECT_LE(wrapped.getTextSize().width, width + 0.1f) << text;
    }
    // One point is narrower than a letter, yet each line takes one letter, or wrapping could not
    // advance.
    EXPECT_EQ(block("abc", {1, 0}).getLineCount(), 3);
}

TEST_F(LabelTest, ShrinksOnlyAsNeededAndRatherThanSplitAWord)
{
    EXPECT_EQ(block("Short", {100, 20}).getFittedFontSize(), 18);

    const TextBlock word = block("Extraordinary", {80, 100});
    EXPECT_EQ(word.getLineCount(), 1);
    EXPECT_NEAR(word.getTextSize().width, 78, 2.1f);

    const TextBlock story = block("A tale that is much too long for the room that it has", {120, 40});
    EXPECT_GT(story.getLineCount(), 1);
    EXPECT_NEAR(story.getTextSize().height, 38, 6);
    EXPECT_EQ(story.getSize(), Size(120, 40));
}

TEST_F(LabelTest, TheFallbackIsOpenedOnlyForACharacterThatNeedsIt)
{
    // With the file gone, an attempt to open it shows up as a logged fault.
    files::remove(resources.path(Fonts::FALLBACK_FILE));
    Label::create("Café 123", 20);
    EXPECT_THAT(faults.missing, testing::IsEmpty());
    Label::create("金币", 20);
    EXPECT_THAT(faults.missing, testing::ElementsAre(Fonts::FALLBACK_FILE));
}

TEST_F(LabelTest, CapitalsAreCentredOutlinedOutsideAndAligned)
{
    director.setFrameSize({400, 200});
    director.setDesignResolution({200, 100});
    Label* label = add(Label::create("HIH", 40), {100, 50});
    label->setOutline(4, Color::RED);
    const Rect letters = inkOf(Color::WHITE);
    EXPECT_LT(letters.center().distanceTo({100, 50}), 1);
    // An outline of 4 points outside the letters adds 4 above and 4 below, hence 8.
    EXPECT_NEAR(inkOf(Color::RED).size.height, letters.size.height + 8, 1);

    label->setDimensions({200, 100});
    label->setAlignment(HAlign::Right, VAlign::Top);
    EXPECT_NEAR(inkOf(Color::RED).maxX(), 197, 3);
    EXPECT_NEAR(inkOf(Color::WHITE).midY(), 76, 1);
}

TEST_F(LabelTest, GlyphsAreRasterisedAtTheOutputsScale)
{
    add(Label::create("H", 20), {100, 100});
    DrawList list;
    for (const float scale : {1.f, 2.5f}) {
        director.buildDrawList(list, director.getFrameSize() * scale);
        const auto corners = list.getVertices();
        ASSERT_EQ(corners.size(), 4U);
        // The texture rows between two corners of the glyph must equal its height in output
        // pixels, one texel to the pixel: about 16 at scale 1 and 37 at 2.5. A glyph kept from the
        // first scale would fail the second.
        const float texels =
            (corners[0].uv.y - corners[3].uv.y) * list.getBatches()[0].texture->getPixelSize().height;
        EXPECT_NEAR(corners[0].position.y - corners[3].position.y, texels, 0.01f);
        EXPECT_NEAR(texels, 14 * scale + 2, 3);
    }
}

} // namespace
} // namespace engine
