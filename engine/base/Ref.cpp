#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: static singletons may still create objects while the process exits.
std::vector<Ref*>& pool()
{
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

// A destructor may hold its own object for a moment; this count keeps that from deleting it again.
constexpr int DYING = 1 << 30;

} // namespace

Ref::~Ref()
{
    if (m_alive)
        *m_alive = false;
}

void Ref::release()
{
    if (--m_count > 0)
        return;
    m_count = DYING;
    if (m_alive)
        *m_alive = false;
    delete this;
}

void Ref::autorelease()
{
    pool().push_back(this);
}

const std::shared_ptr<bool>& Ref::aliveFlag()
{
    if (!m_alive)
        m_alive = std::make_shared<bool>(m_count < DYING);
    return m_alive;
}

void drainAutoreleasePool()
{
    while (!pool().empty())
        for (Ref* object : std::exchange(pool(), {}))
            object->release();
}

} // namespace engine
