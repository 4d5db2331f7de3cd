/*
 * Follows the game from its launch through the logo and loading to the menus, and then checks the
 * saving of the record, the creation of layers by name and the loading queue. Tests that call
 * launch() watch the loading state frame by frame, while those that call launchToMenus() begin
 * when it is over. Loader stands for a loading screen and records its callbacks together with the
 * frame in which loading ended.
 */
#include "Classes/Control/LayerFactory.h"
#include "Classes/Core/BaseClass/View/ILoading.h"
#include "Classes/Core/Utils/ResHelper.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/core/CoreFixture.h"

namespace ZQ_Game {
namespace {

using StartUp = CoreFixture;

TEST_F(StartUp, TheMenusFollowTheLogo)
{
    launch();
    step(2);
    EXPECT_EQ(Context::currentState(), CTX_STATE_START_LOADING);
    EXPECT_EQ(Context::getInstance()->getChildByTag<BaseLayer>(TAG_LOADING)->getClassName(), "StartLoading");
    EXPECT_EQ(Director::instance().getFramesPerSecond(), 45);

    // The logo's 0.5 seconds at 45 frames a second make 22.5 frames, and the loading waits for it.
    EXPECT_NEAR(stepUntil([] { return Context::currentState() == CTX_STATE_UI; }), 0.5 * 45, 2);
    EXPECT_NE(BaseControl::running(), nullptr);
    EXPECT_EQ(Context::getInstance()->getChildByTag(TAG_LOADING), nullptr);
    EXPECT_EQ(Director::instance().getFramesPerSecond(), 30);
    step(2);
    // launch() does not clear the records, so this counts from the very start.
    EXPECT_EQ(timesHeard(MSG_MAIN_READY), 1);
}

TEST_F(StartUp, ALogoThatEndsBeforeTheLoadingDoesNotHoldTheGameUp)
{
    // Overwrites the logo from the constructor and must come before the launch. It lasts less than
    // a frame, so the loading itself sets the length, about 8 frames.
    writeArmature("Anim_Logo", 0.01f);
    launch();
    EXPECT_NEAR(stepUntil([] { return Context::currentState() == CTX_STATE_UI; }), 8, 1);
}

TEST_F(StartUp, NorDoesALogoThatIsBroken)
{
    m_resources.write("Anim_Logo.ExportJson", "{");
    // Serves as the check itself: it fails if the menus do not come up within a thousand frames.
    launchToMenus();
}

TEST_F(StartUp, APortraitFrameEndsTheGameBeforeAnythingIsWritten)
{
    launch({540, 960});
    step();
    EXPECT_TRUE(Director::instance().hasEnded());
    // Shuts down before the directory is examined, so that a record written on exit would be
    // found. The destructor shuts down a second time.
    Director::instance().shutdown();
    EXPECT_TRUE(std::filesystem::is_empty(m_saves.path()));
}

TEST_F(StartUp, TheRecordIsWrittenOnEnteringTheBackgroundAndOnExit)
{
    launchToMenus();
    const std::string atStart = m_saves.read("BaseData.db");
    // Changes the record, since an unchanged one could not show whether it was written.
    gameData().addConsume(CONSUME_GOLD, 5);
    Director::instance().enterBackground();
    const std::string inBackground = m_saves.read("BaseData.db");
    EXPECT_NE(inBackground, atStart);

    Director::instance().enterForeground();
    gameData().addConsume(CONSUME_GOLD, 5);
    postMessage(MSG_END_GAME);
    step();
    EXPECT_TRUE(Director::instance().hasEnded());
    // Compared with the copy from the background, so only a further write on exit can satisfy it.
    EXPECT_NE(m_saves.read("BaseData.db"), inBackground);
}

TEST_F(StartUp, TheFactoryKnowsClassesByNameAndALayerNeedsItsLayout)
{
    launchToMenus();
    EXPECT_EQ(LayerFactory::create("StartLoading", &control())->getTag(), TAG_LOADING);
    // A known class is still refused without a control to belong to.
    EXPECT_EQ(LayerFactory::create("StartLoading", nullptr), nullptr);
    EXPECT_EQ(LayerFactory::create("UI_Nothing", &control()), nullptr);
    // The class is known here, but its layout is not among the fixture's resources. The fault log
    // names the file that was sought.
    EXPECT_EQ(LayerFactory::create("ExitBattleLoading", &control()), nullptr);
    EXPECT_THAT(m_faults.missing, ElementsAre("Loading.json"));
}

struct Loader : ILoading
{
    using ILoading::queueArmature, ILoading::queueSpriteSheet, ILoading::queueTexture;

    void loadingInit() override {}
    void onLoading(float progress) override { reports.push_back(progress); }
    void onLoaded() override { loadedAt.push_back(getFrameCount()); }

    std::vector<float> reports;
    // A list and not a single number, so that a second call of onLoaded() would be noticed.
    std::vector<int> loadedAt;
};

TEST_F(StartUp, LoadingEndsOnceInTheSixthFrameOrAtItsMinimum)
{
    launchToMenus();
    // A minimum of 0 does not shorten the loading below six frames, while 100 puts its end off to
    // exactly frame 100.
    for (const auto& [minimum, frame] : {std::pair(0, 6), std::pair(100, 100)}) {
        auto* loader = makeInitialised<Loader>(&control(), "Plain", 0);
        loader->setMinLoadingFrame(minimum);
        control().addChild(loader);
        // Goes on past both ends, to catch a repeated onLoaded().
        step(110);
        EXPECT_THAT(loader->loadedAt, ElementsAre(frame));
    }
}

TEST_F(StartUp, QueuedResourcesLoadOneAtATimeAndAMissingOneCounts)
{
    launchToMenus();
    writeSheet("Extra", {"Extra_1.png"});
    auto* loader = makeInitialised<Loader>(&control(), "Plain", 0);
    loader->queueArmature("Anim_Guidance.ExportJson");
    loader->queueSpriteSheet("Extra");
    loader->queueTexture("Absent.png");
    // Exists because the constructor's writeSheet() saved a picture next to the sheet "Rig".
    loader->queueTexture("Rig.png");
    control().addChild(loader);
    stepUntil([&] { return !loader->loadedAt.empty(); });
    // Four resources give steps of a quarter, reported as each one's turn comes. The absent
    // texture takes its turn like the rest, and the end is told by onLoaded() and not by a report
    // of 1.
    EXPECT_THAT(loader->reports, ElementsAre(0, 0.25f, 0.5f, 0.75f));
    EXPECT_NE(SpriteFrameCache::instance().findFrame("Extra_1.png"), nullptr);
    EXPECT_TRUE(ResHelper::getInstance()->isExistArmatureFile(ANIM_TYPE_GUIDANCE, 0));
}

} // namespace
} // namespace ZQ_Game
