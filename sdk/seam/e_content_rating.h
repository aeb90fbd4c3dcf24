#pragma once
// The audience the ad networks are told to serve; a setting of the ads facade that the server's
// configuration may change.

#include <cstdint>

namespace Vemu {

enum class EContentRating : std::int32_t {
  _CHILDREN = 0,
  _TEEN = 1,
  _ADULT = 2,
};

}  // namespace Vemu
