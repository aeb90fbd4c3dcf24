#pragma once
// The showing scenarios of the ad unit types in use, made together once the SDK's views exist
// (the SDK centre's start-up), and their clock: Tick, run every frame on the SDK centre's routine
// host, checks once a second the units' time-outs, the scenarios' waiting retries and the
// curator's networks that never answered their start-up. Tests call Tick themselves.
// Main thread only.

#include <cstdint>

namespace engine {
class Component;
}

namespace Vemu {

class IRodoZorGet;

class AdScenarios {
 public:
  AdScenarios() = delete;

  // Makes the scenario of every type in use that has none yet (tracked in SdkSlots).
  static void Create(const IRodoZorGet& _ads);
  // Counts on `_routineHost`, once (a second call does nothing).
  static void Start(engine::Component& _routineHost);
  static void Destroy();
  static void Tick(std::int64_t _now);
};

}  // namespace Vemu
