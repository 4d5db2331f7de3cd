/*
 * Keeps loaded rigs in one map under their files' bare names, so files of the same name in
 * different directories share an entry. Both ways of adding end in keep(), which turns a null rig
 * away. Entries are shared pointers, so erasing one leaves the rig to the nodes that still hold
 * it.
 */
#include "engine/anim/ArmatureCache.h"

#include "engine/anim/RigData.h"
#include "engine/base/Scheduler.h"
#include "engine/io/Document.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

std::string nameOf(std::string_view file)
{
    // Without a slash, rfind() gives npos, and npos + 1 wraps to 0, so nothing is cut:
    // "rigs/hero.json" and "hero.json" both become "hero".
    file.remove_prefix(file.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

} // namespace

ArmatureCache& ArmatureCache::instance()
{
    static ArmatureCache cache;
    return cache;
}

bool ArmatureCache::addFile(std::string_view file)
{
    return m_rigs.contains(nameOf(file)) || keep(file, RigData::load(file));
}

void ArmatureCache::addFileAsync(std::string_view file, std::function<void(bool)> done)
{
    Json document = readDocument(file);
    const std::string sheet = document["sheet"].stringOr();
    auto finish = [this, file = std::string(file), document = std::move(document),
                   done = std::move(done)](bool sheetLoaded) {
        // Asked again at this point, since the same file may have been added while the sheet was
        // loading.
        const bool loaded = m_rigs.contains(nameOf(file)) ||
                            (sheetLoaded && !document.isNull() && keep(file, RigData::build(document, file)));
        if (done)
            done(loaded);
    };
    if (sheet.empty())
        Scheduler::instance().post([finish = std::move(finish)] { finish(true); });
    else
        SpriteFrameCache::instance().addSheetAsync(sheet, std::move(finish));
}

void ArmatureCache::removeFile(std::string_view file)
{
    m_rigs.erase(nameOf(file));
}

std::shared_ptr<const RigData> ArmatureCache::find(std::string_view name) const
{
    const auto found = m_rigs.find(name);
    return found == m_rigs.end() ? nullptr : found->second;
}

bool ArmatureCache::keep(std::string_view file, std::shared_ptr<const RigData> data)
{
    if (!data)
        return false;
    // The hook's assignment clears this flag too, so a cache filled again afterwards registers a
    // new hook.
    if (!std::exchange(m_awaitsShutdown, true))
        Director::instance().addShutdownHook([this] { *this = {}; });
    m_rigs[nameOf(file)] = std::move(data);
    return true;
}

} // namespace engine
