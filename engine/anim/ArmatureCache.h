#pragma once

#include "engine/base/StringMap.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class RigData;

/// The loaded armature files, by name: the file's, without directory or extension.
class ArmatureCache
{
public:
    static ArmatureCache& instance();

    /// Does nothing when it is loaded already. False, and logged, when it is missing or malformed.
    bool addFile(std::string_view file);
    /// The same with the sheet decoded in the background. `done` is called in a later frame, come what may.
    void addFileAsync(std::string_view file, std::function<void(bool loaded)> done);
    /// Armatures that show it carry on.
    void removeFile(std::string_view file);

    /// Null when it is not loaded.
    std::shared_ptr<const RigData> find(std::string_view name) const;

private:
    bool keep(std::string_view file, std::shared_ptr<const RigData> data);

    StringMap<std::shared_ptr<const RigData>> m_rigs;
    bool m_awaitsShutdown = false;
};

} // namespace engine
