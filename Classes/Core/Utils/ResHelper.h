#pragma once

#include "Classes/Core/AnimTypeId.h"
#include "Classes/Core/Prelude.h"
#include "Classes/Core/Singleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class RigData;
class Skeleton;
} // namespace engine

namespace ZQ_Game {

class AnimSprite;

/// Turns an animation's kind and id into its files and loads them: armatures at once or one at a time in
/// the background, skeletons once for all who show them. It also purges the engine's caches between scenes.
class ResHelper : public Singleton<ResHelper>
{
public:
    ResHelper();
    ~ResHelper();

    // Each of these is empty when the kind and id name nothing.
    static std::string getArmatureName(eAnimTypeID type, int id);
    static std::string getArmatureFile(eAnimTypeID type, int id);
    static std::string getSpineName(eAnimTypeID type, int id);

    bool isExistArmatureFile(eAnimTypeID type, int id) const;
    /// Notes the file as loaded.
    void pushArmatureFile(eAnimTypeID type, int id);
    void addArmatureFileInfo(eAnimTypeID type, int id);
    /// Keeps the sprite until the file is in, then calls its loadAnimFinish().
    void addArmatureFileInfoAsync(eAnimTypeID type, int id, AnimSprite* sprite);
    void addArmatureFileInfoAsync(const std::string& file, std::function<void(bool loaded)> done);
    void removeArmatureFileInfo(eAnimTypeID type, int id);
    /// All but those that are kept.
    void removeAllArmatureFile();
    /// Loads the file, and keeps it through every purge until stopKeepingArmatureFiles().
    void keepArmatureFile(eAnimTypeID type, int id);
    void stopKeepingArmatureFiles() { m_keptFiles.clear(); }

    /// The background load's report on the current sprite's file: at 1 or more it is in, and the sprite is
    /// finished.
    void loadAnimProgress(float progress);
    /// Moves the sprites that wait for a load on.
    void logic();
    bool isLoading() const { return !m_waiting.empty(); }
    /// Forgets the sprites that wait for a load.
    void clear();

    /// Null when a file is missing.
    Skeleton* createSpineWithFile(const std::string& json, const std::string& atlas);
    Skeleton* createSpineAnim(eAnimTypeID type, int id);
    void removeSpineCache() { m_spines.clear(); }

    /// Never during a background load. Unless forced, only now and then, and as the host's figure allows.
    void removeUnusedMemory(bool force);
    void removeAllMemory();

    std::int64_t getLastRemoveUnsedTime() const { return m_lastPurge; }
    void setLastRemoveUnsedTime(std::int64_t unixSeconds) { m_lastPurge = unixSeconds; }

private:
    void startLoad(AnimSprite* sprite, const std::string& file);
    void emptyWithEngine();

    RefPtr<AnimSprite> m_current; ///< the sprite whose file is being loaded
    std::vector<RefPtr<AnimSprite>> m_waiting;
    std::set<std::string> m_armatureFiles;
    std::set<std::string> m_keptFiles;
    std::map<std::string, std::shared_ptr<const RigData>> m_spines;
    std::int64_t m_lastPurge = 0;
    bool m_awaitsShutdown = false;
};

} // namespace ZQ_Game
