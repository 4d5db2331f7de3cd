/*
 * Scrolls the battlefield by moving the whole layer, and keeps its scenery endless with two tiles
 * per plane. Drags and scroll messages pass through scrollOnRequest(), which drops them while a
 * building falls; scroll() clamps the movement, swaps tiles and hides the arrow. For a fallen
 * building setRunMoveToRight() starts update(), which calls scroll() each frame until the end of
 * the field is passed. The battle model's IsBuildingDie ties these together: it blocks the player,
 * and scroll() clears it on arrival.
 */
#include "Classes/View/Game/GameMainScene.h"

#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/GameObject/Building.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "engine/input/Touch.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

// The number is also part of the picture's file name.
enum Plane { PLANE_SKY = 1, PLANE_HORIZON = 2, PLANE_GROUND = 3 };

constexpr float HORIZON_HEIGHT = 272;
constexpr float AUTO_SCROLL_FRAMES = 45;

float windowWidth()
{
    return Director::instance().getWinSize().width;
}

} // namespace

bool GameMainScene::init(LayerDelegate* delegate)
{
    if (!BaseLayer::init(delegate))
        return false;
    setIsHandleMsg(true);
    resetBackgroundInfo();

    TouchListener listener;
    listener.onMoved = [this](const Touch& touch) { scrollOnRequest(static_cast<int>(touch.delta().x)); };
    setTouchListener(std::move(listener));
    battle().setGameMainScene(this);
    return true;
}

bool GameMainScene::handleMsg(MsgData* msg)
{
    if (msg->getType() != MSG_SCROLL_FIELD)
        return false;
    scrollOnRequest(msg->getParam());
    return true;
}

void GameMainScene::resetBackgroundInfo()
{
    m_backgroundId = battle().getCurBackgroundId();
    // The planes hold plain pointers to sprites below the parallax node, so they are dropped
    // before the node is.
    m_planes.clear();
    if (m_parallax)
        m_parallax->removeFromParent();
    m_parallax = ParallaxNode::create();
    addChild(m_parallax);

    const float bottom = gameData().getScreenOrigin().y;
    // The sky must come first, since it sets the tile width and scale that the other planes use.
    // It hangs from the top of the screen, while the others stand on their lower edge.
    addPlane(PLANE_SKY, -20, 0.2f, {0, 1}, bottom + gameData().getScreenSize().height);
    addPlane(PLANE_HORIZON, -10, 0.5f, {0, 0}, bottom + HORIZON_HEIGHT);
    addPlane(PLANE_GROUND, -1, 1, {0, 0}, bottom);
}

void GameMainScene::addPlane(int number, int z, float ratio, Vec2 anchor, float y)
{
    const std::string file =
        fmt::format("Background_{}_{}.{}", m_backgroundId, number, number == PLANE_SKY ? "jpg" : "png");
    if (!files::exists(file))
        return;
    const Tiles tiles = {Sprite::create(file), Sprite::create(file)};
    if (!tiles[0] || !tiles[1])
        return;
    if (number == PLANE_SKY) {
        const float width = tiles[0]->getContentSize().width;
        // A tile has to cover the window, or two of them could not hide the gap when one is moved.
        // A sky 960 wide in a window of 1280 is scaled by 1.33 and gets a tile width of 1280; one
        // of 1600 keeps its scale and its width.
        m_tileScale = std::max(1.f, windowWidth() / width);
        m_tileWidth = static_cast<int>(std::max(width, windowWidth()));
    }

    Node* plane = Node::create();
    int x = 0;
    for (Sprite* tile : tiles) {
        tile->setAnchorPoint(anchor);
        // The first tile gets 0 and the second the tile width, so they lie side by side.
        tile->setPosition(static_cast<float>(std::exchange(x, m_tileWidth)), y);
        tile->setScale(m_tileScale);
        plane->addChild(tile);
    }
    m_parallax->addPlane(plane, z, {ratio, 1});
    m_planes.push_back(tiles);
}

int GameMainScene::minX()
{
    // With the exit at 2000 and a window of 1280, the layer stops at -720.
    return -static_cast<int>(battle().getMonsterExitPos().x - windowWidth());
}

void GameMainScene::scrollOnRequest(int dx)
{
    if (!battle().getIsBuildingDie())
        scroll(dx);
}

void GameMainScene::scroll(int dx)
{
    PlatformModel& model = battle();
    const int from = static_cast<int>(getPositionX());
    int to = std::min(from + dx, m_maxX);
    // Reaching the end exactly is not enough: the automatic scroll ends on the first step that
    // would go beyond it. Its step is at least one point, so that step comes.
    if (from + dx < minX()) {
        to = minX();
        if (model.getIsBuildingDie()) {
            unscheduleUpdate();
            model.setIsBuildingDie(false);
        }
    }
    // Only the whole-number difference is added, so a fraction in the layer's position survives.
    setPositionX(getPositionX() + static_cast<float>(to - from));
    recycleTiles(to > from);

    const Building* next = model.getCurBuilding();
    // The arrow goes once the view is within the next building's width of the end: with an end of
    // -720 and a width of 300, from -420 on. Clearing the flag keeps the message from being posted
    // again.
    if (next && model.getIsShowArrow() && minX() + next->getContentSize().width >= getPositionX()) {
        model.setIsShowArrow(false);
        postMessage(MSG_HIDE_ARROW);
    }
}

void GameMainScene::recycleTiles(bool movedRight)
{
    const auto width = static_cast<float>(m_tileWidth);
    for (const Tiles& tiles : m_planes) {
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const float worldX = tiles[i]->getWorldPosition().x;
            // A tile more than one width off the screen jumps to the other side of its partner.
            // Moving left with a width of 1280, tiles at -1290 and -10 become 1270 and -10.
            if (movedRight ? worldX > width : worldX < -width)
                tiles[i]->setPositionX(tiles[1 - i]->getPositionX() + (movedRight ? -width : width));
        }
    }
}

// The step is worked out once and repeated by update(). IsBuildingDie must be set by then, because
// scroll() stops the updates only while it is.
void GameMainScene::setRunMoveToRight()
{
    // The building explodes only on arrival, so the view must never stand still or drift away.
    const float speed = (static_cast<float>(minX()) + getPositionX()) / AUTO_SCROLL_FRAMES;
    m_autoScrollStep = std::min(static_cast<int>(speed), -1);
    scheduleUpdate();
}

void GameMainScene::update(float /*dt*/)
{
    scroll(m_autoScrollStep);
}

} // namespace ZQ_Game
