#pragma once

#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"

#include <optional>
#include <string>

/// How the screens draw items, heroes and soldiers.
namespace ZQ_Game {

std::string itemPicture(int icon);
std::string itemFramePicture(int groundType);
std::string heroAvatarPicture(int heroId);
std::string soldierPicture(int soldierId);

/// Draws an item in `cell`: its frame on "C_Image_Type", or on the cell itself if it has no such widget,
/// its picture on `iconName` and, if given, the count on "C_AtlasLabel_Num". False, with nothing changed,
/// when the item has no row.
bool showItem(BaseWidgetLayer& screen, Widget* cell, int itemId, std::optional<int> count = {},
              std::string_view iconName = "C_Image_Icon");

/// Fills "C_Image_Name1" to "C_Image_Name3" below `parent`, which are anchored at their left. A material's
/// name takes all three, in a row; any other only the first.
void showItemName(BaseWidgetLayer& screen, Widget* parent, int itemId);

/// While `widget` is pressed, `screen` shows the item's card next to it.
void bindItemTip(BaseWidgetLayer& screen, Widget* widget, int itemId);

} // namespace ZQ_Game
