/*
 * Shows an item's name and description on a card, taking the item from the layer's parameter and
 * the card's position from a separate call to placeAt().
 */
#include "Classes/View/UI/UI_ItemTips.h"

#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/View/Common/Items.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

/// The top of the window that belongs to the resource bar, which would cover the card.
constexpr float RESOURCE_BAR_HEIGHT = 44;

} // namespace

void UI_ItemTips::setUi()
{
    const int itemId = getExtInitParam();
    if (itemId <= 0)
        return;
    showItemName(*this, getRootWidget(), itemId);
    if (const auto* item = XMLReader::row<XmlInfo_ItemInfo>(itemId))
        setText("C_Label_Desc", item->getDesc());
}

void UI_ItemTips::placeAt(const Rect& area)
{
    Widget* card = findWidget("Image_Card");
    if (!card)
        return;
    const Rect window = Director::instance().getVisibleRect();
    const Size size = card->getContentSize();
    // With a window top of 640 and a card 100 high, an area whose top is at 496 still gets the
    // card above it; at 497 the card goes below.
    const bool fitsAbove = area.maxY() + size.height <= window.maxY() - RESOURCE_BAR_HEIGHT;
    // The clamp needs a card no wider than the window, or its lower bound would exceed the upper.
    const Vec2 centre{
        std::clamp(area.center().x, window.minX() + size.width / 2, window.maxX() - size.width / 2),
        fitsAbove ? area.maxY() + size.height / 2 : area.minY() - size.height / 2};
    card->setPosition(card->getParent()->convertToNodeSpace(centre));
}

} // namespace ZQ_Game
