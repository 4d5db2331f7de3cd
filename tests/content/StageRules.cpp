/*
 * Checks the battlefield settings, the stages, their enemy waves and the rewards of the endless
 * battle. Stages and endless rewards share one drop check, and a stage's targets are followed into
 * the monster and wave tables so that a dangling id is found here. checkStages first asks for the
 * fixed id ranges, then goes through the rows, and finally tests a property that no single row can
 * show: at least one stage must be a gold battle.
 */
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/PlayerIds.h"
#include "tests/content/Findings.h"

#include <algorithm>

namespace content {
namespace {

// Also the highest building kind, and so the upper limit in checkTargets.
constexpr int GOLD_VAULT = 4;
constexpr int BOUNTIES = 3;
constexpr std::size_t DROP_SLOTS = 4;

bool isGoldBattle(const XmlInfo_BattleInfo* stage)
{
    // Takes a pointer so that it can serve as the predicate over the table's row pointers as well
    // as for a single stage. One vault among the buildings is enough.
    return stage && std::ranges::count(stage->getBuildingID(), GOLD_VAULT) > 0;
}

void checkField(const XmlInfo_GameConfig& field, const RowReport& report)
{
    report.require(field.getHeroPos() + field.getMonBuildingInterval() >= 1335, "MonBuildingInterval",
                   "with HeroPos it must reach 1335, or the field is narrower than a wide screen");
    report.require(field.getHeroPos() < field.getHeroFreeRegion() && field.getHeroFreeRegion() < 800,
                   "HeroFreeRegion", "must lie between HeroPos and 800");

    // Half the lane's height is added above it for fliers. Limits of 180 and 240 give a lane of 60
    // and reach 270, which passes; raising the upper limit to 242 gives 62 and reaches 273, which
    // fails.
    const int lane = field.getMoveUpperLimit() - field.getMoveLowerLimit();
    report.require(field.getMoveLowerLimit() >= 180, "MoveLowerLimit", "the lane must clear the HUD");
    report.require(lane > 0 && field.getMoveUpperLimit() + lane / 2 < 272, "MoveUpperLimit",
                   "the lane, and half as much again for fliers, must stay below the horizon at 272");

    const auto& stars = field.getBattleStarLevel();
    // The size is tested first, because the comparison reads both elements.
    report.require(stars.size() == 2 && stars[0] < stars[1], "BattleStarLevel", "needs two ascending values");
    report.require(field.getBuildingBloodTimes().size() >= 2, "BuildingBloodTimes",
                   "needs two values or more");
    report.require(field.getSkillLevel().size() == HERO_SKILLS, "SkillLevel", "needs a value for each skill");
    report.require(field.getHeroDebris().size() == MAX_HERO_STAR, "HeroDebris",
                   "needs a value for each star");
    report.require(field.getSoliderHPMax() > 0, "SoliderHPMax", "must be above 0");
    report.require(field.getSoliderAtkMax() > 0, "SoliderAtkMax", "must be above 0");
}

void checkDrops(const RowReport& report, std::string_view column, const std::vector<int>& items,
                const std::vector<int>& counts, const std::vector<int>& chances)
{
    // The three lists run in parallel, one entry for each item. Their column names differ between
    // the tables, so the caller passes the one to report; the chances have the same name in both.
    report.require(items.size() <= DROP_SLOTS, column, "only four drops can be shown");
    report.require(chances.size() == items.size() &&
                       std::ranges::all_of(chances, [](int chance) { return chance > 0 && chance <= 100; }),
                   "DropProbability", "needs a chance of 1 to 100 for each item");
    // The loop reads counts by the index of items, so it may run only when the two are equally
    // long.
    if (report.require(counts.size() == items.size(), column, "needs a count for each item")) {
        for (std::size_t i = 0; i < items.size(); ++i)
            checkGrant(report, column, items[i], counts[i]);
    }
}

void checkTargets(const XmlInfo_BattleInfo& stage, const RowReport& report)
{
    // Buildings, bosses and waves are parallel lists: the same index means the same place on the
    // field, so all three need one length.
    const std::size_t places = stage.getBuildingID().size();
    report.require(stage.getBossID().size() == places, "BossID", "must be as long as BuildingID");
    report.require(stage.getEnemyDispatchID().size() == places, "EnemyDispatchID",
                   "must be as long as BuildingID");

    int targets = 0;
    for (const int kind : stage.getBuildingID()) {
        report.require(kind >= 1 && kind <= GOLD_VAULT, "BuildingID", "kinds are 1 to 4");
        ++targets;
    }
    for (const int boss : stage.getBossID()) {
        // 0 means that the place has no boss. Other numbers are offsets, so boss 3 is the monster
        // row BOSS_ID_BASE + 3, and it counts as a target only if that row exists.
        if (boss != 0 && report.refer<XmlInfo_MonsterInfo>("BossID", BOSS_ID_BASE + boss))
            ++targets;
    }
    for (const int waves : stage.getEnemyDispatchID())
        report.refer<XmlInfo_AppearMInfo>("EnemyDispatchID", waves);
    // Each target adds the base time to the clock, and the limit itself is excluded: at 120 a
    // target, four targets give 480 and pass, while five give 600 and fail.
    report.require(targets > 0 && targets * config().getBattleBaseTime() < 600, "BuildingID",
                   "needs a target, and few enough to keep the clock under ten minutes");
}

void checkStage(const XmlInfo_BattleInfo& stage, const RowReport& report)
{
    checkTargets(stage, report);
    checkDrops(report, "DropItemID", stage.getDropItemID(), stage.getDropItemCount(),
               stage.getDropProbability());
    report.require(stage.getBaseBlood() > 0, "BaseBlood", "must be above 0");
    report.require(stage.getBaseAttack() > 0, "BaseAttack", "must be above 0");
    report.require(stage.getDailyCount() > 0, "DailyCount", "must be above 0");
    report.require(stage.getBattlePos().size() == 2, "BattlePos", "needs x and y");
    // Ordinary stages pass whatever gold they drop; the minimum binds gold battles alone.
    report.require(!isGoldBattle(&stage) || stage.getDropGold() >= 150, "DropGold",
                   "below 150 a gold battle drops worthless coins");
}

void checkWaves(const XmlInfo_AppearMInfo& schedule, const RowReport& report)
{
    // Waves are separated by # and the codes within a wave by commas, so "120003,50002#70001"
    // holds two waves, the first with two codes.
    const std::vector<std::string> waves = Tools::splitStringByChar(schedule.getEnemyDispatch(), '#');
    report.require(!waves.empty(), "EnemyDispatch", "needs a wave");
    for (const std::string& wave : waves) {
        for (const int code : Tools::splitIntStringByChar(wave, ',')) {
            // The digits above the last four are the monster's id: 120003 stands for monster 12.
            // Bosses are refused here because they enter a stage through BossID.
            const int monster = code / 10000;
            report.refer<XmlInfo_MonsterInfo>("EnemyDispatch", monster);
            report.require(monster < BOSS_ID_BASE && code % 10000 > 0, "EnemyDispatch",
                           fmt::format("{} must bring 1 to 99 ordinary monsters", code));
        }
    }
    report.require(schedule.getMinInterval() > 0, "MinInterval", "must be above 0");
}

void checkEndlessReward(const XmlInfo_BattleForever& reward, const RowReport& report)
{
    checkDrops(report, "ItemID", reward.getItemID(), reward.getItemNum(), reward.getDropProbability());
    // The first reward has no predecessor and passes. Equal values fail, so each reward must lie
    // beyond the one before it.
    const auto* previous = XMLReader::row<XmlInfo_BattleForever>(reward.getID() - 1);
    report.require(!previous || previous->getMaxBuilding() < reward.getMaxBuilding(), "MaxBuilding",
                   "must ascend");
}

} // namespace

void checkStages(Findings& findings)
{
    requireRows<XmlInfo_BattleInfo>(findings, 1, CHAPTERS * STAGES_PER_CHAPTER);
    // One boss stage for each chapter; the upper end of the range is included, hence the - 1.
    requireRows<XmlInfo_BattleInfo>(findings, FIRST_BOSS_STAGE, FIRST_BOSS_STAGE + CHAPTERS - 1);
    requireRows<XmlInfo_BattleInfo>(findings, FIRST_BOUNTY_STAGE, FIRST_BOUNTY_STAGE + BOUNTIES - 1);
    // Row 1 must exist in any case; other schedules are required only where a stage names them.
    requireRows<XmlInfo_AppearMInfo>(findings, 1, 1);
    checkRows(findings, checkField);
    checkRows(findings, checkStage);
    checkRows(findings, checkWaves);
    checkRows(findings, checkEndlessReward);
    // This concerns the table as a whole, so there is no row to report on and the finding is
    // written directly.
    if (std::ranges::none_of(XMLReader::rows<XmlInfo_BattleInfo>(), isGoldBattle))
        findings.insert("BattleInfo, BuildingID: no stage is a gold battle");
}

} // namespace content
