#include "Classes/Core/Utils/ImageDownloader.h"

#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "protocol/cipher/Checksum.h"
#include "server/GameServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace ZQ_Game {
namespace {

struct ImageDownloaderTest : testing::Test
{
    ImageDownloaderTest()
    {
        files::setWritablePath(directory.path());
        http::setObserver([this](const http::Request&) { ++requestCount; });
    }

    ~ImageDownloaderTest() override
    {
        http::shutDown();
        Director::instance().shutdown();
    }

    TempDir directory;
    int requestCount = 0;
};

TEST_F(ImageDownloaderTest, DownloadsOnceAndSqueezesOnlyWhatOverhangs)
{
    const auto gameServer = server::GameServer::startEmbedded(directory.path("server"));
    const std::string url = gameServer->getBaseUrl() + "pictures/festival.png";
    const Size box(100, 5000);
    const RefPtr<Node> placeholder = Node::create();
    const RefPtr<ImageDownloader> first = ImageDownloader::create(placeholder, url, box, true);
    auto* scene = make<Scene>();
    scene->addChild(first);
    Director::instance().pushScene(scene);
    Director::instance().step(0);
    EXPECT_EQ(placeholder->getOpacity(), 255);

    http::waitForReplies(std::chrono::minutes(1));
    http::deliverReplies();
    for (int frame = 0; frame < 4; ++frame)
        Director::instance().step(0.5f);
    ASSERT_EQ(first->getChildrenCount(), 1);
    EXPECT_FLOAT_EQ(first->getChildren()[0]->getBoundingBox().size.width, box.width);
    EXPECT_EQ(first->getChildren()[0]->getScaleY(), 1);
    EXPECT_EQ(placeholder->getOpacity(), 0);

    EXPECT_EQ(ImageDownloader::create(nullptr, url, box, true)->getChildrenCount(), 1);
    EXPECT_EQ(requestCount, 1);
}

TEST_F(ImageDownloaderTest, ACorruptCacheFileIsDeleted)
{
    const std::string url = "http://127.0.0.1/a.png";
    const std::string name = proto::md5Of(url) + ".png";
    directory.write(name, "no picture");
    EXPECT_EQ(ImageDownloader::create(nullptr, url, {10, 10}, false)->getChildrenCount(), 0);
    EXPECT_FALSE(directory.has(name));
}

TEST_F(ImageDownloaderTest, AUrlCannotShapeThePathOrLeaveHttp)
{
    for (const char* url :
         {"http://localhost/a", "http://localhost/a.", "http://127.0.0.1/a", "http://localhost/a.b/c",
          "http://localhost/a.extension", "file:///etc/a.png", "ftp://localhost/a.png"})
        EXPECT_FALSE(ImageDownloader::create(nullptr, url, {10, 10}, false)) << url;
    EXPECT_EQ(requestCount, 0);
}

} // namespace
} // namespace ZQ_Game
