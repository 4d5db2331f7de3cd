/*
 * Shows a picture from a cache file and fetches that file first when it is missing. The download
 * and the node meet only through the path: the reply handler writes the file, and a timer on the
 * node looks for it twice a second.
 */
#include "Classes/Core/Utils/ImageDownloader.h"

#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/Sprite.h"
#include "protocol/cipher/Checksum.h"

#include <algorithm>
#include <cctype>

namespace ZQ_Game {
namespace {

constexpr std::string_view POLL = "loadIamge";
constexpr float POLL_SECONDS = 0.5f;
constexpr std::size_t MAX_EXTENSION_LENGTH = 5;

/// Nothing for a URL that must not be fetched, or whose ending must not become part of a path.
std::optional<std::string> cacheNameOf(const std::string& url)
{
    const std::size_t dot = url.rfind('.');
    if (dot == std::string::npos || !(url.starts_with("http://") || url.starts_with("https://")))
        return std::nullopt;
    // Takes what follows the last dot: "png" passes, while "p?1" and "a/b" are refused for a
    // character that is neither letter nor digit.
    const std::string extension = url.substr(dot + 1);
    if (extension.empty() || extension.size() > MAX_EXTENSION_LENGTH ||
        !std::all_of(extension.begin(), extension.end(), [](unsigned char c) { return std::isalnum(c); }))
        return std::nullopt;
    // The whole URL is hashed, so the same URL finds the same file again.
    return proto::md5Of(url) + "." + extension;
}

/// The HTTP client bounds the size of the reply.
void download(const std::string& url, const std::string& path)
{
    http::Request request;
    request.url = url;
    request.tag = "ImageDownloader";
    http::send(std::move(request), [path](const http::Response& response) {
        if (response.succeeded && !response.body.empty())
            files::write(path, response.body);
    });
}

} // namespace

bool ImageDownloader::init(Node* placeholder, const std::string& url, Size box, bool hidePlaceholder)
{
    const std::optional<std::string> name = cacheNameOf(url);
    if (!name)
        return false;
    m_placeholder = placeholder;
    m_hidePlaceholder = hidePlaceholder;
    m_cachePath = JniMsg::askStorageDirectory() + *name;
    m_box = box;

    if (files::exists(m_cachePath)) {
        loadIamge(0);
    } else {
        schedule(POLL, POLL_SECONDS, [this](float dt) { loadIamge(dt); });
        download(url, m_cachePath);
    }
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ImageDownloader::loadIamge(float)
{
    if (!files::exists(m_cachePath))
        return;
    // The file is there, so polling ends whether or not it turns out to be a picture.
    unschedule(POLL);
    Sprite* picture = Sprite::create(m_cachePath);
    if (!picture) {
        // Removed so that a later init downloads it again instead of finding the unusable file.
        files::remove(m_cachePath);
        return;
    }
    const Size size = picture->getContentSize();
    // Each axis is scaled on its own and never enlarged: a 200 by 100 picture in a 100 by 100 box
    // gets 0.5 and 1.
    picture->setScale(std::min(1.0f, m_box.width / size.width), std::min(1.0f, m_box.height / size.height));
    addChild(picture);
    if (m_hidePlaceholder && m_placeholder)
        m_placeholder->setOpacity(0);
}

} // namespace ZQ_Game
