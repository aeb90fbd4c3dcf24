#pragma once
// The price level of a showing rule, which picks one of a network's three ad unit ids; the
// servers receive it as "AdPriceLevel".

#include <cstdint>

namespace Vemu {

enum class EAdUnitPrice : std::int32_t {
  _LOW = 0,
  _MEDIUM = 1,
  _HIGH = 2,
  _ERROR = -99,
};

}  // namespace Vemu
