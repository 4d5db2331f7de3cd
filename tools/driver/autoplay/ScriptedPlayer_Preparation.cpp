#include "tools/driver/Driver.h"
#include "tools/driver/autoplay/ScriptedPlayer.h"

#include <fmt/core.h>

// Getting a battle under way: the bounty's posters, a stage's detail and the squad.
namespace driver::autoplay {
namespace {

constexpr std::string_view ENDLESS_TITLE = "Forever_Img_Title.png";
/// How long it lets the clock run on when the stage asks for more vitality than it has.
constexpr int VITALITY_WAIT_SECONDS = 1800;
constexpr std::string_view SQUAD = "UI_BattleInfo";
/// After this many losses in a row, it tries another soldier in the squad before each battle.
constexpr int LOSSES_BEFORE_A_CHANGE = 2;
constexpr int SQUAD_SLOTS = 4;

const SeenWidget* firstReserve(const Sight& sight)
{
    for (const SeenWidget& widget : sight.widgets()) {
        if (widget.layer == SQUAD && widget.tappable && widget.name().starts_with("Button_Reserve"))
            return &widget;
    }
    return nullptr;
}

} // namespace

bool ScriptedPlayer::changeSquad(const Sight& sight, const SeenWidget* reserve)
{
    // One change for each loss, taking turns from the last slot: a soldier that joined after the squad
    // was full gets its chance.
    if (m_lossesInARow < LOSSES_BEFORE_A_CHANGE || m_squadChangedAtLoss == m_record.losses)
        return false;
    if (!m_squadChangeChosen) {
        if (!reserve) {
            m_squadChangedAtLoss = m_record.losses;
            return false;
        }
        m_squadChangeChosen = true;
        return tap(*reserve), true;
    }
    m_squadChangeChosen = false;
    m_squadChangedAtLoss = m_record.losses;
    const int slot = SQUAD_SLOTS - (m_lossesInARow - LOSSES_BEFORE_A_CHANGE) % SQUAD_SLOTS;
    if (const SeenWidget* leaving = sight.find(SQUAD, fmt::format("Image_Stage/C_Button_Solider{}", slot)))
        return tap(*leaving), true;
    return false;
}

bool ScriptedPlayer::useBounty(const Sight& sight)
{
    constexpr std::string_view BOUNTY = "UI_Bounty";
    const int level = m_options.stage - FIRST_BOUNTY + 1;
    if (m_options.stage < FIRST_BOUNTY || m_isStuck)
        return close(sight);
    if (m_bountyChosen != level) {
        const SeenWidget* poster = sight.find(BOUNTY, fmt::format("C_Button_Level{}", level));
        if (!poster) {
            m_error = fmt::format("the bounty shows no level {}", level);
            return true;
        }
        if (sight.find(BOUNTY, fmt::format("C_Button_Level{}/C_Image_Lock", level), false)) {
            // Not yet: the player grows by playing on, and spends what that brings.
            m_replaying = true;
            m_isStuck = true;
            return close(sight);
        }
        m_bountyChosen = level;
        return tap(*poster), true;
    }
    return startBattle(sight, BOUNTY, "C_AtlasLabel_Energy");
}

bool ScriptedPlayer::useStageDetail(const Sight& sight)
{
    constexpr std::string_view DETAIL = "UI_BattleState";
    // The same screen opens the endless mode, which may come up after its battle.
    const bool endless = sight.find(DETAIL, "C_Image_Title", false) &&
                         sight.find(DETAIL, "C_Image_Title", false)->image == ENDLESS_TITLE;
    if (endless != (m_options.stage == ENDLESS))
        return close(sight);
    const std::optional<int> left = sight.number(DETAIL, "C_AtlasLabel_Time1");
    if (m_replaying && left && *left <= 0) {
        m_usedUpToday.push_back(m_replayStage);
        return close(sight);
    }
    return startBattle(sight, DETAIL, "C_AtlasLabel_Food");
}

bool ScriptedPlayer::startBattle(const Sight& sight, std::string_view screen, std::string_view costLabel)
{
    const std::optional<int> left = sight.number(screen, "C_AtlasLabel_Time1");
    if (left && *left <= 0)
        return waitFor(DAILY_WAIT_SECONDS), true;
    const std::optional<int> cost = sight.number(screen, costLabel);
    const std::optional<int> vitality = sight.number("UI_ResourceMod", "C_AtlasLabel_Food1");
    if (cost && vitality && *vitality < *cost)
        return waitFor(VITALITY_WAIT_SECONDS), true;
    if (const SeenWidget* fight = sight.find(screen, "C_Button_Combat"))
        return tap(*fight), true;
    return false;
}

void ScriptedPlayer::waitFor(int seconds)
{
    m_driver.execute(fmt::format("clock {}", seconds));
    m_record.waitedSeconds += seconds;
    wait(FRAMES_TO_LOOK);
}

bool ScriptedPlayer::useSquad(const Sight& sight)
{
    const bool hasRoom =
        sight.find(SQUAD, "C_Image_Gray1", false) || sight.find(SQUAD, "C_Image_Gray2", false) ||
        sight.find(SQUAD, "C_Image_Gray3", false) || sight.find(SQUAD, "C_Image_Gray4", false);
    const SeenWidget* reserve = firstReserve(sight);
    if (hasRoom && reserve && m_squadTaps < MAX_SQUAD_TAPS) {
        ++m_squadTaps;
        return tap(*reserve), true;
    }
    if (!hasRoom && changeSquad(sight, reserve))
        return true;
    m_squadTaps = 0;
    if (const SeenWidget* start = sight.find(SQUAD, "C_Button_Challenge"))
        return tap(*start), true;
    return false;
}

} // namespace driver::autoplay
