#include "engine/render/DrawList.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr Size OUTPUT{200, 100};

/// A sheet of 11 cells of 20 × 20 points side by side, and a picture of each whose transparent margins were
/// trimmed differently; the last cell has no pixels at all.
class Sheet
{
public:
    Sheet() : m_whole(make<SpriteFrame>(Texture::createFromImage(Image(440, 40))))
    {
        for (int cell = 0; cell < 11; ++cell) {
            const float inset = static_cast<float>(cell % 4);
            m_pieces.push_back(DrawList::pieceOf(*m_whole, {{cell * 20.f, 0}, {20, 20}},
                                                 {{inset, -inset}, {20 - inset, 20 + inset}}));
        }
        m_pieces.back() = DrawList::pieceOf(*m_whole, {{500, 0}, {20, 20}}, {{}, {20, 20}});
    }

    std::vector<const DrawList::Piece*> row(std::initializer_list<std::size_t> cells) const
    {
        std::vector<const DrawList::Piece*> result;
        for (const std::size_t cell : cells)
            result.push_back(&m_pieces.at(cell));
        return result;
    }

private:
    RefPtr<SpriteFrame> m_whole;
    std::vector<DrawList::Piece> m_pieces;
};

/// Two lists hold the same drawing, vertex for vertex and batch for batch.
void expectSame(const DrawList& actual, const DrawList& expected)
{
    ASSERT_EQ(actual.getVertices().size(), expected.getVertices().size());
    for (std::size_t i = 0; i < expected.getVertices().size(); ++i) {
        const DrawList::Vertex& got = actual.getVertices()[i];
        const DrawList::Vertex& want = expected.getVertices()[i];
        EXPECT_TRUE(got.position == want.position && got.color == want.color && got.uv == want.uv)
            << "vertex " << i;
    }
    ASSERT_EQ(actual.getBatches().size(), expected.getBatches().size());
    for (std::size_t i = 0; i < expected.getBatches().size(); ++i) {
        const DrawList::Batch& got = actual.getBatches()[i];
        const DrawList::Batch& want = expected.getBatches()[i];
        EXPECT_TRUE(got.texture == want.texture && got.clip == want.clip && got.firstQuad == want.firstQuad &&
                    got.quadCount == want.quadCount)
            << "batch " << i;
    }
}

struct RowCase
{
    const char* name;
    Affine transform;
    /// The clip, within the output.
    Rect clip;
};

/// What the tests make is released as a frame's end would.
class DrawListTest : public testing::Test
{
protected:
    ~DrawListTest() override { drainAutoreleasePool(); }
};

class Rows : public DrawListTest, public testing::WithParamInterface<RowCase>
{};

TEST_P(Rows, DrawWhatTheirPiecesWouldOneByOne)
{
    const Sheet sheet;
    const auto row = sheet.row({10, 3, 0, 10, 7, 1, 2, 9});
    const Color color(200, 100, 50, 128);
    DrawList rowList;
    DrawList pieceList;
    for (DrawList* list : {&rowList, &pieceList}) {
        list->reset(OUTPUT);
        list->addRect({{}, OUTPUT}, {}, Color::BLACK);
        list->pushClip(GetParam().clip, {});
    }
    // Each piece lies within 0 to 20 across its place and -3 to 20 up.
    rowList.addRow(row, 19.5f, {{0, -3}, {19.5f * 7 + 20, 23}}, GetParam().transform, color);
    for (std::size_t i = 0; i < row.size(); ++i)
        pieceList.addPiece(*row[i], {19.5f * static_cast<float>(i), 0}, GetParam().transform, color);
    expectSame(rowList, pieceList);
}

