/*
 * Checks the task screen: which rows it lists and in what order, what a claim pays, and where the
 * go button leads. Tests replace the task table with small rows of their own, advance the progress
 * through requests and then open the screen, which has to happen in that order for the rows to
 * match. Claims are followed by a wait while the list rearranges itself, and some tests interrupt
 * that wait on purpose to see that later taps still work.
 */
#include "Classes/Core/Utils/XMLReader.h"
#include "tests/map/CampaignTest.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

using testing::ElementsAre;

// Steps to wait after a claim before the order of the rows is checked.
constexpr int CLAIM_FRAMES = 45;

class TaskTest : public CampaignTest
{
protected:
    void startWithTasks(std::string_view rows, int stage = 20)
    {
        startAtStage(stage);
        // Loaded after the start and before the task screen opens. A test that restarts the game
        // has to load its rows again.
        XMLReader::loadFromText<XmlInfo_Task>(rows);
    }

    /// From the top.
    std::vector<int> listedTasks()
    {
        std::vector<int> ids;
        // Collects the visible rows in table order; the sort by height then gives the order on
        // screen. A smaller y is nearer the top.
        for (const XmlInfo_Task* task : XMLReader::rows<XmlInfo_Task>()) {
            if (isShown(row(task->getID())))
                ids.push_back(task->getID());
        }
        std::sort(ids.begin(), ids.end(),
                  [this](int a, int b) { return centre(row(a)).y < centre(row(b)).y; });
        return ids;
    }

    /// The calls about missions, as "call mission".
    std::vector<std::string> missionReports()
    {
        std::vector<std::string> reports;
        for (const Json& entry : journal("analytics"))
            reports.push_back(entry["call"].stringOr() + " " + entry["args"].at(0).stringOr());
        // Other calls share the analytics journal, so everything but the mission calls is dropped.
        std::erase_if(reports, [](const std::string& report) { return !report.starts_with("TDCCMission"); });
        return reports;
    }

    static std::string row(int taskId) { return fmt::format("Panel_Task{}", taskId); }
};

// At stage 20, a StartBattle of 19 lists the task and one of 20 does not, so row 3 checks the
// boundary. Row 101 has goals at 5, 10 and 30; its prize starts at 300 and grows by 400 a goal,
// making 700 for the second.
constexpr std::string_view TASKS = R"(
    <Row ID="1" Type="2" Number="1" ItemID="4" ItemNum="3" StartBattle="19"/>
    <Row ID="2" Type="2" Number="1" ItemID="3" ItemNum="5" StartBattle="1"/>
    <Row ID="3" Type="2" Number="1" ItemID="3" ItemNum="5" StartBattle="20"/>
    <Row ID="101" Type="1" Number="5,10,30" ItemID="1" ItemNum="300" ItemNumAdd="400" StartBattle="1"/>)";

TEST_F(TaskTest, ClaimsPayOnceAndOutlastARestart)
{
    earlierRun([&] {
        startWithTasks(TASKS);
        requests::advanceTask(TASK_STAGES, 1);
        // Progress of 19 meets the goals 5 and 10 but not 30, so exactly two claims can pay.
        requests::advanceTask(ACHIEVEMENT_STAGE, 19);
        tap("C_Button_Mission");
        step(20);
        EXPECT_THAT(listedTasks(), ElementsAre(1, 2, 101));

        clearJournal();
        tap("Panel_Task1/C_Button_Get");
        step(CLAIM_FRAMES);
        // The claimed daily task sinks below the others but stays listed.
        EXPECT_THAT(listedTasks(), ElementsAre(2, 101, 1));
        tap("Panel_Task101/C_Button_Get");
        EXPECT_EQ(text("Panel_Task101/C_AtlasLabel_Prize"), "700");
        // An achievement reports the goal it completed and the start of the next one, each with
        // its number; the plain task reports just its completion.
        EXPECT_THAT(missionReports(), ElementsAre("TDCCMission::onCompleted Mission_1",
                                                  "TDCCMission::onCompleted Mission_101_5",
                                                  "TDCCMission::onBegin Mission_101_10"));
        // Claims the second goal at once, without waiting for the first claim to settle.
        tap("Panel_Task101/C_Button_Get");
        return Json();
    });

    startWithTasks(TASKS);
    open(EVENT_OPEN_TASK);
    EXPECT_EQ(requests::itemCount(ITEM_SWEEP_CARD), 3);
    // Both goals were paid once: 300 + 700.
    EXPECT_EQ(player("gold"), 1000);
    EXPECT_TRUE(isShown("Panel_Task1/C_Image_Finish"));
    EXPECT_FALSE(isShown("C_Button_Get"));
    // The third goal is now the open one. Its counters read 0 and 1, although the recorded
    // progress is 19.
    EXPECT_EQ(text("Panel_Task101/C_AtlasLabel_Number"), "30");
    EXPECT_EQ(text("Panel_Task101/C_AtlasLabel_1"), "0");
    EXPECT_EQ(text("Panel_Task101/C_AtlasLabel_2"), "1");
}

