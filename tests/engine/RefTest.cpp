/*
 * Checks how long counted objects live and when weak handles to them turn null. Probe runs a
 * callback from its destructor, so a test can act while the object dies, and draining the pool
 * gives up the reference that make leaves there.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

struct Probe : Ref
{
    ~Probe() override
    {
        if (onDeath)
            onDeath();
    }
    bool init(bool succeed) { return succeed; }

    std::function<void()> onDeath;
};

} // namespace

TEST(Ref, LivesUntilThePoolAndItsLastOwnerLetGo)
{
    RefPtr<Probe> owner = make<Probe>();
    const WeakRef<Probe> handle = owner.get();
    drainAutoreleasePool();
    EXPECT_NE(handle.get(), nullptr);
    owner.reset();
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(makeInitialised<Probe>(false), nullptr);
}

TEST(Ref, ADestructorMayHoldItselfAndCreateObjects)
{
    Probe* probe = make<Probe>();
    const WeakRef<Probe> handle = probe;
    WeakRef<Probe> lateComer;
    int deaths = 0;
    probe->onDeath = [&] {
        ++deaths;
        EXPECT_EQ(handle.get(), nullptr);
        // Taking and dropping a reference during destruction must not start a second deletion,
        // which the count of deaths would show.
        const RefPtr<Probe> held = probe;
        // Enters the pool while it is being drained, and that same drain must free it.
        lateComer = make<Probe>();
    };
    drainAutoreleasePool();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(lateComer.get(), nullptr);
}

TEST(Ref, AHandleStaysNullWhileNewObjectsTakeThePlaceOfTheDead)
{
    std::vector<RefPtr<Probe>> owners;
    std::vector<WeakRef<Probe>> handles;
    for (int index = 0; index < 5000; ++index) {
        owners.emplace_back(new Probe);
        // Gives up the count that new starts with, leaving the RefPtr as sole owner, so that reset
        // really frees the object.
        owners.back()->release();
        handles.emplace_back(owners.back().get());
    }
    for (std::size_t index = 0; index < owners.size(); index += 2)
        owners[index].reset();
    for (int index = 0; index < 5000; ++index) {
        owners.emplace_back(new Probe);
        owners.back()->release();
        handles.emplace_back(owners.back().get());
    }

    for (std::size_t index = 0; index < handles.size(); ++index)
        ASSERT_EQ(handles[index].get(), owners[index].get()) << index;
}
