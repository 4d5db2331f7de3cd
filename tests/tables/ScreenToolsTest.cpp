/*
 * Checks the screen and node helpers against the real Director, with the fixture itself standing
 * in as the host. Questions the game sends to the host land in the fixture, which keeps the last
 * one and answers with a temporary directory. Tests set up a frame, a clear colour or a scene, and
 * then read back sizes, vertices, messages or the saved file.
 */
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/services/HostChannel.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

using namespace ZQ_Game;

namespace {

class ScreenTools : public testing::Test, platform::HostChannel
{
protected:
    ScreenTools() { platform::host::setChannel(this); }
    ~ScreenTools() override
    {
        // The Director outlives the fixture, so it is shut down while the channel and the
        // directory still exist. The channel is then cleared, or it would point to a destroyed
        // object.
        m_director.shutdown();
        platform::host::setChannel(nullptr);
    }

    std::string askText(std::string_view message) override
    {
        m_lastMessage = Json::parse(message).value_or(Json());
        return m_storage.path();
    }
    std::int32_t askNumber(std::string_view /*message*/) override { return NO_ANSWER; }

    Director& m_director = Director::instance();
    TempDir m_storage;
    Json m_lastMessage;
};

TEST_F(ScreenTools, TheDesignGrowsUntilTheBaseAreaIsVisible)
{
    // The design keeps the base's 16:9 shape. A frame of 2400x1080 shows 1200 across when 540 is
    // visible in height, so the design becomes 1200 wide and 1200 * 9 / 16 = 675 high.
    const struct
    {
        Size frame, design, visible;
    } cases[] = {{{1920, 1080}, {960, 540}, {960, 540}},
                 {{2400, 1080}, {1200, 675}, {1200, 540}},
                 {{1024, 768}, {1280, 720}, {960, 720}}};

    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.frame.width);
        m_director.setFrameSize(screen.frame);
        Tools::screenAutoAdapt(960, 540);
        Node* root = Node::create();
        Tools::autoAdaptNodeContentSize(root);

        EXPECT_LT(Tools::getScreenCenter().distanceTo(screen.design.center()), 0.01);
        EXPECT_LT(root->getContentSize().center().distanceTo(screen.visible.center()), 0.01);
        // Both ratios are possible scales, and the larger one is expected: for the first screen
        // 540 / 270 = 2 rather than 960 / 960 = 1.
        EXPECT_NEAR(Tools::getFullShowScaleRate(960, 270), screen.design.height / 270, 0.001);
    }
}

TEST_F(ScreenTools, TheClearColourLiesBehindTheScene)
{
    DrawList list;
    Tools::cls(1, 1, 0.5F, 0);
    m_director.buildDrawList(list, {64, 36});

    ASSERT_EQ(list.getVertices().size(), 4U);
    EXPECT_EQ(list.getVertices()[0].color, Color(255, 128, 0));
}

TEST_F(ScreenTools, NodesAreSoughtDepthFirst)
{
    Node* root = Node::create();
    Node* branch = Node::create();
    Node* leaf = Node::create();
    leaf->setName("leaf");
    root->addChild(branch, 0, 1);
    // This child shares tag 2 with the leaf but comes after the branch, so a breadth-first search
    // would find it first.
    root->addChild(Node::create(), 0, 2);
    branch->addChild(leaf, 0, 2);

    EXPECT_EQ(Tools::seekNodeByTag(root, 2), leaf);
    EXPECT_EQ(Tools::seekNodeByTag(branch, 1), branch);
    EXPECT_EQ(Tools::seekNodeByName(root, "leaf"), leaf);
    EXPECT_EQ(Tools::seekNodeByName(root, "twig"), nullptr);
    EXPECT_THAT(Tools::getPhysicalPolygon("1,2,-3,4,5"), testing::ElementsAre(Vec2(1, 2), Vec2(-3, 4)));
}

TEST_F(ScreenTools, AScreenIsSharedOnlyOnceItIsSaved)
{
    m_director.pushScene(make<Scene>());
    m_director.step(0);

    Tools::doScreenShare("Lost", "");
    m_director.step(0);
    // The last message is still the question for the directory, so no share request has followed
    // it.
    EXPECT_EQ(m_lastMessage["JniMsgId"].intOr(), JNI_MSG_STORAGE_DIR);

    Tools::doScreenShare("Look!", "shot.png");
    m_director.step(0);
    EXPECT_TRUE(m_storage.has("shot.png"));
    EXPECT_EQ(m_lastMessage["JniMsgId"].intOr(), JNI_MSG_SCREEN_SHARE);
    EXPECT_EQ(m_lastMessage["Content"].stringOr(), "Look!");
    EXPECT_EQ(m_lastMessage["FilePath"].stringOr(), m_storage.path("shot.png"));
}

} // namespace
