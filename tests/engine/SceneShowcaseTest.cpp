/*
 * Draws one scene full of nodes and running actions and checks that something shows in every cell
 * and that a second screenshot has the same pixels. exhibit() places a node in the next free cell
 * of a grid and notes the caption and centre in m_cells. The test fills the grid, runs ten short
 * frames to bring the actions part of the way, then goes through m_cells and counts the pixels
 * around each centre that differ from the ground colour.
 */
#include "engine/action/Actions.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/Stage.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr Color GROUND(58, 74, 112);
constexpr Color GOLD(255, 200, 70);
constexpr Color INK(30, 22, 40);

/// A rounded, rimmed tile of 48 points with a dot at its top left.
SpriteFrame* tile(Color fill)
{
    Image image(96, 96);
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            // Distance from the pixel to a square spanning 28 to 68, which is 0 inside it. Equal
            // distances form rounded outlines, so 21 is where the rim begins and 27 is where the
            // tile ends.
            const float out =
                point.distanceTo({std::clamp(point.x, 28.f, 68.f), std::clamp(point.y, 28.f, 68.f)});
            const Color color = out > 21 ? INK : point.distanceTo({20, 20}) < 7 ? Color::WHITE : fill;
            // The edge fades over one pixel: alpha is 255 at a distance of 26 and 0 at 27.
            // Elsewhere the number passed lies outside 0 to 255, such as 6885 in the middle.
            image.at(x, y) = color.withAlpha(static_cast<int>((27 - out) * 255));
        }
    }
    return make<SpriteFrame>(Texture::createFromImage(image));
}

/// Every kind of node and of action, each in a captioned cell.
class SceneShowcaseTest : public Stage
{
protected:
    template <class T>
    T* exhibit(const char* caption, T* node)
    {
        // Read before the new entry is added, so the first cell is 0. Eight cells make a row: cell
        // 9 is in column 1 of row 1, at (180, 386). The fifth row is at y 74, and a sixth would
        // fall below the screen.
        const int cell = static_cast<int>(m_cells.size());
        const Vec2 center(60 + cell % 8 * 120, 490 - cell / 8 * 104);
        m_cells.emplace_back(caption, center);
        add(Label::create(caption, 13), center - Vec2(0, 46));
        return add(node, center);
    }

    void exhibitNodes()
    {
        exhibit("sprite", Sprite::create("tile"));
        exhibit("flipped", Sprite::create("tile"))->setFlippedX(true);
        exhibit("additive", Sprite::create("tile"))->setBlend(Blend::Additive);
        exhibit("nine-slice", NineSliceSprite::create("tile", {16, 16, 16, 16}))->setContentSize({104, 64});
        exhibit("colour layer", ColorLayer::create({255, 80, 80, 160}, {60, 40}))
            ->setIgnoreAnchorForPosition(false);
        exhibit("clipping", ClippingNode::create({40, 14}))->addChild(Sprite::create("tile"));
        // The offset belongs to this very cell. Its centre is at x 780, and a ratio of 0.5 leaves
        // the plane 390 short of the node, which the offset of 390 makes up. An exhibit added
        // earlier would move the cell and leave the picture beside it.
        exhibit("parallax", ParallaxNode::create())->addPlane(Sprite::create("tile"), 0, {0.5f, 1}, {390, 0});
        exhibit("radial", ProgressTimer::create("tile"))->runAction(act::progressFromTo(1, 100, 40));
        exhibit("bar", ProgressTimer::create("tile", ProgressTimer::Type::Bar))
            ->runAction(act::progressTo(1, 100));

        Label* title = exhibit("outline", Label::create("WAVE 7", 28));
        title->setTextColor(GOLD);
        title->setOutline(3, INK);
        exhibit("fallback", Label::create("金币 Gold", 22))->setOutline(1.5f, INK);
        Label* story = exhibit("wrapped", Label::create("To the gates, quickly! Every soldier joins.", 16));
        story->setAlignment(HAlign::Left);
        story->setDimensions({108, 0});
        exhibit("shrunk", Label::create("A tale far too long for the little room it has", 24))
            ->setDimensions({108, 44});
        exhibit("turned", Label::create("Victory", 14))
            ->runAction(act::together(act::rotateBy(1, -40), act::scaleTo(1, 3)));
    }

