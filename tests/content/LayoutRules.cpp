/*
 * Checks the screens' layout files against the tables and against what the code expects of them.
 * Layouts are read as trees of Json widgets, which findWidget searches by name and the other
 * helpers walk recursively. checkLayouts first follows guide steps, prizes and gifts from their
 * rows to their widgets, then tests the nesting of certain buttons and which widgets take touches.
 * Pictures come last, since they need the sheets loaded. A screen without a file yields a null
 * root, which requireWidget takes as already reported.
 */
#include "Classes/Core/LayerTag.h"
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "engine/io/Document.h"
#include "engine/io/Files.h"
#include "tests/content/Findings.h"

#include <physfs.h>

#include <map>
#include <memory>

namespace content {
namespace {

/// Null, and reported, when the screen has no file.
Json readLayout(const RowReport& report, std::string_view column, const std::string& screen)
{
    // A .csb wins when both files exist. When neither does, the complaint names the .json.
    const std::string file = screen + (files::exists(screen + ".csb") ? ".csb" : ".json");
    return report.require(files::exists(file), column, "missing " + file) ? readDocument(file)["root"]
                                                                          : Json();
}

// Depth first and starting with `widget` itself, so the first match in file order wins. The result
// points into the tree that was passed in, which must outlive it.
const Json* findWidget(const Json& widget, std::string_view name)
{
    if (widget["name"].stringOr() == name)
        return &widget;
    for (const Json& child : widget["children"].items()) {
        if (const Json* found = findWidget(child, name))
            return found;
    }
    return nullptr;
}

/// An empty `parent` is the whole screen. A screen without a file has been reported already.
const Json* requireWidget(const RowReport& report, std::string_view column, const Json& root,
                          std::string_view parent, std::string_view name)
{
    // A missing parent leaves `scope` null and ends in the same complaint as a missing child, with
    // both names in it.
    const Json* scope = parent.empty() ? &root : findWidget(root, parent);
    const Json* widget = scope ? findWidget(*scope, name) : nullptr;
    report.require(widget || root.isNull(), column, fmt::format("the layout has no {}/{}", parent, name));
    return widget;
}

void checkGuideStep(const XmlInfo_Guidance& step, const RowReport& report)
{
    static const std::map<int, std::string> GUIDED_SCREENS = {
        {TAG_UI_MAIN, "Main"},      {TAG_UI_SOLDIER, "Soldier"},        {TAG_UI_BATTLE_STATE, "BattleState"},
        {TAG_UI_BATTLE, "Battle"},  {TAG_UI_BATTLE_INFO, "BattleInfo"}, {TAG_UI_EQUIPMENT, "Equip"},
        {TAG_UI_HERO_INFO, "Hero"}, {TAG_UI_SUMMON, "Summon"},          {TAG_GAME_UI, "Game"}};

    // Has to come before the lookup below, as at() throws for a key that the map lacks.
    if (!report.require(GUIDED_SCREENS.contains(step.getSenceID()), "SenceID", "that screen shows no guide"))
        return;
    const Json root = readLayout(report, "SenceID", GUIDED_SCREENS.at(step.getSenceID()));
    // A Widget of "0" means that the step points at the father itself, which is then looked for in
    // the whole screen.
    if (step.getWidget() == "0")
        requireWidget(report, "FatherWidget", root, "", step.getFatherWidget());
    else
        requireWidget(report, "Widget", root, step.getFatherWidget(), step.getWidget());
}

void checkPrize(const XmlInfo_DrawInfo& prize, const RowReport& report)
{
    // The widget's number is the prize's row id, not its item: prize 3 needs Image_Item3 inside
    // Image_Bg1.
    requireWidget(report, "ID", readLayout(report, "ID", "Act"), "Image_Bg1",
                  fmt::format("Image_Item{}", prize.getID()));
}

void checkGift(const XmlInfo_Charge_Offline& point, const RowReport& report)
{
    // Only the gifts, with ids up to CHARGE_DAILY_GOLD, have a panel on this screen.
    if (point.getID() > CHARGE_DAILY_GOLD)
        return;
    const Json root = readLayout(report, "ID", "LB");
    const std::string name = fmt::format("C_Panel_{}", point.getID());
    const Json* panel = requireWidget(report, "ID", root, "", name);
    // A panel that says nothing about its visibility counts as visible and is reported.
    report.require(!panel || !(*panel)["visible"].boolOr(true), "ID", name + " must start hidden");
    // The test of the id sits in the loop's condition, so the body runs for the newbie gift alone.
    // Slots count from 1: three items need Image_1 to Image_3 inside the panel.
    for (std::size_t slot = 1; point.getID() == CHARGE_GIFT_NEWBIE && slot <= point.getItemID().size();
         ++slot)
        requireWidget(report, "ItemID", root, name, fmt::format("Image_{}", slot));
}

/// The code hides these buttons only by hiding their panels.
void checkNesting(const RowReport& report)
{
    const struct
    {
        const char *screen, *panel, *button;
    } nested[] = {{"Settlement", "C_Panel_Win", "C_Button_Close"},
                  {"Settlement", "C_Panel_Lose", "C_Button_Close2"},
                  {"Soldier", "C_Panel_Unlock", "C_Button_UnlockA"},
                  {"Soldier", "C_Panel_Unlock", "C_Button_UnlockB"}};
    // The screen's name also serves as the column, so that a finding says which layout it is
    // about.
    for (const auto& rule : nested)
        requireWidget(report, rule.screen, readLayout(report, rule.screen, rule.screen), rule.panel,
                      rule.button);
}

bool takesTouches(const Json& widget)
{
    static const std::set<std::string> BY_DEFAULT = {"button", "checkbox", "slider", "field", "scroll"};
    // An explicit "touch" decides, even against the kind: a button with false takes none, a plain
    // panel with true does. The kind matters only when "touch" is absent.
    return widget["touch"].boolOr(BY_DEFAULT.contains(widget["kind"].stringOr()));
}

// Both entries must reach 1, so a widget stretched by 1 and 0.5 does not cover its parent.
bool coversParent(const Json& widget)
{
    const Json& stretch = widget["stretch"];
    return stretch.at(0).doubleOr() >= 1 && stretch.at(1).doubleOr() >= 1;
}

/// The names of everything touchable below `widget` but the one named `allowed`, which is not searched.
void findTouchable(const Json& widget, std::string_view allowed, std::string& found)
{
    // Starts with the children, so a caller that cares about `widget` itself must test it
    // separately, as checkSwallowing does.
    for (const Json& child : widget["children"].items()) {
        const std::string name = child["name"].stringOr();
        if (name == allowed)
            continue;
        if (takesTouches(child))
            found += " " + name;
        // Goes on below a touchable child too, since its own children may take touches as well.
        findTouchable(child, allowed, found);
    }
}

/// The names of all the screens that have a layout.
std::vector<std::string> screens()
{
    std::vector<std::string> found;
    // The list is freed by PhysFS itself when the pointer goes out of scope. It ends with a null
    // entry, and the loop also allows for no list at all.
    const auto names = std::shared_ptr<char*>(PHYSFS_enumerateFiles("res/UI"), PHYSFS_freeList);
    for (char** name = names.get(); name && *name; ++name) {
        const std::string_view file = *name;
        // The name is copied out of the list, which is gone after the return. A screen with both
        // files is listed twice, but repeated findings fall together in the set.
        if (file.ends_with(".json") || file.ends_with(".csb"))
            found.emplace_back(file.substr(0, file.rfind('.')));
    }
    return found;
}

void checkWidgetPictures(const RowReport& report, std::string_view screen, const Json& widget)
{
    for (const char* member : {"image", "pressed", "disabled", "bar", "knob", "mark"}) {
        // Widgets have only some of these members, and an absent one reads as an empty name and is
        // skipped.
        if (const std::string picture = widget[member].stringOr(); !picture.empty())
            requirePicture(report, fmt::format("{} {}", screen, widget["name"].stringOr()), picture);
    }
    for (const Json& child : widget["children"].items())
        checkWidgetPictures(report, screen, child);
}

/// A dialog must keep a touch from the screen below it; the HUDs and floating notices must not.
void checkSwallowing(const RowReport& report)
{
    static const std::set<std::string> PASS_TOUCHES = {"Game", "ItemTip", "Newplayer", "ResourceMod", "Tips"};
    for (const std::string& screen : screens()) {
        if (!PASS_TOUCHES.contains(screen))
            report.require(takesTouches(readLayout(report, screen, screen)), screen,
                           "the root must take touches, or they reach the screen below");
    }

    // The root of this screen is let off above, so the revive panel has to stop touches by itself.
    const Json game = readLayout(report, "Game", "Game");
    const Json* revive = requireWidget(report, "Game", game, "", "C_Panel_FH");
    report.require(!revive || (takesTouches(*revive) && coversParent(*revive)), "Game",
                   "C_Panel_FH must cover the screen and take its touches");

    const Json story = readLayout(report, "Newplayer", "Newplayer");
    const Json* panel = requireWidget(report, "Newplayer", story, "", "C_Panel_1");
    report.require(!panel || (takesTouches(*panel) && coversParent(*panel)), "Newplayer",
                   "C_Panel_1 must cover the screen and take its touches");
    // findTouchable leaves out the root it is given, so the root is tested here first. Each name
    // brings its own leading space, which lets the list follow "not" in the complaint.
    std::string others = takesTouches(story) ? " " + story["name"].stringOr() : "";
    findTouchable(story, "C_Panel_1", others);
    report.require(others.empty(), "Newplayer", "only C_Panel_1 may take touches, not" + others);
}

} // namespace

void checkLayouts(Findings& findings)
{
    checkRows(findings, checkGuideStep);
    checkRows(findings, checkPrize);
    checkRows(findings, checkGift);
    checkNesting(RowReport(findings, "Screens"));
    checkSwallowing(RowReport(findings, "Screens"));

    // Must come before the pictures are checked: requirePicture also accepts a frame of a loaded
    // sheet, and without this such frames would be reported as missing.
    loadSheetsBelow("res");
    const RowReport report(findings, "Screens");
    for (const std::string& screen : screens())
        checkWidgetPictures(report, screen, readLayout(report, screen, screen));
}

} // namespace content
