#pragma once
// The levels in chain order; the value is the index into the level array, the background music
// table and the children's placement records. The ride home is index 8, without a member.

#include <cstdint>

namespace game {

enum class E_Level : std::int32_t {
  start = 0,
  gameRoom = 1,
  garden = 2,
  kithen = 3,
  bedroom = 4,
  playgraund = 5,
  swimmingPool = 6,
  musik = 7,
};

// The number of levels in the chain, the ride home included.
inline constexpr int kLevelCount = 9;

}  // namespace game
