/*
 * Keeps a record of the armature files that count as loaded, and loads others at once or through a
 * queue that lets one sprite's file load at a time. startLoad() makes a sprite the current one,
 * the load's report finishes it and frees the place, and a later logic() sends the waiting sprites
 * through the same entry again. Skeleton data is loaded once and shared. The purges work from the
 * record of armature files, and a shutdown hook empties everything together with the engine.
 */
#include "Classes/Core/Utils/ResHelper.h"

#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/anim/ArmatureCache.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace ZQ_Game {
namespace {

constexpr int PURGE_PAUSE_SECONDS = 10;
/// An unforced purge is skipped while the host's memory figure lies above this.
constexpr int PURGE_MEMORY_LIMIT = 103423;

} // namespace

ResHelper::ResHelper() = default;
ResHelper::~ResHelper() = default;

bool ResHelper::isExistArmatureFile(eAnimTypeID type, int id) const
{
    return m_armatureFiles.contains(getArmatureFile(type, id));
}

void ResHelper::pushArmatureFile(eAnimTypeID type, int id)
{
    emptyWithEngine();
    m_armatureFiles.insert(getArmatureFile(type, id));
}

void ResHelper::addArmatureFileInfo(eAnimTypeID type, int id)
{
    emptyWithEngine();
    const std::string file = getArmatureFile(type, id);
    // The insertion is also the test: a file already on record is not added to the cache again.
    if (!file.empty() && m_armatureFiles.insert(file).second)
        ArmatureCache::instance().addFile(file);
}

void ResHelper::addArmatureFileInfoAsync(eAnimTypeID type, int id, AnimSprite* sprite)
{
    const std::string file = getArmatureFile(type, id);
    if (file.empty())
        return;
    // The record is asked first, so a sprite whose file is in finishes even while another sprite's
    // load runs.
    if (m_armatureFiles.contains(file))
        sprite->loadAnimFinish();
    else if (m_current)
        m_waiting.emplace_back(sprite);
    else
        startLoad(sprite, file);
}

void ResHelper::addArmatureFileInfoAsync(const std::string& file, std::function<void(bool)> done)
{
    // This load bypasses the sprite queue: it neither waits for the current sprite nor holds up
    // those in line.
    emptyWithEngine();
    m_armatureFiles.insert(file);
    ArmatureCache::instance().addFileAsync(file, std::move(done));
}

void ResHelper::startLoad(AnimSprite* sprite, const std::string& file)
{
    emptyWithEngine();
    m_current = sprite;
    ArmatureCache::instance().addFileAsync(file, [this, file, asker = WeakRef(sprite)](bool /*loaded*/) {
        // Recorded whatever the outcome, and a sprite that is still current is finished too, so
        // that a file that fails to load does not block the line.
        m_armatureFiles.insert(file);
        // A sprite dropped by clear() must not take the report of a later sprite's load.
        if (asker && asker.get() == m_current.get())
            loadAnimProgress(1);
    });
}

void ResHelper::loadAnimProgress(float progress)
{
    if (progress < 1 || !m_current)
        return;
    // The place is freed before loadAnimFinish() runs, so that a load requested from there can
    // start instead of queueing. The local reference keeps the sprite alive through the call.
    const RefPtr<AnimSprite> sprite = std::exchange(m_current, nullptr);
    m_armatureFiles.insert(getArmatureFile(sprite->getAnimTypeId(), sprite->getAnimId()));
    sprite->loadAnimFinish();
}

// With sprites for the files a, b and a in line, one call starts the first a and puts the other
// two back. Once that file is in, the next call starts b and finishes the second a at once.
void ResHelper::logic()
{
    if (m_current)
        return;
    // Each sprite asks again: it is finished, starts the next load, or goes back in line.
    for (AnimSprite* sprite : std::exchange(m_waiting, {}))
        addArmatureFileInfoAsync(sprite->getAnimTypeId(), sprite->getAnimId(), sprite);
}

void ResHelper::clear()
{
    // A load under way is not stopped: its report still records the file, but finds no current
    // sprite to finish.
    m_current.reset();
    m_waiting.clear();
}

void ResHelper::removeArmatureFileInfo(eAnimTypeID type, int id)
{
    const std::string file = getArmatureFile(type, id);
    ArmatureCache::instance().removeFile(file);
    m_armatureFiles.erase(file);
}

void ResHelper::removeAllArmatureFile()
{
    // The record falls back to the kept files before the rest leave the cache. With a, b and c on
    // record and b kept, a and c are removed.
    for (const std::string& file : std::exchange(m_armatureFiles, m_keptFiles)) {
        if (!m_keptFiles.contains(file))
            ArmatureCache::instance().removeFile(file);
    }
}

void ResHelper::keepArmatureFile(eAnimTypeID type, int id)
{
    addArmatureFileInfo(type, id);
    m_keptFiles.insert(getArmatureFile(type, id));
}

Skeleton* ResHelper::createSpineWithFile(const std::string& json, const std::string& atlas)
{
    emptyWithEngine();
    // A failure is remembered too, so that a crowd with a missing file asks for it once.
    const auto [entry, isNew] = m_spines.try_emplace(json);
    // The json path alone is the key, so a later call with a different atlas still gets the data
    // of the first.
    if (isNew)
        entry->second = RigData::load(json, atlas);
    return Skeleton::createWithData(entry->second);
}

Skeleton* ResHelper::createSpineAnim(eAnimTypeID type, int id)
{
    const std::string name = getSpineName(type, id);
    return name.empty() ? nullptr : createSpineWithFile(name + ".json", name + ".atlas");
}

void ResHelper::removeUnusedMemory(bool force)
{
    if (m_current || isLoading())
        return;
    const std::int64_t now = Tools::getCurrentDate_long();
    // The pause is tested first, so the host is not asked within ten seconds of the last purge. A
    // host without an answer gives -1, which is below the limit, and the purge goes ahead.
    if (!force && (now - m_lastPurge < PURGE_PAUSE_SECONDS ||
                   JniMsg::SendMsg_Long(JNI_MSG_USED_MEMORY) > PURGE_MEMORY_LIMIT))
        return;
    m_lastPurge = now;
    // The order matters: whatever an earlier cache still holds would not count as unused in a
    // later one.
    removeAllArmatureFile();
    AnimationCache::instance().removeAll();
    SpriteFrameCache::instance().removeUnused();
    TextureCache::instance().removeUnused();
}

void ResHelper::removeAllMemory()
{
    removeAllArmatureFile();
    AnimationCache::instance().removeAll();
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().removeAll();
    JniMsg::SendMsg(JNI_MSG_MEMORY_PURGED);
    removeSpineCache();
}

/// This singleton outlives the engine, and its sprites and textures must not.
void ResHelper::emptyWithEngine()
{
    // The first call registers the hook and later ones return here. The hook lowers the flag
    // again, so that loading after a shutdown registers a new one.
    if (std::exchange(m_awaitsShutdown, true))
        return;
    Director::instance().addShutdownHook([this] {
        clear();
        removeSpineCache();
        m_armatureFiles.clear();
        m_keptFiles.clear();
        m_awaitsShutdown = false;
    });
}

} // namespace ZQ_Game
