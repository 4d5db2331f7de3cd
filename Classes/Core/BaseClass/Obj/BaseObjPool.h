#pragma once

#include "Classes/Core/BaseClass/Obj/CrowdIndex.h"
#include "Classes/Core/BaseClass/Obj/IObject.h"

#include <deque>
#include <map>

namespace ZQ_Game {

/// A melee blow that waits to land on the first object between two points of the field.
struct sAtkInfo
{
    int minX = 0;
    int maxX = 0;
    float damage = 0;
    bool crit = false;
};

enum eObjSortType : int {
    SORT_X_ASCENDING = 1,
    SORT_X_DESCENDING = 2,
    SORT_Y_ASCENDING = 3,
    SORT_Y_DESCENDING = 4,
};

/// Keeps the battle objects of one kind for reuse. It fills itself step by step while the battle loads, and
/// each frame takes back those that have turned idle, then moves and updates the others.
class BaseObjPool
{
public:
    using Objects = std::vector<RefPtr<IObject>>;

    virtual void logic(float dt);
    /// Does one step of the preload.
    bool isPreloadFinish();
    /// Drops every object and queued blow, and starts the preload afresh.
    void clear();

    const std::string& getName() const { return m_name; }
    /// What a full field holds. Nothing enforces it.
    int getCapacity() const { return m_capacity; }
    /// The objects in play.
    const Objects& getBusyList() const { return m_busy; }
    /// The targets in the order in which they are hit, as of the pool's last frame.
    const Objects& getAllSortObj() const { return m_sorted; }
    int getBusyObjNumById(int id) const;
    int getIdleObjNumById(int id) const;

    void pushOneAtk(int minX, int maxX, float damage, bool crit);
    /// In a crowd of its kind, the mover is absorbed by one that it has come to stand on. True when it was.
    bool tryMergeObj(IObject* mover);
    void setAllObjWait();

    /// Moves an idle object to the busy list; null when there is none with that id.
    IObject* getObjFromIdleList(int id);
    void pushToBusyList(IObject* object);
    /// With `detach`, it also leaves its parent.
    void pushToIdleList(IObject* object, bool detach);
    void removeFromBusyList(IObject* object);
    void removeFromIdleList(IObject* object);
    /// Takes a busy object back at once. False for any other.
    bool deleteObjFromBusyList(IObject* object);

    void removeObjById(int id);
    /// Turns all idle; with `detach` it drops them too.
    void removeAllObj(bool detach);
    void pauseAllObj();
    void resumeAllObj();
    void sortByType(eObjSortType type);

protected:
    /// `objectBytes` is the size of the objects that it holds, which a frame's move reads ahead.
    BaseObjPool(std::string name, int capacity, std::size_t objectBytes = sizeof(IObject))
        : m_name(std::move(name)), m_capacity(capacity), m_objectBytes(objectBytes)
    {}
    ~BaseObjPool() = default;

    /// Null when it cannot be made.
    virtual IObject* createObj(int id) = 0;
    /// Steps count from 1. True when there is nothing more to do.
    virtual bool preloadByStep(int step) = 0;

    /// An idle or a new object, reset and busy; the caller adds it to the field. Null when it cannot be made.
    IObject* takeObj(int id);
    void preload(int id, int count);

    /// The visitor may take objects from the pool and give them back.
    template <class Kind = IObject, class Visitor>
    void forEachActive(Visitor visit)
    {
        for (std::size_t i = 0; i < m_busy.size(); ++i) { // NOLINT(modernize-loop-convert)
            fetchAhead(i, IObject::fetchState);
            if (const RefPtr<IObject> object = m_busy[i]; object->isActive())
                visit(static_cast<Kind&>(*object));
        }
    }

    /// A walk over the busy list calls this at each step, to ask for the part of the object that it reads
    /// a few steps on.
    void fetchAhead(std::size_t i, void (*fetch)(const IObject*)) const
    {
        if (i + OBJECTS_AHEAD < m_busy.size())
            fetch(m_busy[i + OBJECTS_AHEAD]);
    }

    /// Whether the armies move and fight in this frame.
    static bool isBattleRunning();
    /// Ascending; equals keep their order.
    void sortBusyBy(float (*key)(const IObject&));
    /// Lists the busy objects that are not dying, with `other` before the first whose key is no less.
    void listTargetsWith(IObject& other, float (*key)(const IObject&));
    void setTargets(const Objects& targets) { m_sorted = targets; }
    /// Lands the queued blows on the targets.
    void flushAtkInfo();

private:
    /// Far enough for the memory to come in time, near enough for it to stay until it is read.
    static constexpr std::size_t OBJECTS_AHEAD = 8;

    void recycle();
    void moveAll(float dt);
    void landBlowsOn(IObject& target);

    std::string m_name;
    int m_capacity;
    std::size_t m_objectBytes;
    int m_preloadStep = 0;
    Objects m_busy;
    Objects m_sorted;
    // Kept from frame to frame, so that a frame's sort allocates nothing.
    std::vector<std::pair<float, std::size_t>> m_order;
    std::vector<std::pair<float, std::size_t>> m_inOrder;
    std::vector<std::pair<float, std::size_t>> m_outOfOrder;
    Objects m_reordered;
    Objects m_done;
    std::map<int, std::deque<RefPtr<IObject>>> m_idle;
    std::vector<sAtkInfo> m_attacks;

    CrowdIndex m_crowd;
    bool m_moving = false;
    bool m_crowdIsCurrent = false;
};

} // namespace ZQ_Game
