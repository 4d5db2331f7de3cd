#include "tools/driver/Driver.h"
#include "tools/driver/autoplay/ScriptedPlayer.h"

#include <fmt/core.h>

namespace driver::autoplay {
namespace {

constexpr int SOLDIER_KINDS = 9;
constexpr int EQUIPMENT_PIECES = 4;
constexpr int POTION_KINDS = 3;
/// How many of each potion, soldier level or equipment level it buys in one round.
constexpr int ROUNDS = 5;
/// A step of the plan: recruit the soldier on show if the chips counted on the screen reach those asked.
constexpr std::string_view ENOUGH_CHIPS = "recruit";

/// The main menu's button for the errand's screen, and that screen.
struct Place
{
    std::string_view button;
    std::string_view screen;
};

Place placeOf(ScriptedPlayer::Errand errand)
{
    switch (errand) {
    case ScriptedPlayer::Errand::HERO: return {"C_Button_Hero", "UI_HeroInfo"};
    case ScriptedPlayer::Errand::SOLDIERS: return {"C_Button_Solider", "UI_Soldier"};
    default: return {"C_Button_Equip", "UI_Equipment"};
    }
}

void repeat(std::vector<std::string>& plan, std::string_view path, int times)
{
    for (int time = 0; time < times; ++time)
        plan.emplace_back(path);
}

/// Levels the hero with whatever potions it has, then by itself if the experience is there.
std::vector<std::string> heroPlan()
{
    std::vector<std::string> plan{"C_Panel_Upgrade/C_Button_Levelup2"};
    for (int potion = 1; potion <= POTION_KINDS; ++potion) {
        plan.push_back(fmt::format("C_Panel_UseItem/Image_12/C_Image_Item{}", potion));
        repeat(plan, "C_Panel_UseItem/Image_12/C_Button_Plus", ROUNDS);
        plan.emplace_back("C_Panel_UseItem/Image_12/C_Button_Sure");
    }
    plan.emplace_back("C_Button_CloseItem");
    return plan;
}

/// Recruits whoever has chips enough, before the chips go on training, then trains every soldier.
std::vector<std::string> soldierPlan()
{
    std::vector<std::string> plan;
    for (int soldier = 1; soldier <= SOLDIER_KINDS; ++soldier) {
        plan.push_back(fmt::format("C_ScrollView_Solider/C_Button_Solider{}", soldier));
        plan.emplace_back(ENOUGH_CHIPS);
    }
    for (int soldier = 1; soldier <= SOLDIER_KINDS; ++soldier) {
        plan.push_back(fmt::format("C_ScrollView_Solider/C_Button_Solider{}", soldier));
        repeat(plan, "Image_Right/C_Button_Upgrade", ROUNDS);
    }
    return plan;
}

std::vector<std::string> equipmentPlan()
{
    std::vector<std::string> plan;
    for (int piece = 1; piece <= EQUIPMENT_PIECES; ++piece) {
        plan.push_back(fmt::format("C_Panel_Equip/C_Image_Equip{}", piece));
        repeat(plan, "C_Button_Intensify", ROUNDS);
    }
    return plan;
}

} // namespace

bool ScriptedPlayer::runErrand(const Sight& sight)
{
    const Place place = placeOf(m_errand);
    const std::string_view top = sight.topLayer();
    if (top == "UI_Main") {
        if (m_planStep > 0) {
            nextErrand();
            return true;
        }
        if (const SeenWidget* entry = sight.find(top, place.button)) {
            m_plan = m_errand == Errand::HERO       ? heroPlan()
                     : m_errand == Errand::SOLDIERS ? soldierPlan()
                                                    : equipmentPlan();
            m_planStep = 0;
            tap(*entry);
            m_planStep = 1;
            return true;
        }
        nextErrand();
        return true;
    }
    if (top != place.screen)
        return false;
    // Each step is taken if the screen offers it, and passed over otherwise.
    while (m_planStep <= std::ssize(m_plan)) {
        const std::string& path = m_plan[m_planStep++ - 1];
        if (path == ENOUGH_CHIPS) {
            const std::optional<int> chips =
                sight.number(top, "C_Panel_Unlock/C_Slider_Chip/C_AtlasLabel_Chip1");
            const std::optional<int> asked =
                sight.number(top, "C_Panel_Unlock/C_Slider_Chip/C_AtlasLabel_Chip2");
            if (!chips || !asked || *chips < *asked)
                continue;
            for (const char* unlock :
                 {"C_Panel_Unlock/C_Button_UnlockA", "C_Panel_Unlock/C_Button_UnlockB"}) {
                if (const SeenWidget* button = sight.find(top, unlock))
                    return tap(*button), true;
            }
            continue;
        }
        if (const SeenWidget* button = sight.find(top, path))
            return tap(*button), true;
    }
    return close(sight);
}

void ScriptedPlayer::nextErrand()
{
    m_planStep = 0;
    m_plan.clear();
    m_errand = m_errand == Errand::HERO       ? Errand::SOLDIERS
               : m_errand == Errand::SOLDIERS ? Errand::EQUIPMENT
                                              : Errand::NONE;
}

} // namespace driver::autoplay
