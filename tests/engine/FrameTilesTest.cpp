// The keys of a frame's tiles change where, and only where, what a tile shows may change.
#include "engine/render/FrameTiles.h"

#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using engine::Color;
using engine::DrawList;
using engine::FrameTiles;
using engine::Rect;
using engine::Size;

constexpr Size OUTPUT{320, 96};
constexpr int TILE = FrameTiles::TILE;

/// A backdrop, a translucent square and a translucent bar, as a frame that changes draws them.
struct Frame
{
    Rect square{40, 40, 20, 20};
    Color squareColor{200, 0, 0, 128};
    Rect bar{100, 10, 150, 12};
    bool barFirst = false;
};

void build(DrawList& list, const Frame& frame)
{
    list.reset(OUTPUT);
    list.addRect({{}, OUTPUT}, {}, Color{20, 30, 40, 255});
    const auto square = [&] { list.addRect(frame.square, {}, frame.squareColor); };
    const auto bar = [&] { list.addRect(frame.bar, {}, Color{0, 0, 200, 100}); };
    if (frame.barFirst) {
        bar();
        square();
    } else {
        square();
        bar();
    }
    list.hideCovered();
}

/// The tiles whose keys differ from one frame to the next.
std::set<int> changedBetween(const Frame& before, const Frame& after)
{
    FrameTiles tiles;
    DrawList list;
    build(list, before);
    tiles.measure(list, OUTPUT);
    build(list, after);
    tiles.measure(list, OUTPUT);
    std::set<int> changed;
    for (int tile = 0; tile < tiles.count(); ++tile)
        if (!tiles.isUnchanged(tile))
            changed.insert(tile);
    return changed;
}

/// The tiles that the pixels of the rectangles fall in.
std::set<int> tilesUnder(std::initializer_list<Rect> rectangles)
{
    const int columns = static_cast<int>(OUTPUT.width) / TILE;
    std::set<int> tiles;
    for (const Rect& rectangle : rectangles)
        for (int row = static_cast<int>(rectangle.minY()) / TILE;
             row <= static_cast<int>(rectangle.maxY()) / TILE; ++row)
            for (int column = static_cast<int>(rectangle.minX()) / TILE;
                 column <= static_cast<int>(rectangle.maxX()) / TILE; ++column)
                tiles.insert(row * columns + column);
    return tiles;
}

TEST(FrameTilesTest, OnlyTheTilesWhereSomethingChangedChangeTheirKeys)
{
    const Frame still;
    EXPECT_TRUE(changedBetween(still, still).empty());

    Frame moved = still;
    moved.square.origin.x += 0.25f;
    EXPECT_EQ(changedBetween(still, moved), tilesUnder({still.square}));

    Frame farther = still;
    farther.square.origin = {200, 60};
    EXPECT_EQ(changedBetween(still, farther), tilesUnder({still.square, farther.square}));

    Frame tinted = still;
    tinted.squareColor.a = 127;
    EXPECT_EQ(changedBetween(still, tinted), tilesUnder({still.square}));

    // Where the two overlap, the one drawn last shows; elsewhere the order changes nothing.
    Frame overlapping = still;
    overlapping.square = {120, 0, 20, 20};
    Frame reordered = overlapping;
    reordered.barFirst = true;
    EXPECT_EQ(changedBetween(overlapping, reordered), tilesUnder({overlapping.square}));
}

TEST(FrameTilesTest, TheFirstFrameAndAnotherSizeHaveNothingUnchanged)
{
    FrameTiles tiles;
    DrawList list;
    build(list, {});
    tiles.measure(list, OUTPUT);
    EXPECT_FALSE(tiles.isUnchanged(0));
    list.reset({OUTPUT.width, OUTPUT.height + 1});
    tiles.measure(list, {OUTPUT.width, OUTPUT.height + 1});
    EXPECT_FALSE(tiles.isUnchanged(0));
}

TEST(FrameTilesTest, MarkedTilesMakeFewRectanglesCutToTheOutput)
{
    FrameTiles tiles;
    DrawList list;
    const Size output{100, 70};
    list.reset(output);
    tiles.measure(list, output);
    ASSERT_EQ(tiles.getColumns(), 4);
    ASSERT_EQ(tiles.getRows(), 3);
    // x marks:   x x . x
    //            x x . x
    //            . x . x
    const std::vector<bool> marked{true,  true, false, true, true,  true,
                                   false, true, false, true, false, true};
    const std::vector<Rect> expected{
        {0, 0, 64, 64},
        {96, 0, 4, 70},
        {32, 64, 32, 6},
    };
    EXPECT_EQ(tiles.rectanglesOf(marked), expected);
}

} // namespace
