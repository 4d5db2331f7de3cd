#include "engine/base/Arena.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using namespace engine;

namespace {

struct Block
{
    unsigned char* bytes;
    std::size_t size;
    unsigned char mark;
};

bool isIntact(const Block& block)
{
    for (std::size_t i = 0; i < block.size; ++i)
        if (block.bytes[i] != block.mark)
            return false;
    return true;
}

/// A node bigger than a plain one, as every kind of node on the field is.
struct WideNode final : Node
{
    std::array<char, 200> payload{};
};

} // namespace

TEST(Arena, BlocksOfEverySizeStayApartAsOthersComeAndGo)
{
    std::minstd_rand random(7);
    std::uniform_int_distribution<std::size_t> sizes(1, 5000);
    std::vector<Block> live;
    const auto add = [&](unsigned char mark) {
        const std::size_t size = sizes(random);
        auto* bytes = static_cast<unsigned char*>(arena::allocate(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % 16, 0U);
        std::memset(bytes, mark, size);
        live.push_back({bytes, size, mark});
    };
    for (int i = 0; i < 3000; ++i)
        add(static_cast<unsigned char>(i));
    for (int round = 0; round < 4; ++round) {
        // Every other block goes, and as many come, reusing what was freed.
        std::vector<Block> kept;
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (i % 2 == 0)
                arena::release(live[i].bytes, live[i].size);
            else
                kept.push_back(live[i]);
        }
        live = std::move(kept);
        for (int i = 0; i < 1500; ++i)
            add(static_cast<unsigned char>(round * 31 + i));
        for (const Block& block : live)
            ASSERT_TRUE(isIntact(block)) << "a block of " << block.size << " bytes was written over";
    }
    for (const Block& block : live)
        arena::release(block.bytes, block.size);
}

TEST(Arena, AnObjectGivesBackTheMemoryOfItsWholeKind)
{
    if (!arena::isPooled())
        GTEST_SKIP() << "this build leaves objects to the heap";
    // Deleted through its base, a node must give back the size of what it is, or the next node of its
    // kind would not fit where it lay.
    Node* wide = make<WideNode>();
    const void* where = wide;
    drainAutoreleasePool();
    Node* plain = make<Node>();
    EXPECT_NE(static_cast<const void*>(plain), where);
    Node* next = make<WideNode>();
    EXPECT_EQ(static_cast<const void*>(next), where);

    Action* fade = act::fadeTo(1, 0);
    const void* actionPlace = fade;
    drainAutoreleasePool();
    EXPECT_EQ(static_cast<const void*>(act::fadeTo(1, 0)), actionPlace);
    drainAutoreleasePool();
}