INSTANTIATE_TEST_SUITE_P(
    WithinAcrossAndOutsideTheClip, Rows,
    testing::Values(RowCase{"Within", Affine::place({10, 10}, 0, 0.5f, 0.5f), {{}, OUTPUT}},
                    RowCase{"AcrossTheRightEdge", Affine::place({130, 40}, 0, 0.5f, 0.5f), {{}, OUTPUT}},
                    // The third glyph ends a hundredth of a point short of the clip.
                    RowCase{"AcrossAnInnerClip", Affine::place({0, 0}), {{59.01f, 0}, {50, 50}}},
                    RowCase{"TurnedAndMirrored", Affine::place({100, 90}, 60, -0.75f, 1.5f), {{}, OUTPUT}},
                    RowCase{"Outside", Affine::place({-170, 10}, 0, 0.5f, 0.5f), {{}, OUTPUT}},
                    RowCase{"InAnEmptyClip", Affine::place({10, 10}), {{50, 50}, {0, 10}}}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST_F(DrawListTest, RowsOfNothingOrInClearColourDrawNothing)
{
    const Sheet sheet;
    DrawList list;
    list.reset(OUTPUT);
    list.addRow(sheet.row({10, 10}), 20, {{0, -3}, {40, 23}}, {}, Color::WHITE);
    list.addRow(sheet.row({1, 2}), 20, {{0, -3}, {40, 23}}, {}, Color(255, 255, 255, 0));
    list.addRow({}, 20, {}, {}, Color::WHITE);
    EXPECT_TRUE(list.getVertices().empty());
    EXPECT_TRUE(list.getBatches().empty());
}

TEST_F(DrawListTest, ABatchEndsWhereTheTextureOrTheClipChanges)
{
    const Sheet sheet;
    Texture* other = Texture::createFromImage(Image(8, 8));
    const Rect inner{{10, 10}, {50, 50}};
    constexpr Rect CELLS{{0, -3}, {40, 23}};
    DrawList list;
    list.reset(OUTPUT);
    list.addRow(sheet.row({0, 1}), 20, CELLS, {}, Color::WHITE);
    // A clip pushed and given back with nothing drawn between, or one no narrower, keeps the batch.
    list.pushClip(inner, {});
    list.popClip();
    list.pushClip({{}, OUTPUT}, {});
    list.addPiece(*sheet.row({2})[0], {}, {}, Color::WHITE);
    list.popClip();
    list.addRow(sheet.row({3}), 20, CELLS, {}, Color::WHITE);
    list.pushClip(inner, {});
    list.addRow(sheet.row({0, 1}), 20, CELLS, Affine::translation({15, 15}), Color::WHITE);
    list.addQuad(other, {Vec2(20, 20), Vec2(30, 20), Vec2(30, 30), Vec2(20, 30)}, {}, Color::WHITE);
    list.addRow(sheet.row({2}), 20, CELLS, Affine::translation({15, 15}), Color::WHITE);
    list.popClip();
    list.addRow(sheet.row({3}), 20, CELLS, {}, Color::WHITE);

    struct Expected
    {
        int firstQuad;
        int quadCount;
        Rect clip;
    };
    const Expected expected[] = {
        {0, 4, {{}, OUTPUT}}, {4, 2, inner}, {6, 1, inner}, {7, 1, inner}, {8, 1, {{}, OUTPUT}}};
    ASSERT_EQ(list.getBatches().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const DrawList::Batch& batch = list.getBatches()[i];
        EXPECT_TRUE(batch.firstQuad == expected[i].firstQuad && batch.quadCount == expected[i].quadCount &&
                    batch.clip == expected[i].clip)
            << "batch " << i;
    }
    EXPECT_EQ(list.getBatches()[2].texture, other);
}

TEST_F(DrawListTest, APictureAtItsOwnSizeIsDrawnAsTheWholeOfItsPart)
{
    Texture* texture = Texture::createFromImage(Image(64, 48));
    const RefPtr<SpriteFrame> frames[] = {
        make<SpriteFrame>(texture),
        make<SpriteFrame>(texture, SpriteFrame::Packing{{{3, 5}, {21, 13}}, {1.5f, -2.5f}, {30, 20}, false}),
        make<SpriteFrame>(texture, SpriteFrame::Packing{{{30, 2}, {11, 25}}, {-0.5f, 1}, {14, 28}, true})};
    for (const RefPtr<SpriteFrame>& frame : frames) {
        const Rect target({7.25f, -3.5f}, frame->getSize());
        const Affine transform = Affine::place({40, 30}, 30, 1.25f, -0.8f);
        DrawList whole;
        DrawList part;
        for (DrawList* list : {&whole, &part})
            list->reset(OUTPUT);
        whole.addFrame(*frame, target, transform, Color(10, 20, 30, 40));
        part.addFramePart(*frame, {{}, frame->getSize()}, target, transform, Color(10, 20, 30, 40));
        ASSERT_EQ(whole.getVertices().size(), 4U);
        expectSame(whole, part);
    }
}

/// What an opaque upright quad is sure to set: the pixels whose centres lie more than half a pixel within
/// its edges, but up to the clip where it reaches that.
TEST(DrawListCoverTest, OpaqueQuadsHideWhatLiesWhollyWithinThePixelsTheySet)
{
    const Rect cover(100.25f, 5.25f, 250, 200);
    const Rect screen(0, 0, 400, 300);
    const Color translucent(0, 0, 255, 128);
    struct Case
    {
        Rect below;
        Color belowColor;
        Rect above;
        Color aboveColor;
        bool drawn;
    };
    const Case cases[] = {
        {{101, 6, 248, 198}, Color::RED, cover, Color::WHITE, false},
        {{120, 20, 50, 50}, translucent, cover, Color::WHITE, false},
        {{100.5f, 50, 100, 50}, Color::RED, cover, Color::WHITE, true},
        {{101, 6, 248, 198.9f}, Color::RED, cover, Color::WHITE, true},
        {{101, 6, 248, 198}, Color::RED, cover, translucent, true},
        {screen, Color::RED, screen, Color::WHITE, false},
        {screen, Color::RED, {-10, -10, 420, 320}, Color::WHITE, false},
        {screen, Color::RED, {0.2f, 0, 400, 300}, Color::WHITE, true},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.reset(screen.size);
        list.addRect(test.below, {}, test.belowColor);
        list.addRect(test.above, {}, test.aboveColor);
        list.hideCovered();
        EXPECT_EQ(list.isDrawn(0), test.drawn) << test.below.minX() << ", " << test.below.minY() << " under "
                                               << test.above.minX() << ", " << test.above.minY();
        EXPECT_TRUE(list.isDrawn(1));

        list.setSavings(false);
        list.reset(screen.size);
        list.addRect(test.below, {}, test.belowColor);
        list.addRect(test.above, {}, test.aboveColor);
        list.hideCovered();
        EXPECT_FALSE(list.hasHidden());
    }
}

TEST(DrawListCoverTest, LargeQuadsCoveredInPartAreDrawnAroundTheCoversWholePixels)
{
    DrawList list;
    list.reset({400, 300});
    list.addRect({{90, 0}, {270, 210}}, {}, Color::RED);
    list.addRect({{10, 10}, {100, 100}}, {}, Color::RED); // too little of it under the cover
    list.addRect({{100.25f, 5.25f}, {250, 200}}, {}, Color::WHITE);
    list.hideCovered();

    EXPECT_THAT(list.getUncovered(0), testing::ElementsAre(Rect(90, 0, 270, 6), Rect(90, 204, 270, 6),
                                                           Rect(90, 6, 11, 198), Rect(349, 6, 11, 198)));
    EXPECT_TRUE(list.isDrawn(1));
    EXPECT_THAT(list.getUncovered(1), testing::IsEmpty());
}

/// The image as a picture read from a file, which is what tells its opaque and transparent pixels.
RefPtr<Texture> fileTextureOf(const Image& image)
{
    const TempDir directory;
    EXPECT_TRUE(image.savePng(directory.path("Core.png")));
    std::ifstream file(directory.path("Core.png"), std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Texture::createFromFile("Core.png", contents);
}

/// A large picture that is opaque in its middle: drawn upright, it is drawn without blending there, and
/// hides what lies under that.
TEST(DrawListCoverTest, LargePicturesAreDrawnWithoutBlendingWhereTheyAreOpaque)
{
    Image image(512, 512);
    for (int y = 100; y < 400; ++y)
        for (int x = 50; x < 450; ++x)
            image.at(x, y) = Color::WHITE;
    const RefPtr<Texture> texture = fileTextureOf(image);
    const RefPtr<SpriteFrame> frame = make<SpriteFrame>(texture.get());
    EXPECT_TRUE(frame->getOpaqueCore().size.isEmpty()) << "before the picture is decoded";
    texture->takePixels();

    const Rect core = frame->getOpaqueCore();
    EXPECT_FALSE(core.size.isEmpty());

    DrawList list;
    list.reset({400, 300});
    list.addRect({{40, 80}, {150, 100}}, {}, Color::RED);
    list.addFrame(*frame, Affine::translation({0, 0}), Color::WHITE);
    list.hideCovered();
    EXPECT_FALSE(list.isDrawn(0));
    const Rect opaque = list.getOpaquePart(1);
    EXPECT_TRUE(opaque.minX() >= core.minX() && opaque.maxX() <= core.maxX() &&
                opaque.minY() >= core.minY() && opaque.maxY() <= core.maxY());
    EXPECT_FALSE(list.getUncovered(1).empty());
}

/// A small picture stretched over the screen with a transparent middle, as a vignette is: drawn upright in
/// any paint, it is drawn only around the pixels that take nothing but transparent ones of it.
TEST(DrawListCoverTest, LargeQuadsAreDrawnAroundTheirTransparentMiddle)
{
    constexpr Size PICTURE{160, 120};
    constexpr float STRETCH = 3;
    // Transparent over most of its middle, half-transparent around; symmetric, so that which way
    // up the picture lies does not matter.
    Image image(static_cast<int>(PICTURE.width), static_cast<int>(PICTURE.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (x < 24 || x >= 136 || y < 16 || y >= 104)
                image.at(x, y) = Color(200, 10, 10, 128);
    const RefPtr<Texture> texture = fileTextureOf(image);
    const RefPtr<SpriteFrame> frame = make<SpriteFrame>(texture.get());
    texture->takePixels();
    const Rect target({}, PICTURE * STRETCH);
    const Rect outer({}, target.size);

    DrawList list;
    list.reset({480, 360});
    list.addFrame(*frame, target, {}, Color(255, 255, 255, 100));
    list.addFrame(*frame, target, Affine::place({}, 1, 1, 1), Color::WHITE);
    list.hideCovered();

    ASSERT_TRUE(list.isDrawn(0));
    const auto parts = list.getUncovered(0);
    ASSERT_FALSE(parts.empty());
    float drawn = 0;
    for (std::size_t one = 0; one < parts.size(); ++one) {
        EXPECT_EQ(parts[one].intersection(outer), parts[one]);
        drawn += parts[one].size.width * parts[one].size.height;
        for (std::size_t other = one + 1; other < parts.size(); ++other)
            EXPECT_TRUE(parts[one].intersection(parts[other]).size.isEmpty()) << "drawn twice";
    }
    // Linear filtering reads a pixel of the picture beyond each sample, so what is left out lies a
    // picture's pixel within the transparent middle.
    const Rect mayLeaveOut =
        Rect::between({(24 + 1) * STRETCH, (16 + 1) * STRETCH}, {(136 - 1) * STRETCH, (104 - 1) * STRETCH});
    const Rect leftOut =
        Rect::between({parts[2].maxX(), parts[0].maxY()}, {parts[3].minX(), parts[1].minY()});
    EXPECT_EQ(leftOut.intersection(mayLeaveOut), leftOut);
    EXPECT_FLOAT_EQ(drawn + leftOut.size.width * leftOut.size.height, outer.size.width * outer.size.height);
    EXPECT_GT(leftOut.size.width * leftOut.size.height, 0.4f * outer.size.width * outer.size.height);

    EXPECT_TRUE(list.isDrawn(1));
    EXPECT_THAT(list.getUncovered(1), testing::IsEmpty()) << "turned";
}

} // namespace
} // namespace engine
