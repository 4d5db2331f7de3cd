#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Scheduler;

/// Base of every counted object. Main thread only.
///
/// Objects are born through make() or makeInitialised() and belong to the autorelease pool until the
/// frame ends. Whatever keeps one longer holds a RefPtr; whatever must not keep it alive holds a WeakRef.
class Ref
{
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++m_count; }
    void release();
    /// Hands one count to the pool, which releases it at the end of the frame.
    void autorelease();
    /// Lets the object outlive its owners until the frame ends.
    void keepUntilFrameEnds()
    {
        retain();
        autorelease();
    }
    int getReferenceCount() const { return m_count; }

private:
    template <class T>
    friend class WeakRef;
    friend class Scheduler;

    static constexpr std::uint32_t NO_LIFE = UINT32_MAX;
    static constexpr std::uint32_t NO_CALL = UINT32_MAX;
    /// A count this high means the object has started to die.
    static constexpr int DYING = 1 << 30;

    bool isDying() const { return m_count >= DYING; }
    std::uint32_t lifeSlot() { return m_lifeSlot != NO_LIFE ? m_lifeSlot : takeLifeSlot(); }
    std::uint32_t takeLifeSlot();
    /// Makes every weak handle to the object null and ends what it has scheduled.
    void endLife();

    /// The life numbers that weak handles compare with their own: an object that some handle watches has
    /// a slot here, and its number moves on when the object starts to die. Packed in one table, a handle's
    /// check reads memory its neighbours share, and handles copy without counting anything.
    static std::uint32_t* s_lives;

    int m_count = 1;
    std::uint32_t m_lifeSlot = NO_LIFE;
    /// The scheduler's bookkeeping, not the object's state: the first of the calls it has scheduled, so
    /// that ending them needs no search.
    mutable std::uint32_t m_firstCall = NO_CALL;
};

/// Releases what the pool holds, including anything that the dying objects put into it.
void drainAutoreleasePool();

/// An owning pointer. It converts to and from the plain pointer, which never owns.
template <class T>
class RefPtr
{
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) requires std::convertible_to<U*, T*> : RefPtr(other.get())
    {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    void reset()
    {
        if (T* object = std::exchange(m_object, nullptr))
            object->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// A handle that goes null when its object starts to die, so that a late callback cannot touch it. It may
/// be copied and destroyed on any thread, but made and read on the main thread only.
template <class T>
class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(T* object)
    {
        if (object && !object->isDying()) {
            m_object = object;
            m_slot = object->lifeSlot();
            m_life = Ref::s_lives[m_slot];
        }
    }

    T* get() const { return m_object && Ref::s_lives[m_slot] == m_life ? m_object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_life = 0;
};

/// Constructs an autoreleased object.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Builds an object in two phases: the default constructor, then `init(args...)`. Gives it
/// autoreleased, or null when `init` fails.
template <class T, class... Args>
T* makeInitialised(Args&&... args)
{
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
