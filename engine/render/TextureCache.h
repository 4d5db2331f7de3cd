#pragma once

#include "engine/base/Ref.h"
#include "engine/base/StringMap.h"

#include <functional>
#include <string_view>

namespace engine {

class Texture;

/// The textures of picture files, each loaded once.
class TextureCache
{
public:
    static TextureCache& instance();

    /// Null, and logged, when the file is missing or is no picture.
    Texture* load(std::string_view file);
    /// Calls `done` in a later frame, with null on failure. With a window on screen that is once the
    /// picture has been decoded in the background; otherwise it is always the next frame.
    void loadAsync(std::string_view file, const std::function<void(Texture*)>& done);

    /// Textures in use live on with their users, whichever of these is called.
    void remove(std::string_view file);
    void removeUnused();
    void removeAll();

    /// Whether textures are decoded in the background as soon as they are loaded. A window on screen
    /// switches this on, so that a picture's first appearance does not hold a frame up.
    void setPrefetching(bool prefetching) { m_prefetching = prefetching; }

private:
    StringMap<RefPtr<Texture>> m_textures;
    bool m_prefetching = false;
};

} // namespace engine
