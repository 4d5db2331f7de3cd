/*
 * Plays a small puppet of three bones and two slots and checks its events, its pose, its lifetime
 * and the rejection of bad files. The fixture writes the puppet to a temporary file, loads it and
 * puts the rig in the scene at (200, 100). Its listener turns events into a short string, while
 * drawn() reads the quads back as world boxes, and the tests advance time and compare the two. The
 * expected numbers rest on 45 default frames making one second.
 */
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureCache.h"
#include "engine/anim/Skeleton.h"
#include "tests/engine/WidgetFixture.h"
#include "tests/support/FaultLog.h"
#include "tests/support/TempDir.h"

namespace engine {

namespace {

// At rest the hand is 50 + 20 = 70 above the root. The bad file test replaces exact pieces of this
// text, and playByIndex counts on Wait coming before Attack, so spelling and order both matter.
constexpr const char* PUPPET = R"({"name": "Puppet", "size": [40, 100],
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 50}, {"name": "hand", "parent": "arm", "y": 20}],
    "slots": [{"name": "body", "bone": "root", "displays": [{"frame": "small"}, {"frame": "large"}]},
              {"name": "hand", "bone": "hand", "displays": [{"frame": "small", "x": 3}]}],
    "animations": [
        {"name": "Wait", "duration": 1, "loop": true},
        {"name": "Attack", "duration": 0.4,
         "bones": {"arm": {"rotation": [[0, 0], [0.4, 90]], "scaleY": [[0, 2]]}, "root": {"x": [[0, 0, "in"], [0.4, 8]]}},
         "slots": {"body": {"display": [[0, 0], [0.3, 1]]}}}]})";

class Rigs : public WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        addPicture("small", {10, 10}, {Color::RED});
        addPicture("large", {30, 30}, {Color::BLUE});
        m_file = m_directory.write("Puppet.ExportJson", PUPPET);
        m_rig = Skeleton::createWithData(RigData::load(m_file));
        m_rig->setPosition(200, 100);
        m_scene->addChild(m_rig);
        m_rig->setListener([this](RigEvent event, int loops) {
            // The event's number picks the letter, so RigEvent has to count Start, End, Complete
            // from 0.
            m_events += fmt::format("{}{}{} ", "SEC"[int(event)], m_rig -> getAnimationName()[0], loops);
            if (event == RigEvent::Complete && m_onComplete)
                m_onComplete();
        });
    }

    /// Each quad's box in world space.
    static std::vector<Rect> drawn()
    {
        DrawList list;
        Director& director = Director::instance();
        director.buildDrawList(list, director.getFrameSize());
        std::vector<Rect> boxes;
        // Four vertices make a quad, and i and i + 2 are opposite corners. They give the true box
        // at quarter turns but not in between; min and abs allow for corners swapped by turning or
        // mirroring.
        for (std::size_t i = 0; i < list.getVertices().size(); i += 4) {
            const Vec2 a = director.frameToWorld(list.getVertices()[i].position);
            const Vec2 b = director.frameToWorld(list.getVertices()[i + 2].position);
            boxes.emplace_back(std::round(std::min(a.x, b.x)), std::round(std::min(a.y, b.y)),
                               std::round(std::abs(a.x - b.x)), std::round(std::abs(a.y - b.y)));
        }
        return boxes;
    }

    TempDir m_directory;
    std::string m_file;
    // The scene keeps the rig alive, so a test that removes it and uses it afterwards needs a
    // RefPtr of its own.
    Skeleton* m_rig = nullptr;
    /// Start, End or Complete; the animation's initial; the loop count.
    std::string m_events;
    std::function<void()> m_onComplete;
};

} // namespace

TEST_F(Rigs, ALoopCompletesEachTimeRoundEvenWhileHidden)
{
    m_rig->setVisible(false);
    m_rig->setAnimation("Wait", true);
    step(44);
    EXPECT_EQ(m_events, "SW0 ");
    step();
    EXPECT_EQ(m_events, "SW0 CW1 ");
    m_rig->setTimeScale(2);
    // Double speed makes 2.5 s of 1.25 s, taking the time from 1 to 3.5, so rounds 2 and 3 both
    // complete within one update.
    m_rig->update(1.25f);
    m_rig->setAnimation("Attack", false);
    EXPECT_EQ(m_events, "SW0 CW1 CW2 CW3 EW3 SA0 ");
}

TEST_F(Rigs, ASingleRunCompletesThenEndsUnlessReplaced)
{
    m_rig->setAnimation("Attack", false);
    m_rig->update(0);
    step(60);
    EXPECT_EQ(m_events, "SA0 CA1 EA1 ");

    m_events.clear();
    m_onComplete = [this] { m_rig->setAnimation("Wait", true); };
    m_rig->setAnimation("Attack", false);
    // The listener replaces Attack during Complete, so no End follows, and what is left of the 5 s
    // is not spent on Wait, whose time stays 0.
    m_rig->update(5);
    EXPECT_EQ(m_events, "SA0 CA1 SW0 ");
    EXPECT_EQ(m_rig->getTime(), 0);
}

TEST_F(Rigs, AListenerMayRemoveTheNode)
{
    const WeakRef<Skeleton> watched = m_rig;
    m_onComplete = [this] { m_rig->removeFromParent(); };
    m_rig->setAnimation("Wait", true);
    step();
    // A frame of 3 s spans several rounds of Wait, but the first Complete removes the node and no
    // further one may be reported.
    Director::instance().step(3);
    EXPECT_EQ(m_events, "SW0 CW1 ");
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Rigs, ItResumesAfterARemovalWithCleanup)
{
    const RefPtr<Skeleton> pooled = m_rig;
    m_rig->setAnimation("Wait", true);
    m_rig->removeFromParent();
    // These 60 frames outside the scene must not count: added to the 45 that follow, they would
    // complete a second round.
    step(60);
    m_scene->addChild(m_rig);
    step(45);
    EXPECT_EQ(m_events, "SW0 CW1 ");
}

