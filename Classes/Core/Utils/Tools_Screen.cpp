#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace ZQ_Game::Tools {
namespace {

template <class Predicate>
Node* seekNode(Node* root, const Predicate& matches)
{
    if (!root || matches(*root))
        return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = seekNode(child, matches))
            return found;
    }
    return nullptr;
}

} // namespace

void screenAutoAdapt(int width, int height)
{
    const Size frame = Director::instance().getFrameSize();
    const float across = frame.width / width;
    const float up = frame.height / height;
    Director::instance().setDesignResolution(Size(width, height) *
                                             (std::max(across, up) / std::min(across, up)));
}

Vec2 getScreenCenter()
{
    return Director::instance().getVisibleRect().center();
}

void autoAdaptNodeContentSize(Node* node)
{
    if (node)
        node->setContentSize(Director::instance().getVisibleSize());
}

float getFullShowScaleRate(float width, float height)
{
    const Size window = Director::instance().getWinSize();
    return std::max(window.width / width, window.height / height);
}

void cls(float alpha, float red, float green, float blue)
{
    const auto channel = [](float part) { return getRound(part * 255); };
    Director::instance().setClearColor({channel(red), channel(green), channel(blue), channel(alpha)});
}

void doScreenShare(const std::string& content, const std::string& fileName)
{
    const std::string file = JniMsg::askStorageDirectory() + fileName;
    log::debug(LOG_TAG, "doScreenShare saveFile={}", file);
    Director::instance().captureScreen(file, [content](bool saved, const std::string& path) {
        if (saved)
            JniMsg::SendMsg(JNI_MSG_SCREEN_SHARE, Json::object({{"Content", content}, {"FilePath", path}}));
    });
}

std::string getLocalHeadPath(int head)
{
    const std::string directory = JniMsg::askStorageDirectory();
    return head == 0 || head == 1 ? fmt::format("{}rvkhead{}.jpg", directory, head) : directory;
}

Node* seekNodeByTag(Node* root, int tag)
{
    return seekNode(root, [&](const Node& node) { return node.getTag() == tag; });
}

Node* seekNodeByName(Node* root, std::string_view name)
{
    return seekNode(root, [&](const Node& node) { return node.getName() == name; });
}

std::vector<Vec2> getPhysicalPolygon(std::string_view text)
{
    const std::vector<int> numbers = splitIntStringByChar(text, ',');
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

} // namespace ZQ_Game::Tools
