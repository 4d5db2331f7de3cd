/*
 * Turns ids of items, heroes and soldiers into picture names, and draws items with them. The name
 * functions keep the naming scheme of the pictures in one place, which other screens use too.
 * showItem() and showItemName() fill widgets once, while bindItemTip() leaves a touch handler
 * behind that opens and closes the item's card through a tag on the screen.
 */
#include "Classes/View/Common/Items.h"

#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/UI/UI_ItemTips.h"

namespace ZQ_Game {
namespace {

constexpr int NAME_PIECES = 3;

void showItemTip(BaseWidgetLayer& screen, const Widget& widget, int itemId)
{
    if (UI_ItemTips* tip = UI_ItemTips::create(screen.getDelegate(), itemId)) {
        // bindItemTip() finds the card to remove by this tag.
        tip->setTag(TAG_ITEM_TIP_POPUP);
        screen.addChild(tip);
        tip->placeAt(widget.getWorldBoundingBox());
    }
}

} // namespace

std::string itemPicture(int icon)
{
    return fmt::format("Image_Item_{}.png", icon);
}

std::string itemFramePicture(int groundType)
{
    return fmt::format("Equip_Img_Under{}.png", groundType);
}

std::string heroAvatarPicture(int heroId)
{
    return fmt::format("Hero_Img_Avatar_{}.png", heroId);
}

std::string soldierPicture(int soldierId)
{
    return fmt::format("Dolls_Img_Dolls_{}.png", soldierId);
}

bool showItem(BaseWidgetLayer& screen, Widget* cell, int itemId, std::optional<int> count,
              std::string_view iconName)
{
    // Both checks come before the first change, so a caller can hide the cell on false without
    // finding it half drawn.
    const auto* item = XMLReader::row<XmlInfo_ItemInfo>(itemId);
    if (!item || !cell)
        return false;
    Widget* frame = cell->findByName("C_Image_Type");
    screen.setImage(frame ? frame : cell, itemFramePicture(item->getGroundType()));
    screen.setImage(cell, iconName, itemPicture(item->getIcon()));
    // This asks whether a count was given, not whether it is positive, so a count of 0 is drawn.
    if (count)
        screen.setTextAtlas(cell, "C_AtlasLabel_Num", *count);
    return true;
}

void showItemName(BaseWidgetLayer& screen, Widget* parent, int itemId)
{
    // The lower bound is excluded and the upper one included: an id equal to ITEM_FRAGMENT_BASE
    // still counts as a material.
    const bool material = itemId > ITEM_MATERIAL_BASE && itemId <= ITEM_FRAGMENT_BASE;
    const Widget* previous = nullptr;
    for (int piece = 1; piece <= NAME_PIECES; ++piece) {
        Widget* name = screen.findWidget(parent, fmt::format("C_Image_Name{}", piece));
        if (!name)
            return;
        name->setVisible(material || piece == 1);
        if (name->isVisible())
            screen.setImage(name, gameData().getShowItemName(itemId, material ? piece : 0));
        // The previous piece has its new picture by now, so its width is the current one. A piece
        // at x 100 that is 80 wide puts the next at 180.
        if (previous)
            name->setPositionX(previous->getPositionX() + previous->getBoundingBox().size.width);
        previous = name;
    }
}

void bindItemTip(BaseWidgetLayer& screen, Widget* widget, int itemId)
{
    if (!widget)
        return;
    widget->setTouchEnabled(true);
    // The handler holds the screen weakly, so it neither keeps the screen alive nor touches it
    // once it is gone.
    widget->setTouchHandler([owner = WeakRef(&screen), itemId](Widget* sender, ui::TouchPhase phase) {
        if (!owner || phase == ui::TouchPhase::Moved)
            return;
        // The old card goes on a new press as well as on release, so presses cannot stack cards on
        // the screen.
        owner->removeChildByTag(TAG_ITEM_TIP_POPUP);
        if (phase == ui::TouchPhase::Began)
            showItemTip(*owner.get(), *sender, itemId);
    });
}

} // namespace ZQ_Game