TEST_F(Rigs, BonesCarryTheirPicturesAndTheLastPoseHolds)
{
    EXPECT_THAT(drawn(), testing::ElementsAre(Rect(195, 95, 10, 10), Rect(198, 165, 10, 10)));

    m_rig->setAnimation("Attack", false);
    step(9);
    // Nine frames are 0.2 s, half way to the key at 0.4. The "in" ease squares that, so the root
    // has moved 8 * 0.25 = 2, and the large picture, due at 0.3, is not yet shown.
    EXPECT_EQ(drawn().at(0), Rect(197, 95, 10, 10));
    step(60);
    // The root is at 208 and the arm is turned 90 degrees clockwise, so the hand's 20, doubled by
    // scaleY, points right: 208 + 40 = 248, at height 150. The picture's x of 3 now points down,
    // which puts its centre at 147.
    EXPECT_THAT(drawn(), testing::ElementsAre(Rect(193, 85, 30, 30), Rect(238, 142, 20, 10)));
    EXPECT_LT(
        m_rig->convertToWorldSpace(m_rig->getBonePosition("hand").value_or(Vec2())).distanceTo({248, 150}),
        0.01);

    m_rig->setScaleX(-1);
    EXPECT_EQ(drawn().at(1), Rect(142, 142, 20, 10));
    EXPECT_EQ(m_rig->getBoundingBox(), Rect(180, 100, 40, 100));
}

TEST_F(Rigs, BoneChangesStayWithOneNode)
{
    Skeleton* twin = Skeleton::createWithData(m_rig->getData());
    twin->setPosition(500, 100);
    m_scene->addChild(twin);

    m_rig->setBoneDisplay("root", 1);
    // The hand hangs from the arm and goes with it, leaving this rig one box. The twin shares the
    // data but must keep both of its own.
    m_rig->removeBone("arm");
    m_rig->removeBone("tail");
    EXPECT_THAT(drawn(),
                testing::ElementsAre(Rect(185, 85, 30, 30), Rect(495, 95, 10, 10), Rect(498, 165, 10, 10)));
}

TEST_F(Rigs, AnArmatureLoadsInTheBackgroundAndOutlivesTheCache)
{
    ArmatureCache& cache = ArmatureCache::instance();
    std::vector<bool> results;
    cache.addFileAsync(m_file, [&](bool loaded) { results.push_back(loaded); });
    cache.addFileAsync(m_directory.path("Absent.ExportJson"),
                       [&](bool loaded) { results.push_back(loaded); });
    EXPECT_TRUE(results.empty());
    step();
    EXPECT_THAT(results, testing::ElementsAre(true, false));

    Armature* armature = Armature::create("Puppet");
    ASSERT_NE(armature, nullptr);
    cache.removeFile(m_file);
    EXPECT_EQ(Armature::create("Puppet"), nullptr);
    EXPECT_TRUE(armature->play("Wait") && armature->isLooping());
    EXPECT_TRUE(armature->playByIndex(1) && !armature->isLooping());
    EXPECT_FALSE(armature->playByIndex(2) || armature->playByIndex(-1) || armature->play("Absent"));
    EXPECT_EQ(armature->getAnimationName(), "Attack");
}

TEST_F(Rigs, ABadFileGivesNullAndOneLogLine)
{
    // The pairs break, in turn, the syntax, the bone tree (arm and hand become each other's
    // parent), a slot's bone, the duration, a bone track's name, a slot track's name, an ease and
    // a key that loses its value.
    const std::pair<std::string, std::string> spoilers[] = {
        {R"("bones": [)", R"("bones": ()"},
        {R"("parent": "root")", R"("parent": "hand")"},
        {R"("bone": "hand")", R"("bone": "foot")"},
        {R"("duration": 1)", R"("duration": 1e30)"},
        {R"({"arm": {)", R"({"leg": {)"},
        {R"({"body": {)", R"({"head": {)"},
        {R"("in")", R"("sideways")"},
        {"[0.4, 90]", "[0.4]"},
    };
    for (const auto& [good, bad] : spoilers) {
        std::string text = PUPPET;
        // A piece that PUPPET no longer contains makes replace throw, so a stale pair cannot pass
        // unnoticed.
        const std::string file =
            m_directory.write("Bad.json", text.replace(text.find(good), good.size(), bad));
        const FaultLog faults;
        EXPECT_EQ(RigData::load(file), nullptr) << bad;
        EXPECT_THAT(faults.missing, testing::ElementsAre(file)) << bad;
    }
}

TEST(KeyTracks, EasesShapeTheWayToTheNextKey)
{
    const std::pair<const char*, float> atThreeQuarters[] = {
        {"linear", 75}, {"in", 56.25f}, {"out", 93.75f}, {"inOut", 87.5f}, {"back", 106.4f}, {"step", 0}};
    for (const auto& [ease, expected] : atThreeQuarters) {
        const KeyTrack track =
            KeyTrack::parse(Json::array({Json::array({1, 0, ease}), Json::array({5, 100})}))
                .value_or(KeyTrack());
        // Time 4 is three quarters of the way from 1 to 5: "in" gives 0.75 squared, 56.25, "out"
        // gives 1 - 0.25 squared, 93.75, and "back" overshoots 100.
        EXPECT_NEAR(track.valueAt(4), expected, 0.01) << ease;
        EXPECT_EQ(track.valueAt(0), 0) << ease;
        EXPECT_EQ(track.valueAt(5), 100) << ease;
    }
}

} // namespace engine