    void exhibitActions()
    {
        // Gives the eased exhibits the same move, so that they differ in their curve alone.
        const auto moveWith = [](const easing::Curve& curve) {
            return act::ease(act::moveBy(1, {30, 0}), curve);
        };
        const std::vector<std::pair<const char*, Action*>> actions{
            {"move", act::moveBy(1, {50, 0})},
            {"jump", act::jumpBy(1, {}, 24)},
            {"curve", act::bezierBy(1, {0, 30}, {30, 30}, {30, 0})},
            {"scale", act::scaleTo(1, 2, 0.2f)},
            {"scale by", act::scaleBy(1, 0.2f)},
            {"rotate", act::rotateTo(1, 60)},
            {"fade in", act::fadeIn(2)},
            {"fade out", act::fadeOut(2)},
            {"tint", act::tintTo(0.5f, Color::RED)},
            {"blink", act::blink(0.7f, 1)},
            {"frames", act::animate(make<FrameAnimation>(
                           std::vector<RefPtr<SpriteFrame>>{tile(GOLD), tile(Color::GREEN)}, 0.3f))},
            {"sequence", act::sequence(act::hide(), act::delay(0.2f), act::show(), act::rotateBy(0.2f, 180))},
            {"repeat", act::repeat(act::rotateBy(0.1f, 15), 3)},
            {"forever", act::forever(act::rotateBy(0.2f, 30))},
            {"ease in", moveWith(easing::in())},
            {"ease out", moveWith(easing::out())},
            {"in and out", moveWith(easing::inOut())},
            {"sine", moveWith(easing::sineInOut)},
            {"back", moveWith(easing::backOut)},
            {"bounce", moveWith(easing::bounceOut)},
        };
        for (const auto& [caption, action] : actions)
            exhibit(caption, Sprite::create("tile"))->runAction(action);
    }

    std::vector<std::pair<const char*, Vec2>> m_cells;
};

/// Set TOBREL_PICTURES to a directory to keep the picture.
TEST_F(SceneShowcaseTest, DrawsEveryExhibitTheSameWayTwice)
{
    installFonts();
    director.setFrameSize({1280, 720});
    director.setDesignResolution({960, 540});
    // Has to come before the exhibits, which look the picture up by this name.
    SpriteFrameCache::instance().addFrame("tile", tile(GOLD));
    // Added first so that it lies behind the exhibits; the pixel count below treats this colour as
    // empty.
    add(ColorLayer::create(GROUND));
    exhibitNodes();
    exhibitActions();
    // Half a second in all, which catches the actions of one second midway. The sequence hides its
    // sprite but needs 0.4 s in total, so it is visible again by now.
    step(0.05f, 10);

    const Image shot = director.takeScreenshot();
    ASSERT_EQ(shot.width, 1280);
    for (const auto& [caption, center] : m_cells) {
        const Vec2 pixel = director.worldToFrame(center);
        int drawn = 0;
        // The frame has 4/3 pixels to a point, so this window reaches 22.5 points up and down. The
        // caption, 46 points below the centre, stays outside and cannot make an empty cell pass.
        // More than 300 of the 6000 pixels must differ.
        for (int y = -30; y < 30; ++y)
            for (int x = -50; x < 50; ++x)
                drawn += shot.at(static_cast<int>(pixel.x) + x, static_cast<int>(pixel.y) + y) != GROUND;
        EXPECT_GT(drawn, 300) << caption;
    }
    // No frame is stepped between the two pictures, so any difference would come from the drawing
    // itself.
    EXPECT_TRUE(director.takeScreenshot().pixels == shot.pixels);
    EXPECT_THAT(faults.missing, testing::IsEmpty());
    if (const char* directory = std::getenv("TOBREL_PICTURES"))
        shot.savePng(std::string(directory) + "/scene-showcase.png");
}

} // namespace
} // namespace engine
