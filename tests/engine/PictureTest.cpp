/*
 * Draws small generated pictures and checks the pixels that come out. The fixture writes a sheet
 * of four colours with its property list and loads it; tests then place sprites with put and read
 * colours with look, on a 200 × 100 frame with one pixel to the point. Sheet pixels count two to
 * the point, so the 80 pixel sheet is 40 points wide. Frames and textures pass through shared
 * caches, while sprites keep what they show alive by themselves. The last two tests compare whole
 * screenshots for equality.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::string plist(std::string_view frames, std::string_view texture = "Sheet.png")
{
    // The texture name is taken from the folder of the list: the list in art names Sheet.png
    // alone, while one at the root has to say art/Sheet.png.
    return fmt::format("<plist><dict><key>frames</key><dict>{}</dict><key>metadata</key><dict>"
                       "<key>textureFileName</key><string>{}</string></dict></dict></plist>",
                       frames, texture);
}

std::string entry(std::string_view name, std::string_view frame, std::string_view more = {})
{
    // The frame text is passed as an argument, so fmt does not read its braces as fields. What
    // comes in more is raw markup for the frame's own dictionary.
    return fmt::format("<key>{}</key><dict><key>frame</key><string>{}</string>{}</dict>", name, frame, more);
}

class PictureTest : public Stage
{
protected:
    /// The sheet is 80 × 80 pixels: red and green above, blue and white below.
    PictureTest()
    {
        Image sheet(80, 80);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                sheet.at(x, y) =
                    y < 40 ? (x < 40 ? Color::RED : Color::GREEN) : (x < 40 ? Color::BLUE : Color::WHITE);
        // The turned frame states its upright size, 80 × 40, but fills 40 × 80 of the sheet: the
        // red and blue column. The trimmed one keeps a quarter of an 80 × 80 picture, with its
        // centre 20 pixels to the right and 20 down, as y points up.
        resources.write("art/Sheet.plist",
                        plist(entry("all", "{{0,0},{80,80}}") + entry("white", "{{44,44},{32,32}}") +
                              entry("turned", "{{0,0},{80,40}}", "<key>rotated</key><true/>") +
                              entry("trimmed", "{{0,0},{40,40}}",
                                    "<key>offset</key><string>{20,-20}</string>"
                                    "<key>sourceSize</key><string>{80,80}</string>")));
        sheet.savePng(resources.path("art/Sheet.png"));
        director.setFrameSize({200, 100});
        // Comes last because the list and the picture it names must both be on disk.
        frames.addSheet("art/Sheet.plist");
    }

    template <class T>
    T* put(T* node, Vec2 corner)
    {
        // With the anchor at zero, the position is that of the bottom left corner.
        node->setAnchorPoint({});
        return add(node, corner);
    }

    /// The colours that the screen shows at those points.
    std::vector<Color> look(const std::vector<Vec2>& points)
    {
        const Image shot = director.takeScreenshot();
        std::vector<Color> colors;
        colors.reserve(points.size());
        // The screenshot starts with the top row and points count from the bottom, hence 99 - y,
        // with 200 pixels to a row. Points must be whole: half a row would turn into 100 columns.
        for (const Vec2 point : points)
            colors.push_back(shot.pixels.at(static_cast<std::size_t>((99 - point.y) * 200 + point.x)));
        return colors;
    }

    SpriteFrameCache& frames = SpriteFrameCache::instance();
};

TEST_F(PictureTest, FramesAreDrawnUprightAtTwoPixelsToThePoint)
{
    EXPECT_EQ(put(Sprite::create("art/Sheet.png"), {})->getContentSize(), Size(40, 40));
    put(Sprite::create("all"), {50, 0})->setFlippedX(true);
    put(Sprite::create("turned"), {100, 0});
    put(Sprite::create("trimmed"), {150, 0});

    // The flip swaps left and right, so the upper left of the second sprite, at (60, 30), is green
    // instead of red.
    EXPECT_THAT(look({{10, 30}, {30, 10}, {60, 30}}), ElementsAre(Color::RED, Color::WHITE, Color::GREEN));
    EXPECT_THAT(look({{110, 10}, {130, 10}}), ElementsAre(Color::RED, Color::BLUE));
    // The red quarter is 20 points wide and fills x from 170 to 190 and y from 0 to 20. The rest
    // of its 40 × 40 box draws nothing.
    EXPECT_THAT(look({{180, 10}, {160, 10}, {180, 30}}), ElementsAre(Color::RED, Color::BLACK, Color::BLACK));
}

TEST_F(PictureTest, NineSliceBordersKeepTheirSize)
{
    // The colours meet 20 points from the left and from the top, inside the 25 point borders, so
    // they must still meet at x = 20 and y = 80. Plain stretching would move that to (100, 50).
    put(NineSliceSprite::create("all", {25, 25, 5, 5}), {})->setContentSize({200, 100});
    EXPECT_THAT(look({{18, 82}, {22, 82}, {18, 78}, {22, 78}}),
                ElementsAre(Color::RED, Color::GREEN, Color::BLUE, Color::WHITE));
}

TEST_F(PictureTest, ProgressTimersShowTheirShare)
{
    // 30 percent is 108 degrees, clockwise from the top around (20, 20). The point (38, 17) lies
    // at about 99 degrees and is shown; (30, 10) lies at 135 and is not.
    put(ProgressTimer::create("all"), {})->setPercentage(30);
    ProgressTimer* reversed = put(ProgressTimer::create("all"), {50, 0});
    reversed->setPercentage(30);
    // The same sweep now runs anticlockwise, so the left side shows.
    reversed->setReversed(true);
    put(ProgressTimer::create("all", ProgressTimer::Type::Bar), {100, 0})->setPercentage(25);

    EXPECT_THAT(look({{38, 38}, {38, 17}, {30, 10}, {10, 30}}),
                ElementsAre(Color::GREEN, Color::WHITE, Color::BLACK, Color::BLACK));
    EXPECT_THAT(look({{51, 38}, {51, 17}, {80, 30}}), ElementsAre(Color::RED, Color::BLUE, Color::BLACK));
    // A quarter of 40 points ends the bar at x = 110.
    EXPECT_THAT(look({{108, 30}, {112, 30}}), ElementsAre(Color::RED, Color::BLACK));
}

TEST_F(PictureTest, BlendsNormallyOrAdditivelyAndClipsWithinClips)
{
    add(ColorLayer::create({100, 0, 0}));
    put(Sprite::create("white"), {})->setOpacity(51);
    Sprite* glow = put(Sprite::create("white"), {20, 0});
    glow->setOpacity(51);
    glow->setBlend(Blend::Additive);
    ClippingNode* inner = ClippingNode::create({50, 50});
    inner->setPosition(-20, 0);
    inner->addChild(ColorLayer::create(Color::BLUE));
    add(ClippingNode::create({50, 20}), {100, 0})->addChild(inner);

    // Opacity 51 is a fifth of 255. Normal blending gives 100 × 0.8 + 51 = 131 in red, while
    // additive keeps the whole ground: 100 + 51 = 151.
    EXPECT_THAT(look({{8, 8}, {28, 8}}),
                ElementsAre(LooksLike(Color(131, 51, 51)), LooksLike(Color(151, 51, 51))));
    const Color ground(100, 0, 0);
    // The outer clip covers x from 100 to 150 and y from 0 to 20; the inner one starts 20 to its
    // left and ends at 130. Blue is left where they overlap, and the points sit at the edges of
    // that overlap.
    EXPECT_THAT(look({{100, 19}, {99, 10}, {130, 10}, {110, 20}}),
                ElementsAre(Color::BLUE, ground, ground, ground));
}

TEST_F(PictureTest, TransparentPixelsLeaveNoDarkFringe)
{
    Image dot(4, 4);
    // Magnified 40 times, this pixel is mixed by filtering with its transparent neighbours. If
    // their colour counted, grey would show on the white ground.
    dot.at(1, 1) = Color::WHITE;
    dot.savePng(resources.path("Dot.png"));
    add(ColorLayer::create(Color::WHITE));
    put(Sprite::create("Dot.png"), {})->setScale(40);
    EXPECT_THAT(director.takeScreenshot().pixels, testing::Each(LooksLike(Color::WHITE)));
}

TEST_F(PictureTest, SpritesOfOneSheetShareABatchAndThoseOffScreenAreLeftOutWithoutAWindow)
{
    put(Sprite::create("all"), {});
    put(Sprite::create("white"), {50, 0})->setBlend(Blend::Additive);
    // Starts one point beyond the 200 wide frame, so two quads are left. The additive sprite
    // between them does not split the batch.
    put(Sprite::create("all"), {201, 0});
    step(1);

    DrawList list;
    director.buildDrawList(list, {200, 100});
    ASSERT_EQ(list.getBatches().size(), 1U);
    EXPECT_EQ(list.getBatches()[0].quadCount, 2);
    EXPECT_EQ(director.getWindow(), nullptr);
}

TEST_F(PictureTest, PurgesSpareLiveSpritesAndSheetsComeBackOnDemand)
{
    Sprite* sprite = put(Sprite::create("all"), {});
    const WeakRef<Texture> texture = sprite->getFrame()->getTexture();
    step(0);
    frames.removeAll();
    TextureCache::instance().removeAll();
    // The caches have let go, so the sprite's own hold on its frame keeps the texture until the
    // sprite is removed.
    EXPECT_THAT(look({{10, 30}}), ElementsAre(Color::RED));
    sprite->removeFromParent();
    EXPECT_EQ(texture, nullptr);

    // The frames were all purged above, so asking for this one by name has to bring its sheet
    // back.
    sprite = put(Sprite::create("white"), {});
    const WeakRef<Texture> reloaded = sprite->getFrame()->getTexture();
    step(0);
    frames.removeUnused();
    EXPECT_EQ(frames.findFrame("white"), sprite->getFrame());
    EXPECT_THAT(look({{8, 8}}), ElementsAre(Color::WHITE));
    sprite->removeFromParent();
    // Frames go first: one still in the cache would hold its texture, which would then count as
    // used.
    frames.removeUnused();
    TextureCache::instance().removeUnused();
    EXPECT_EQ(reloaded, nullptr);
}

TEST_F(PictureTest, BackgroundLoadsAlwaysAnswerInALaterFrame)
{
    // Drops textures loaded before, so the request below has a file to load.
    TextureCache::instance().removeAll();
    TextureCache::instance().setPrefetching(true);
    std::vector<bool> answers;
    frames.addSheetAsync("None.plist", [&](bool loaded) { answers.push_back(loaded); });
    TextureCache::instance().loadAsync("art/Sheet.png",
                                       [&](Texture* texture) { answers.push_back(texture); });
    EXPECT_THAT(answers, ElementsAre());

    // How many frames the loading takes is not fixed. The loop ends because both requests are
    // answered, the failed one too.
    while (answers.size() < 2)
        step(0);
    EXPECT_THAT(answers, ElementsAre(false, true));
    put(Sprite::create("art/Sheet.png"), {});
    EXPECT_THAT(look({{10, 30}}), ElementsAre(Color::RED));
}

TEST_F(PictureTest, BadFilesAreReportedOnceByName)
{
    resources.write("Text.png", "no picture");
    // The start of the file is whole, so a sprite can be made from it. The damage comes out when
    // the picture is needed for a frame, which is why this name is last in the log.
    resources.write("Cut.png", resources.read("art/Sheet.png").substr(0, 60));
    resources.write("Open.plist", "<plist><dict>");
    // The size lacks its second number, so the whole sheet is refused.
    resources.write("Short.plist", plist(entry("a", "{{0,0},{8}}"), "art/Sheet.png"));
    resources.write("Lost.plist", plist(entry("a", "{{0,0},{8,8}}"), "Lost.png"));

    EXPECT_EQ(Sprite::create("None.png"), nullptr);
    EXPECT_EQ(Sprite::create("Text.png"), nullptr);
    for (const char* sheet : {"Open.plist", "Short.plist", "Lost.plist"})
        EXPECT_FALSE(frames.addSheet(sheet));
    put(Sprite::create("Cut.png"), {});
    director.runFrame(0);
    // A second frame shows that the broken picture is not reported again.
    director.runFrame(0);
    // The sheet whose picture is absent is logged under the picture's name, Lost.png, not its own.
    EXPECT_THAT(faults.missing,
                ElementsAre("None.png", "Text.png", "Open.plist", "Short.plist", "Lost.png", "Cut.png"));
}

TEST(ImageTest, MeasuresAJpegPastItsOtherSegments)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length; as a plain C string the data would end at its first
    // zero byte.
    const auto jpeg = "\xff\xd8\xff\xe0\0\4ab\xff\xc2\0\x11\x08\x01\x02\x03\x04"sv;
    // A JPEG frame header gives the height before the width.
    EXPECT_EQ(Image::measure(jpeg), Size(0x304, 0x102));
    // Twelve bytes stop short of the dimensions, so there is no size to return.
    EXPECT_EQ(Image::measure(jpeg.substr(0, 12)), std::nullopt);
}

TEST_F(PictureTest, CaptureReportsWhetherTheFileWasWritten)
{
    add(ColorLayer::create(Color::GREEN));
    std::vector<bool> results;
    // The second path lies in a folder that was not made, so its write fails. Both calls are
    // answered during the next step, in the order they were made.
    for (const char* name : {"shot.png", "nowhere/shot.png"})
        director.captureScreen(resources.path(name),
                               [&](bool saved, const std::string&) { results.push_back(saved); });
    step(0);

    EXPECT_THAT(results, ElementsAre(true, false));
    // A failed decode gives an empty image, and the width check then ends the test before a pixel
    // is read.
    const Image shot = Image::decode(resources.read("shot.png")).value_or(Image());
    ASSERT_EQ(shot.width, 200);
    EXPECT_EQ(shot.at(199, 99), Color::GREEN);
}

/// A picture whose transparent margins a sheet leaves out draws the same pixels as the whole picture,
/// wherever it lands between pixels and however it is scaled or turned: the sheet keeps one transparent
/// pixel around what it cut out, which is all that filtering reads beyond it.
TEST_F(PictureTest, TrimmedFramesDrawTheSamePixelsAsTheWholePicture)
{
    // A soft disc in a 40 × 40 picture, and beside it what a packer keeps of it: from 7 to 35 across and
    // from 6 to 34 down, a pixel around its ink.
    Image sheet(96, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const float distance = std::hypot(x + 0.5f - 21, y + 0.5f - 20);
            // The disc is opaque to about 9.8 pixels from (21, 20) and fades to nothing at 13. Its
            // ink spans 8 to 34 across and 7 to 33 down, one pixel inside the cut on each side.
            const auto alpha = static_cast<std::uint8_t>(std::clamp((13 - distance) * 80, 0.f, 255.f));
            // The colour changes with x and y, so a picture shifted by a pixel would not match.
            sheet.at(x, y) =
                Color(static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 6), 200, alpha);
        }
    for (int y = 6; y < 34; ++y)
        for (int x = 7; x < 35; ++x)
            sheet.at(x - 7 + 50, y - 6 + 2) = sheet.at(x, y);
    // The cut is centred on (21, 20) and the whole picture on (20, 20), hence an offset of {1, 0}.
    resources.write("art/Trim.plist", plist(entry("whole", "{{0,0},{40,40}}") +
                                                entry("kept", "{{50,2},{28,28}}",
                                                      "<key>offset</key><string>{1,0}</string>"
                                                      "<key>sourceSize</key><string>{40,40}</string>"),
                                            "Trim.png"));
    sheet.savePng(resources.path("art/Trim.png"));
    frames.addSheet("art/Trim.plist");

    struct Placing
    {
        Vec2 position;
        float scale;
        float rotation;
    };
    for (const Placing placing :
         {Placing{{40, 30}, 1, 0}, Placing{{40.3f, 30.7f}, 1.7f, 0}, Placing{{100.4f, 50.2f}, 2.3f, 17}}) {
        std::vector<Image> shots;
        for (const char* name : {"whole", "kept"}) {
            Sprite* sprite = add(Sprite::create(name), placing.position);
            sprite->setScale(placing.scale);
            sprite->setRotation(placing.rotation);
            shots.push_back(director.takeScreenshot());
            // Taken off before the next one is added, so each shot shows a single sprite.
            sprite->removeFromParent();
        }
        EXPECT_EQ(shots[0].pixels, shots[1].pixels) << "at scale " << placing.scale;
    }
}

/// A large picture is drawn without blending where it is opaque, which must not show: up to the edge of that
/// part, filtering reads only opaque pixels, wherever the picture lands between pixels.
TEST_F(PictureTest, OpaqueCoresOfLargePicturesLookAsWhenBlended)
{
    // Opaque but for a margin whose edges lie on the cells in which the opaque part is looked for.
    Image image(512, 512, Color(255, 0, 0, 120));
    // The margin around this part is half transparent red over a blue ground, so leaving out the
    // blending there would change the shot.
    for (int y = 104; y < 400; ++y)
        for (int x = 56; x < 448; ++x)
            image.at(x, y) = Color(static_cast<std::uint8_t>(x / 2), static_cast<std::uint8_t>(y / 2), 90);
    image.savePng(resources.path("Core.png"));
    director.setFrameSize({400, 300});
    add(ColorLayer::create(Color::BLUE));

    for (const Vec2 position : {Vec2(200, 150), Vec2(200.3f, 150.6f)}) {
        for (const float scale : {1.f, 0.73f}) {
            Sprite* sprite = add(Sprite::create("Core.png"), position);
            sprite->setScale(scale);
            std::vector<Image> shots;
            for (const bool savings : {false, true}) {
                director.setDrawingSavings(savings);
                // This shot is dropped, so the one compared comes after a frame already drawn with
                // the new setting.
                director.takeScreenshot();
                shots.push_back(director.takeScreenshot());
            }
            EXPECT_EQ(shots[0].pixels, shots[1].pixels) << "at scale " << scale;
            sprite->removeFromParent();
        }
    }
}

} // namespace
} // namespace engine
