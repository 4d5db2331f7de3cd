/*
 * Checks the tables that carry a player forward: levels, equipment tiers, tasks, stories and the
 * guide. Row checkers test a row by itself and against the rows it leads to or follows, while
 * other checks need a whole table at once. walkThroughGuide goes further and plays the early
 * stages in table order, carrying vitality, experience and level from one to the next.
 * checkProgress first asks for unbroken id ranges and then runs these checks, all of which write
 * to the same findings.
 */
#include "Classes/Model/GuideIds.h"
#include "Classes/Model/PlayerIds.h"
#include "tests/content/Findings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace content {
namespace {

/// The prices of advancing without materials are tied to these levels.
constexpr std::array TIER_ENDS = {24, 44, 64, TOP_LEVEL};
constexpr int STARTING_VITALITY = 100;
constexpr int LEVEL_UP_VITALITY = 15;
// Daily tasks count from 1 and achievements from LAST_DAILY_TASK + 1, each with this many kinds,
// so the remainder of an id names its kind.
constexpr int TASK_KINDS = 5;
constexpr int TASK_KEEPS_BEST = 1;
constexpr int TASK_COUNTS = 2;
constexpr int LAST_STAGE_ACHIEVEMENT = 102;
constexpr int ENDLESS_ACHIEVEMENT = 105;

/// The stage after which a story opens.
int stageOf(eGameGuideID id)
{
    // A missing story counts as stage 0, which lets the "not before this stage" comparisons pass
    // instead of reading a null row.
    const auto* story = XMLReader::row<XmlInfo_Story>(id);
    return story ? story->getBattle() : 0;
}

void checkLevel(const XmlInfo_LevelUpInfo& level, const RowReport& report)
{
    report.require(level.getPlayer() > 0, "Player", "must be above 0");
    report.require(level.getHero() > 0, "Hero", "must be above 0");
    report.require(level.getHeroHP() > 0, "HeroHP", "must be above 0");
}

void checkTier(const XmlInfo_EquipInfo& tier, const RowReport& report)
{
    report.require(tier.getIncrement() >= 1, "Increment", "the screen takes no gain for the highest level");
    // The last tier has nothing to evolve into, so its materials and successor are not looked at.
    if (tier.getLevel() == TOP_LEVEL)
        return;
    checkGrant(report, "ItemID1", tier.getItemID1(), tier.getItemCount1());
    checkGrant(report, "ItemID2", tier.getItemID2(), tier.getItemCount2());

    // Without the next row there is nothing to compare, and the checks below would read through
    // null.
    const auto* next = report.refer<XmlInfo_EquipInfo>("EvolutionID", tier.getEvolutionID());
    if (!next)
        return;
    const int level = tier.getLevel();
    report.require(next->getID() == tier.getID() + 1 && next->getType() == tier.getType(), "EvolutionID",
                   "must be the next id, and of the same Type");
    // Only the last digit counts: icon 12 may be followed by 14, but 19 may not be followed by 21,
    // since 1 is not above 9.
    report.require(tier.getIcon() % 10 > 0 && next->getIcon() % 10 > tier.getIcon() % 10, "Icon",
                   "its last digit counts half stars, which must rise from tier to tier");
    // Compares this tier at its last level with the next tier one level later. With base 100,
    // increment 10 and level 24 this tier ends at 100 + 23 * 10 = 330; a next tier with base 90
    // and increment 12 starts at 90 + 24 * 12 = 378 and passes.
    report.require(next->getBaseAttribute() + level * next->getIncrement() >
                       tier.getBaseAttribute() + (level - 1) * tier.getIncrement(),
                   "BaseAttribute", "the next tier must start higher than this one ends");
}

void checkEquipment(Findings& findings)
{
    checkRows(findings, checkTier);
    std::map<int, std::vector<int>> ends;
    // Levels are collected in table order and compared in that order, so the rows of a type must
    // be listed from the lowest tier to the highest.
    for (const auto* tier : XMLReader::rows<XmlInfo_EquipInfo>())
        ends[tier->getType()].push_back(tier->getLevel());
    for (int type = 1; type <= HERO_EQUIPMENT_PIECES; ++type) {
        // A type without rows gets an empty list from operator[] and is reported too. The message
        // repeats the values of TIER_ENDS, so the two must be changed together.
        if (!std::ranges::equal(ends[type], TIER_ENDS))
            findings.insert(
                fmt::format("EquipInfo, Level: the tiers of Type {} must end at 24, 44, 64, 80", type));
    }
}

void checkTask(const XmlInfo_Task& task, const RowReport& report)
{
    const auto& targets = task.getNumber();
    checkGrant(report, "ItemID", task.getItemID(), task.getItemNum());
    // The test for empty must stay first, because front() needs an element. Equal neighbours fail
    // as well: 5, 10, 10 is refused at the second 10.
    report.require(!targets.empty() && targets.front() > 0 &&
                       std::ranges::adjacent_find(targets, std::greater_equal()) == targets.end(),
                   "Number", "needs ascending targets above 0");
    report.require(task.getID() != ENDLESS_ACHIEVEMENT || targets == std::vector{1}, "Number",
                   "must be 1: an endless battle reports no progress");

    // For these achievements the targets are stage ids, not amounts, so each one must be an
    // existing stage.
    const bool namesStages = task.getID() > LAST_DAILY_TASK && task.getID() <= LAST_STAGE_ACHIEVEMENT;
    report.require(task.getType() == (namesStages ? TASK_KEEPS_BEST : TASK_COUNTS), "Type",
                   "only the two stage achievements are of Type 1");
    if (namesStages) {
        for (const int stage : targets)
            report.refer<XmlInfo_BattleInfo>("Number", stage);
    }

    // The stories that open the map, the bosses, the summon, the bounties and the endless battle.
    constexpr std::array OPENED_BY = {GUIDE_ID_01, GUIDE_ID_19, GUIDE_ID_10, GUIDE_ID_20, GUIDE_ID_21};
    const int kind = task.getID() % LAST_DAILY_TASK;
    // The result guards the array access: a remainder of 0 would read index -1, and one above
    // TASK_KINDS would read past the end.
    if (report.require(kind >= 1 && kind <= TASK_KINDS, "ID", "nothing advances this task")) {
        report.require(task.getStartBattle() >= stageOf(OPENED_BY[kind - 1]), "StartBattle",
                       "its Go button would lead to a feature that is still locked");
    }
}

void checkStory(const XmlInfo_Story& story, const RowReport& report)
{
    report.require(story.getRoleID1() > 0 && !story.getDialogue1().empty(), "Dialogue1",
                   "needs speaker and text");
    report.require(story.getRoleID2() > 0 && !story.getDialogue2().empty(), "Dialogue2",
                   "needs speaker and text");
    // The third line is optional. Speaker with text passes, and so does neither; one without the
    // other makes both sides equal and fails.
    report.require((story.getRoleID3() > 0) != story.getDialogue3().empty(), "Dialogue3",
                   "needs both speaker and text, or neither");
    // Two stories in a row may open after the same stage. The first has no predecessor and is
    // compared with 0.
    report.require(story.getBattle() >= stageOf(eGameGuideID(story.getID() - 1)), "Battle",
                   "must not descend");
    if (story.getID() == GUIDE_ID_08 || story.getID() == GUIDE_ID_15)
        report.require(story.getGuidanceID() == 0, "GuidanceID", "must be 0: the code carries this story on");
    else
        report.refer<XmlInfo_Guidance>("GuidanceID", story.getGuidanceID());
}

void checkGuideStep(const XmlInfo_Guidance& step, const RowReport& report)
{
    if (step.getAfter() != 0)
        report.refer<XmlInfo_Guidance>("After", step.getAfter());
    report.require(step.getWidget() != "0" || step.getNumber() > 0, "Number", "list entries count from 1");
}

bool alwaysDrops(const XmlInfo_BattleInfo& stage, int item)
{
    // The position of the item is also the position of its chance: with items 5, 9 and chances
    // 100, 40, item 9 finds 40 and does not count. An item not in the list yields the list's
    // length, which is out of range when both lists are equally long, as checkDrops demands.
    const auto index = static_cast<std::size_t>(std::ranges::find(stage.getDropItemID(), item) -
                                                stage.getDropItemID().begin());
    return index < stage.getDropProbability().size() && stage.getDropProbability()[index] == 100;
}

/// The guide forces taps on buttons that must then work.
void checkLesson(const XmlInfo_BattleInfo& stage, const RowReport& report, int playerLevel)
{
    const auto* soldier = XMLReader::row<XmlInfo_SoldierInfo>(DEFAULT_SOLDIER);
    const auto* prices = XMLReader::row<XmlInfo_LvUpGold>(1);
    // A lesson is tested on the stage after which its story opens, since what that stage pays must
    // already cover the tap that follows.
    if (stage.getID() == stageOf(GUIDE_ID_11)) {
        report.require(alwaysDrops(stage, ITEM_EXP_SMALL), "DropItemID",
                       "the guide needs an experience item");
        report.require(playerLevel >= 2, "Vitality", "the guide needs player level 2 by now");
    }
    if (stage.getID() == stageOf(GUIDE_ID_13) && soldier)
        report.require(stage.getDropGold() >= soldier->getBaseGold(), "DropGold",
                       "must pay for a soldier level");
    if (stage.getID() == stageOf(GUIDE_ID_14) && prices)
        report.require(stage.getDropGold() >= prices->getEuqip(), "DropGold",
                       "must pay for an equipment level");
}

void walkThroughGuide(Findings& findings)
{
    int vitality = STARTING_VITALITY;
    int level = 1;
    int experience = 0;
    for (const auto* stage : XMLReader::rows<XmlInfo_BattleInfo>()) {
        // Stages beyond the last guide story are skipped, so they cost the simulated player
        // nothing.
        if (stage->getID() > stageOf(GUIDE_ID_21))
            continue;
        const RowReport report(findings, *stage);
        vitality -= stage->getVitality();
        // Tested before the level-up bonus below, because a stage must be paid for before it can
        // raise the level.
        report.require(vitality >= 0, "Vitality", "a new player runs out before the guide ends");
        experience += stage->getVitality();
        const auto* need = XMLReader::row<XmlInfo_LevelUpInfo>(level);
        // Experience grows by the vitality spent, and what is left over carries on. If level 1
        // needs 25 and stages cost 10, the third stage brings 30: 5 remain, the level becomes 2
        // and vitality is 100 - 30 + 15 = 85.
        if (need && experience >= need->getPlayer()) {
            experience -= need->getPlayer();
            vitality += LEVEL_UP_VITALITY;
            ++level;
        }
        checkLesson(*stage, report, level);
    }
    if (const auto* soldier = XMLReader::row<XmlInfo_SoldierInfo>(DEFAULT_SOLDIER)) {
        RowReport(findings, *soldier)
            .require(soldier->getEnergy() <= config().getBaseEnergy() / 2, "Energy",
                     "the guide calls this soldier with the energy that a battle starts with");
    }
}

} // namespace

void checkProgress(Findings& findings)
{
    requireRows<XmlInfo_LevelUpInfo>(findings, 1, TOP_LEVEL);
    // Ends one below TOP_LEVEL, as there is no further level to buy at the top.
    requireRows<XmlInfo_LvUpGold>(findings, 1, TOP_LEVEL - 1);
    requireRows<XmlInfo_Task>(findings, 1, TASK_KINDS);
    requireRows<XmlInfo_Task>(findings, LAST_DAILY_TASK + 1, LAST_DAILY_TASK + TASK_KINDS);
    requireRows<XmlInfo_Story>(findings, GUIDE_ID_01, GUIDE_ID_21);
    // Asking for as many ids as there are rows forbids gaps: three hints numbered 1, 2 and 4 leave
    // 3 missing.
    requireRows<XmlInfo_GameHint>(findings, 1, static_cast<int>(XMLReader::rows<XmlInfo_GameHint>().size()));

    checkRows(findings, checkLevel);
    checkRows(findings, checkTask);
    checkRows(findings, checkStory);
    checkRows(findings, checkGuideStep);
    checkEquipment(findings);
    walkThroughGuide(findings);
}

} // namespace content
