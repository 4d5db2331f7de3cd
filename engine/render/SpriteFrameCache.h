#pragma once

#include "engine/base/Ref.h"
#include "engine/base/StringMap.h"
#include "engine/render/SpriteFrame.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Finds pictures by name. It remembers which sheet every frame came from, so a name that was once known
/// stays good: after a purge its sheet is loaded again on demand.
class SpriteFrameCache
{
public:
    static SpriteFrameCache& instance();

    /// Loads a sheet's property list and the picture beside it; cheap when it is loaded already. False,
    /// and logged, when either is missing or malformed. Of two frames with one name, the one whose sheet
    /// was added last holds.
    bool addSheet(std::string_view file);
    /// The same, with the picture decoded in the background. `done` is called in a later frame.
    void addSheetAsync(std::string_view file, std::function<void(bool loaded)> done);
    /// Registers a picture that was made in code. It is never purged.
    void addFrame(std::string_view name, SpriteFrame* frame);

    /// A frame of a sheet, or else a whole file. Null, and logged, when it is neither.
    SpriteFrame* getPicture(std::string_view name);
    /// A frame of a sheet, or null; nothing is logged.
    SpriteFrame* findFrame(std::string_view name);

    /// Unloads the sheets and files of which nothing is in use.
    void removeUnused();
    /// Unloads them all; frames in use live on with their users.
    void removeAll();
    /// Also forgets the names.
    void clear();

private:
    using Frames = StringMap<RefPtr<SpriteFrame>>;

    const Frames* load(std::string_view file);

    StringMap<Frames> m_sheets;
    StringMap<std::string> m_sheetOfFrame;
    Frames m_files;
    Frames m_madeInCode;
};

} // namespace engine
