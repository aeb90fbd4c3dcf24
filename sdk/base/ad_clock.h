#pragma once
// The advertising code's clock for locks, time-outs and waits: whole seconds of a monotonic clock,
// so that a wall clock set back or forward neither keeps a lock for hours nor ends one early. The
// values mean nothing on their own; only differences are compared. Tests may replace the source.
// Main thread only.

#include <cstdint>
#include <functional>

namespace Vemu {

class AdClock {
 public:
  AdClock() = delete;

  [[nodiscard]] static std::int64_t Now();
  // Seconds as the clock's source; empty restores the monotonic system clock.
  static void SetSource(std::function<std::int64_t()> _source);
};

}  // namespace Vemu
