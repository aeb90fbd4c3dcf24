#pragma once
// The store a build is made for; a setting of the ads facade that picks store addresses, the
// package name and which ad networks may start.

#include <cstdint>

namespace Vemu {

enum class EStoreType : std::int32_t {
  _GOOGLE_PLAY = 0,
  _HUAWEI = 1,
  _APPLE = 2,
  _AMAZON = 3,
};

}  // namespace Vemu
