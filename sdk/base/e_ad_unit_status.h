#pragma once
// The state of an ad unit, and what an interstitial request ends with.

#include <cstdint>

namespace Vemu {

enum class EAdUnitStatus : std::int32_t {
  _NULL = 0,      // nothing loaded
  _NOT_USED = 1,  // the ad unit type is off
  _LOADING = 2,
  _FAILED = 3,
  _WAIT_PERIOD = 4,  // too soon after the last interstitial
  _READY = 6,
  _SHOWED = 7,  // an interstitial was shown and has gone
  _CLOSED = 8,
  _KIDS_MODE = 9,  // kids mode forbids the ad
};

}  // namespace Vemu
