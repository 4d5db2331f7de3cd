#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/ui/Digits.h"

namespace ZQ_Game {

/// Debugging figures in the bottom left corner. From the bottom: soldiers, monsters, memory in use now,
/// memory in use at first, and all the memory that the device has.
class MemoryDisplay final : public Node
{
public:
    MemoryDisplay();

    void refresh();

private:
    ui::Digits* createTextAtlas(int value);

    ui::Digits* m_soldiers;
    ui::Digits* m_monsters;
    ui::Digits* m_memory;
};

} // namespace ZQ_Game
