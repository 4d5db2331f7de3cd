#pragma once

#include <bit>
#include <cstdint>

/// The steps of the story and guide, in the order they are played. Each is a row of the story table.
enum eGameGuideID : int {
    GUIDE_ID_01 = 1,
    GUIDE_ID_02 = 2,
    GUIDE_ID_03 = 3,
    GUIDE_ID_04 = 4,
    GUIDE_ID_05 = 5,
    GUIDE_ID_06 = 6,
    GUIDE_ID_07 = 7,
    GUIDE_ID_08 = 8,
    GUIDE_ID_09 = 9,
    GUIDE_ID_10 = 10,
    GUIDE_ID_11 = 11,
    GUIDE_ID_12 = 12,
    GUIDE_ID_13 = 13,
    GUIDE_ID_14 = 14,
    GUIDE_ID_15 = 15,
    GUIDE_ID_16 = 16,
    GUIDE_ID_17 = 17,
    GUIDE_ID_18 = 18,
    GUIDE_ID_19 = 19,
    GUIDE_ID_20 = 20,
    GUIDE_ID_21 = 21,
};

/// The same steps as bits of the saved guide mask.
enum GameGuideMask : std::uint32_t {
    GUIDE_MASK_NONE = 0,
    GUIDE_MASK_01 = 0x1,
    GUIDE_MASK_02 = 0x2,
    GUIDE_MASK_03 = 0x4,
    GUIDE_MASK_04 = 0x8,
    GUIDE_MASK_05 = 0x10,
    GUIDE_MASK_06 = 0x20,
    GUIDE_MASK_07 = 0x40,
    GUIDE_MASK_08 = 0x80,
    GUIDE_MASK_09 = 0x100,
    GUIDE_MASK_10 = 0x200,
    GUIDE_MASK_11 = 0x400,
    GUIDE_MASK_12 = 0x800,
    GUIDE_MASK_13 = 0x1000,
    GUIDE_MASK_14 = 0x2000,
    GUIDE_MASK_15 = 0x4000,
    GUIDE_MASK_16 = 0x8000,
    GUIDE_MASK_17 = 0x10000,
    GUIDE_MASK_18 = 0x20000,
    GUIDE_MASK_19 = 0x40000,
    GUIDE_MASK_20 = 0x80000,
    GUIDE_MASK_21 = 0x100000,
};

namespace ZQ_Game {

/// The row of the guidance table that points at the first soldier's card in a battle.
inline constexpr int GUIDE_CALL_SOLDIER = 5;

/// GUIDE_MASK_NONE for a number that is no step.
constexpr GameGuideMask guideMaskOf(int step)
{
    return step >= GUIDE_ID_01 && step <= GUIDE_ID_21 ? GameGuideMask(1U << (step - 1)) : GUIDE_MASK_NONE;
}

constexpr bool isGuideStep(std::uint32_t mask)
{
    return std::has_single_bit(mask) && mask <= GUIDE_MASK_21;
}

/// `mask` is one step's bit.
constexpr eGameGuideID guideIdOf(std::uint32_t mask)
{
    return eGameGuideID(std::countr_zero(mask) + 1);
}

} // namespace ZQ_Game
