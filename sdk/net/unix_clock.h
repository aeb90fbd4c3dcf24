#pragma once
// The SDK's wall clock: Unix time in UTC, as whole seconds in a signed 32-bit integer (the form
// the servers and the local store use) and as 64-bit milliseconds. Conversions never overflow:
// a value beyond the 32-bit range saturates at its end, and a non-finite one gives the smallest
// 32-bit integer. Tests may replace the time source.
//
// Threads: any; the source is set before other threads read the clock.

#include <cstdint>
#include <functional>

namespace Vemu {

class UnixClock {
 public:
  UnixClock() = delete;

  // Whole seconds since 1970-01-01 00:00 UTC, the fraction dropped.
  [[nodiscard]] static int GetUnixTimeStampSeconds();
  [[nodiscard]] static std::int64_t GetUnixTimeStampMiliSeconds();

  // Seconds as a double to 32-bit whole seconds, by the rule above.
  [[nodiscard]] static int ToUnixSeconds(double _seconds);
  // _a - _b, saturated to the 32-bit range.
  [[nodiscard]] static int Difference(int _a, int _b);

  // Seconds since the epoch as the clock's source; empty restores the system clock.
  static void SetTimeSource(std::function<double()> _source);
};

}  // namespace Vemu