TEST_F(TaskTest, AFinishedAchievementLeavesTheList)
{
    startWithTasks(R"(<Row ID="102" Type="1" Number="1001" ItemID="3" ItemNum="5"/>)");
    requests::advanceTask(ACHIEVEMENT_BOSS, 1001);
    open(EVENT_OPEN_TASK);
    // The goal of 1001 is displayed as 1, not as the raw number.
    EXPECT_EQ(text("C_AtlasLabel_Number"), "1");
    tap("C_Button_Get");
    step(CLAIM_FRAMES);
    // With its single goal claimed the achievement has nothing left to offer, so its row goes,
    // unlike a claimed daily task.
    EXPECT_THAT(listedTasks(), ElementsAre());
}

TEST_F(TaskTest, ARefusedClaimLeavesTheScreenListening)
{
    startWithTasks(TASKS);
    requests::advanceTask(TASK_STAGES, 1);
    open(EVENT_OPEN_TASK);
    // Claims behind the open screen's back, so the button still shown there leads to a refusal.
    // The three cards checked below come from this claim alone.
    requests::claimTask(TASK_STAGES);
    tap("Panel_Task1/C_Button_Get");
    EXPECT_EQ(requests::itemCount(ITEM_SWEEP_CARD), 3);
    // A refused claim must not leave the screen ignoring touches; the go button proves that it
    // still reacts.
    tap("Panel_Task2/C_Button_Go");
    EXPECT_TRUE(hasLayer("UI_Battle"));
}

TEST_F(TaskTest, ARebuildDuringAClaimLeavesTheScreenListening)
{
    startWithTasks(TASKS);
    requests::advanceTask(TASK_STAGES, 1);
    requests::advanceTask(TASK_BOSS, 1);
    open(EVENT_OPEN_TASK);
    tap("Panel_Task2/C_Button_Get");
    // Arrives before the claim's frames have passed, so the list is rebuilt in the middle of its
    // movement.
    run("message {}", int{MSG_TASK_CHANGED});
    tap("Panel_Task1/C_Button_Get");
    step(CLAIM_FRAMES);
    tap("Panel_Task101/C_Button_Go");
    EXPECT_TRUE(hasLayer("UI_Battle"));
}

TEST_F(TaskTest, GoLeadsToWhereTheTaskIsDone)
{
    struct Case
    {
        int task, stage;
        const char* widget;
        const char* picture;
    };
    startInMenus();
    // The same stage can lead to different places: at 35, TASK_STAGES shows picture 3 and
    // ACHIEVEMENT_STAGE picture 2. TASK_BOSS also depends on the stage, showing picture 2 at 35
    // and picture 1 at 5.
    for (const Case& c : {
             Case{TASK_STAGES, 35, "UI_Battle/C_Image_Title", "Battle_Img_Title_3.png"},
             Case{TASK_BOSS, 35, "UI_Battle/C_Image_Title", "Battle_Img_Title_2.png"},
             Case{TASK_BOSS, 5, "UI_Battle/C_Image_Title", "Battle_Img_Title_1.png"},
             Case{ACHIEVEMENT_STAGE, 35, "UI_Battle/C_Image_Title", "Battle_Img_Title_2.png"},
             Case{TASK_ENDLESS, 35, "UI_BattleState/C_Image_Title", "Forever_Img_Title.png"},
             Case{ACHIEVEMENT_BOUNTY, 35, "UI_Bounty/C_Image_Item1", "Equip_Img_Under2.png"},
         }) {
        SCOPED_TRACE(c.task);
        // A single row makes C_Button_Go unambiguous.
        XMLReader::loadFromText<XmlInfo_Task>(
            fmt::format(R"(<Row ID="{}" Type="2" Number="16" ItemID="1"/>)", c.task));
        set("stage", c.stage);
        open(EVENT_OPEN_TASK);
        tap("C_Button_Go");
        step(20);
        EXPECT_EQ(image(c.widget), c.picture);
        // Two steps back, one out of the destination and one out of the task screen.
        run("back");
        run("back");
    }

    XMLReader::loadFromText<XmlInfo_Task>(R"(<Row ID="3" Type="2" Number="1" ItemID="1"/>)");
    set("stage", 9);
    open(EVENT_OPEN_TASK);
    tap("C_Button_Go");
    EXPECT_THAT(tips(), ElementsAre(TIP_FEATURE_LOCKED));
    set("stage", 10);
    // The task screen was not reopened, so the lock is judged at the tap and not when the row was
    // built.
    tap("C_Button_Go");
    EXPECT_TRUE(hasLayer("UI_Summon"));
}

} // namespace
} // namespace ZQ_Game
