#pragma once
// The Arena's fixed numbers, and the rank each place of a settled room moves.
#include <cstdint>

#include <engine/core/StaticState.h>

class ArenaSetup {
 public:
  static constexpr std::int32_t minCountOnRoom = 20;  // entries a room needs to start, and to move ranks
  static constexpr std::int32_t topToUp = 10;         // places 1 to 10 move one rank up
  static constexpr std::int32_t topToDown = 40;       // places after 40 move one rank down
  static constexpr std::int32_t timeDelay = 1;        // hours from a room's end to its settlement
  static constexpr std::int32_t rankMin = 1;
  static constexpr std::int32_t rankMax = 10;
  static constexpr std::int32_t limit = 50;  // a room takes no new member from 50 entries on

  // The rank of the room the Arena board showed last; 0 until it shows one.
  static inline std::int32_t rankCurrent = 0;

  // The change of rank (+1, 0 or -1) of place `top` (from 1) in a settled room
  // of `count` entries at `rank`. The board projects the same rule.
  static constexpr std::int32_t RankPlus(std::int32_t top, std::int32_t count, std::int32_t rank) {
    if (count <= minCountOnRoom) return 0;
    if (top <= topToUp) return rank < rankMax ? 1 : 0;
    if (top <= topToDown) return 0;
    return rank > rankMin ? -1 : 0;
  }

  static inline const bool joined_ = engine::StaticState::Join("ArenaSetup", [] { rankCurrent = 0; });
};
