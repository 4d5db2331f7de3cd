#include "engine/base/Ref.h"

#include "engine/base/Scheduler.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Never destroyed: static singletons may still create objects while the process exits.
std::vector<Ref*>& pool()
{
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

// The slots of the life table that no object holds, and how many it has.
struct LifeSlots
{
    std::vector<std::uint32_t> free;
    std::uint32_t size = 0;
};

LifeSlots& lifeSlots()
{
    static auto* slots = new LifeSlots;
    return *slots;
}

} // namespace

// Never freed, like the pool: handles may be read while the process exits.
std::uint32_t* Ref::s_lives = nullptr;

Ref::~Ref()
{
    endLife();
}

void Ref::release()
{
    if (--m_count > 0)
        return;
    m_count = DYING;
    endLife();
    delete this;
}

void Ref::autorelease()
{
    pool().push_back(this);
}

std::uint32_t Ref::takeLifeSlot()
{
    LifeSlots& slots = lifeSlots();
    if (slots.free.empty()) {
        // Grows by half, and a handle holds its slot's index, not its address.
        const std::uint32_t size = std::max<std::uint32_t>(1024, slots.size + slots.size / 2);
        auto* lives = new std::uint32_t[size]();
        if (s_lives)
            std::copy(s_lives, s_lives + slots.size, lives);
        delete[] std::exchange(s_lives, lives);
        for (std::uint32_t slot = size; slot-- > slots.size;)
            slots.free.push_back(slot);
        slots.size = size;
    }
    m_lifeSlot = slots.free.back();
    slots.free.pop_back();
    return m_lifeSlot;
}

void Ref::endLife()
{
    if (m_lifeSlot != NO_LIFE) {
        ++s_lives[m_lifeSlot];
        lifeSlots().free.push_back(std::exchange(m_lifeSlot, NO_LIFE));
    }
    if (m_firstCall != NO_CALL)
        Scheduler::instance().unscheduleAll(this);
}

void drainAutoreleasePool()
{
    while (!pool().empty())
        for (Ref* object : std::exchange(pool(), {}))
            object->release();
}

} // namespace engine
