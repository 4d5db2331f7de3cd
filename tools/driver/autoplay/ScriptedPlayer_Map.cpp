/*
 * Reads the stage map out of a Sight and makes at most one tap for each look at it. readStages
 * turns the widgets into stages sorted by id, and useMap works its way through the pages from
 * these towards the stage in m_options. While m_replaying is set, useMap leaves the choice to
 * replayOnMap, which picks a stage that already has stars. A result of false means that nothing
 * was tapped.
 */
#include "engine/base/ParseNumber.h"
#include "tools/driver/Driver.h"
#include "tools/driver/autoplay/ScriptedPlayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace driver::autoplay {
namespace {

constexpr std::string_view MAP = "UI_Battle";
constexpr std::string_view STAGE_BUTTON = "Button_Stage";
constexpr int STAGES_PER_PAGE = 15;
/// Every third stage has stars and a picture of its own; the others show how far the player is.
constexpr int STAR_INTERVAL = 3;
constexpr std::string_view PLAIN_PASSED = "Battle_Btn_2_3.png";
constexpr std::string_view PLAIN_NEXT = "Battle_Btn_2_2.png";
constexpr std::string_view STAR_OPEN_SUFFIX = "_1.png";

struct StageOnMap
{
    int id = 0;
    // Points into the Sight's own widgets, so a StageOnMap must not outlive the Sight it was read
    // from.
    const SeenWidget* button = nullptr;
    bool open = false;
    int stars = 0;
    bool passed = false;
};

int starsOn(const Sight& sight, const SeenWidget& button)
{
    int stars = 0;
    for (const SeenWidget* star : sight.findAll(MAP, "C_Image_Star", false)) {
        // The slash keeps stages apart: without it, the stars under Button_Stage12 would also
        // count for Button_Stage1.
        if (star->path.starts_with(button.path + "/"))
            ++stars;
    }
    return stars;
}

// Takes an open star stage without stars as not passed; readStages may still correct that from the
// stage after it.
StageOnMap readStarStage(const Sight& sight, int id, const SeenWidget& button)
{
    StageOnMap stage{id, &button, button.image.ends_with(STAR_OPEN_SUFFIX), 0, false};
    stage.stars = stage.open ? starsOn(sight, button) : 0;
    stage.passed = stage.stars > 0;
    return stage;
}

/// The stages of the chapter that the map shows, by id.
std::vector<StageOnMap> readStages(const Sight& sight)
{
    std::vector<StageOnMap> stages;
    for (const SeenWidget& widget : sight.widgets()) {
        const std::string_view name = widget.name();
        if (widget.layer != MAP || !name.starts_with(STAGE_BUTTON))
            continue;
        // Button_Stage12 gives 12; a button whose name goes on with something other than a number
        // is left out.
        const std::optional<int> id = engine::parseNumber<int>(name.substr(STAGE_BUTTON.size()));
        if (!id)
            continue;
        if (*id % STAR_INTERVAL == 0) {
            stages.push_back(readStarStage(sight, *id, widget));
        } else {
            const bool passed = widget.image == PLAIN_PASSED;
            stages.push_back({*id, &widget, passed || widget.image == PLAIN_NEXT, 0, passed});
        }
    }
    // The widgets come in drawing order. The loop below compares neighbours, and the callers take
    // the front as the lowest id and search from the back for the highest.
    std::sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    // A stage is behind the player when one after it is open, even if it earned no star.
    for (std::size_t index = 0; index + 1 < stages.size(); ++index)
        stages[index].passed |= stages[index + 1].open;
    // The last stage has no neighbour here, so only its own picture or stars can mark it as
    // passed.
    return stages;
}

// Counts pages from 0: stages 1 to 15 are on page 0 and stage 16 on page 1. Bosses have one page
// each, with FIRST_BOSS on page 0.
int pageOf(int stage)
{
    using Player = ScriptedPlayer;
    return stage >= Player::FIRST_BOSS ? stage - Player::FIRST_BOSS : (stage - 1) / STAGES_PER_PAGE;
}

} // namespace

bool ScriptedPlayer::useMap(const Sight& sight)
{
    if (m_replaying)
        return replayOnMap(sight);
    const std::vector<StageOnMap> stages = readStages(sight);
    if (stages.empty())
        return false;
    const int page = pageOf(stages.front().id);
    const int targetPage = pageOf(m_options.stage);
    m_mapPage = page;
    const SeenWidget* right = sight.find(MAP, "C_Button_Right");
    // Passes on whether there was a button to tap, so a missing one ends in false.
    const auto go = [this](const SeenWidget* button) { return button ? (tap(*button), true) : false; };

    // A boss that is not open yet falls through to the code below, which plays the ordinary
    // stages.
    if (m_options.stage >= FIRST_BOSS) {
        if (page > targetPage)
            return go(sight.find(MAP, "C_Button_Left"));
        const SeenWidget* boss = sight.find(MAP, "C_Button_Boss");
        if (page == targetPage && boss && boss->image.ends_with(STAR_OPEN_SUFFIX)) {
            m_isPassed = starsOn(sight, *boss) > 0;
            return go(m_isPassed ? sight.find(MAP, "C_Button_Back") : boss);
        }
    } else {
        const auto target = std::find_if(stages.begin(), stages.end(), [&](const StageOnMap& stage) {
            return stage.id == m_options.stage;
        });
        // A map that stands on a later page than the target's counts as proof that the target is
        // passed.
        if (page > targetPage || (target != stages.end() && target->passed)) {
            m_isPassed = true;
            return go(sight.find(MAP, "C_Button_Back"));
        }
    }
    // The first stage not passed lies on the furthest chapter that is open.
    if (right)
        return go(right);
    // Searches from the highest id down. If stage 3 is open without stars and stage 4 is closed,
    // it takes 3; once 4 is open, 3 counts as passed and 4 is taken.
    const auto next = std::find_if(stages.rbegin(), stages.rend(),
                                   [](const StageOnMap& stage) { return stage.open && !stage.passed; });
    if (next == stages.rend()) {
        m_error = fmt::format("the map shows no stage to play towards stage {}", m_options.stage);
        return true;
    }
    return go(next->button);
}

bool ScriptedPlayer::replayOnMap(const Sight& sight)
{
    const std::vector<StageOnMap> stages = readStages(sight);
    if (stages.empty())
        return false;
    // Turns to the last page first, so only the stages there are compared.
    if (const SeenWidget* right = sight.find(MAP, "C_Button_Right"))
        return tap(*right), true;
    // The hardest star stage pays the most.
    const auto best = std::find_if(stages.rbegin(), stages.rend(), [this](const StageOnMap& stage) {
        // Plain stages keep 0 stars, so this leaves only star stages that are not yet in
        // m_usedUpToday.
        return stage.stars > 0 &&
               std::find(m_usedUpToday.begin(), m_usedUpToday.end(), stage.id) == m_usedUpToday.end();
    });
    // With nothing left to replay, the list is emptied and the clock moved on, so that the same
    // stages can be chosen again.
    if (best == stages.rend()) {
        m_usedUpToday.clear();
        waitFor(DAILY_WAIT_SECONDS);
        return true;
    }
    // useStageDetail puts this id into m_usedUpToday when the stage's screen shows no tries left.
    m_replayStage = best->id;
    return tap(*best->button), true;
}

} // namespace driver::autoplay
