#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/scene/Node.h"

#include <string>

namespace ZQ_Game {

/// Shows a picture given by URL, centred on itself. The picture is downloaded once and kept in the storage
/// directory under a name made from the URL; until it is there, the caller's placeholder stays in sight.
class ImageDownloader final : public Node
{
public:
    /// A larger picture is squeezed into `box`. Null unless the URL is http or https and ends in a short,
    /// plain extension.
    static ImageDownloader* create(Node* placeholder, const std::string& url, Size box, bool hidePlaceholder)
    {
        return makeInitialised<ImageDownloader>(placeholder, url, box, hidePlaceholder);
    }

    bool init(Node* placeholder, const std::string& url, Size box, bool hidePlaceholder);
    /// Shows the picture if its file has arrived.
    void loadIamge(float dt);

private:
    std::string m_cachePath;
    Size m_box;
    WeakRef<Node> m_placeholder;
    bool m_hidePlaceholder = false;
};

} // namespace ZQ_Game
