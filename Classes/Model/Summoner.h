#pragma once

#include "Classes/Model/ItemGroupPool.h"
#include "Classes/Model/PlayerRequests.h"

#include <vector>

namespace ZQ_Game {

/// A summon that the player has asked for.
struct SummonOrder
{
    /// One draw, or else ten.
    bool once = true;
    bool free = false;
    /// The guide's lesson, which always brings a hero.
    bool guided = false;

    int getDraws() const { return once ? 1 : 10; }
    int getChargeId() const;
};

struct SummonResult
{
    /// 0 when no hero was won.
    int heroId = 0;
    std::vector<requests::ItemStack> items;
};

/// Rolls summons and gives the player what they bring. It needs no screen, so a summon that was paid for is
/// granted whenever its payment arrives.
class Summoner
{
public:
    /// Draws on the player's heroes and level as they are now.
    Summoner();

    int getWeightTotal() const { return m_pool.getWeightTotal(); }

    SummonResult summon(const SummonOrder& order);

private:
    SummonResult roll(const SummonOrder& order) const;
    void rollItems(SummonResult& result, int draws) const;
    static void getAllCall(const SummonResult& result);
    static void updateTask(int draws);

    std::vector<int> m_unownedHeroes;
    /// The heroes whose fragments can be drawn. One that this summoner has given is in it twice.
    std::vector<int> m_fragmentHeroes;
    ItemGroupPool m_pool;
};

} // namespace ZQ_Game
