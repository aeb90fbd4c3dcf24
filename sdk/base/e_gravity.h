#pragma once
// Where a banner sits on the screen. The ads facade's default is BOTTOM.

#include <cstdint>

namespace Vemu {

enum class EGravity : std::int32_t {
  TOP = 0,
  BOTTOM = 1,
  TOP_LEFT = 2,
  TOP_RIGHT = 3,
  BOTTOM_LEFT = 4,
  BOTTOM_RIGHT = 5,
};

}  // namespace Vemu
