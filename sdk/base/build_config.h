#pragma once
// Fixed periods of the advertising code. The server endpoints are settings of the request layer
// (the host names are per-build settings, not constants).

#include <cstdint>

namespace Vemu {

struct BuildConfig {
  // Seconds a price level of an ad unit stays locked after a failed load.
  static constexpr std::int64_t _MIN_REQUEST_PERIOD_ADUTIN = 37;
  // Least seconds between two server requests for the rules of one scenario.
  static constexpr std::int64_t _TIMER_NEXT_LOAD_SCENARIO_QURATOR = 55;
  // Least seconds between two reloads of the stored scenarios.
  static constexpr std::int64_t _TIMER_NEXT_LOAD_SCENARIO_LOCAL = 34;
};

}  // namespace Vemu
