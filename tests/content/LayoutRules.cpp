#include "Classes/Core/LayerTag.h"
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "engine/io/Document.h"
#include "engine/io/Files.h"
#include "tests/content/Findings.h"

#include <map>

namespace content {
namespace {

/// Null, and reported, when the screen has no file.
Json readLayout(const RowReport& report, std::string_view column, const std::string& screen)
{
    const std::string file = screen + (files::exists(screen + ".csb") ? ".csb" : ".json");
    return report.require(files::exists(file), column, "missing " + file) ? readDocument(file)["root"]
                                                                          : Json();
}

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

    if (!report.require(GUIDED_SCREENS.contains(step.getSenceID()), "SenceID", "that screen shows no guide"))
        return;
    const Json root = readLayout(report, "SenceID", GUIDED_SCREENS.at(step.getSenceID()));
    if (step.getWidget() == "0")
        requireWidget(report, "FatherWidget", root, "", step.getFatherWidget());
    else
        requireWidget(report, "Widget", root, step.getFatherWidget(), step.getWidget());
}

void checkPrize(const XmlInfo_DrawInfo& prize, const RowReport& report)
{
    requireWidget(report, "ID", readLayout(report, "ID", "Act"), "Image_Bg1",
                  fmt::format("Image_Item{}", prize.getID()));
}

void checkGift(const XmlInfo_Charge_Offline& point, const RowReport& report)
{
    if (point.getID() > CHARGE_DAILY_GOLD)
        return;
    const Json root = readLayout(report, "ID", "LB");
    const std::string name = fmt::format("C_Panel_{}", point.getID());
    const Json* panel = requireWidget(report, "ID", root, "", name);
    report.require(!panel || !(*panel)["visible"].boolOr(true), "ID", name + " must start hidden");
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
    for (const auto& rule : nested)
        requireWidget(report, rule.screen, readLayout(report, rule.screen, rule.screen), rule.panel,
                      rule.button);
}

} // namespace

void checkLayouts(Findings& findings)
{
    checkRows(findings, checkGuideStep);
    checkRows(findings, checkPrize);
    checkRows(findings, checkGift);
    checkNesting(RowReport(findings, "Screens"));
}

} // namespace content
