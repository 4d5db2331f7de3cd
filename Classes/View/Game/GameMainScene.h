#pragma once

#include "Classes/Control/LayerFactory.h"

#include <array>
#include <vector>

namespace engine {
class ParallaxNode;
class Sprite;
} // namespace engine

namespace ZQ_Game {

/// The battlefield: three planes of scenery, and every object of the battle as a direct child. The view
/// scrolls by moving this layer: under the player's finger, after the hero, and to a building that falls.
class GameMainScene final : public Screen<GameMainScene, BaseLayer>
{
public:
    bool init(LayerDelegate* delegate) override;
    void update(float dt) override;

    /// Moves the layer, as far as the field's ends allow.
    void scroll(int dx);
    /// Scrolls by itself to the monsters' exit, and then clears the model's IsBuildingDie.
    void setRunMoveToRight();
    /// The largest x that the layer may take.
    void setStarPosition(int x) { m_maxX = x; }

    void resetBackgroundInfo();
    int getBgId() const { return m_backgroundId; }

private:
    using Tiles = std::array<Sprite*, 2>;

    bool handleMsg(MsgData* msg) override;

    void addPlane(int number, int z, float ratio, Vec2 anchor, float y);
    /// Ignored while the view is on its way to a fallen building.
    void scrollOnRequest(int dx);
    void recycleTiles(bool movedRight);
    /// The x at which the monsters' exit meets the right edge of the window.
    static int minX();

    ParallaxNode* m_parallax = nullptr;
    std::vector<Tiles> m_planes;
    int m_tileWidth = 0;
    float m_tileScale = 1;
    int m_backgroundId = 0;
    int m_maxX = 0;
    int m_autoScrollStep = 0;
};

} // namespace ZQ_Game
