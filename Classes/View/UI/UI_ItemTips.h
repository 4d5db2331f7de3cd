#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// A card with the name and description of an item, whose id is the layer's parameter. Screens show it
/// through bindItemTip().
class UI_ItemTips final : public Screen<UI_ItemTips>
{
public:
    /// Puts the card on top of that area of the world, or below it where the window ends.
    void placeAt(const Rect& area);

private:
    void onInitFinish() override { setUi(); }
    void setUi();
};

} // namespace ZQ_Game
