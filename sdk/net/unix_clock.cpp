/*
 * Reads the time as seconds in a double, from the replaceable source or the system clock, and
 * narrows it to integers. Both timestamps go through NowSeconds, so a replaced source governs
 * both. Range checks come before the casts because casting an out-of-range double to an integer is
 * undefined.
 */
#include "sdk/net/unix_clock.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace Vemu {
namespace {

std::function<double()>& Source() {
  static std::function<double()> source;
  return source;
}

double NowSeconds() {
  if (const std::function<double()>& source = Source()) return source();
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

}  // namespace

int UnixClock::ToUnixSeconds(double _seconds) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // Tested first because a NaN fails both comparisons below and would reach the cast; +infinity
  // gives the minimum too.
  if (!std::isfinite(_seconds)) return kMin;
  const double whole = std::trunc(_seconds);
  if (whole <= static_cast<double>(kMin)) return kMin;
  if (whole >= static_cast<double>(kMax)) return kMax;
  return static_cast<int>(whole);
}

int UnixClock::Difference(int _a, int _b) {
  // Subtracted in 64 bits: 2147483647 - (-1) is 2147483648, which is then cut to 2147483647.
  const std::int64_t d = static_cast<std::int64_t>(_a) - static_cast<std::int64_t>(_b);
  if (d > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (d < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(d);
}

int UnixClock::GetUnixTimeStampSeconds() {
  return ToUnixSeconds(NowSeconds());
}

std::int64_t UnixClock::GetUnixTimeStampMiliSeconds() {
  const double ms = std::trunc(NowSeconds() * 1000.0);
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  // Checked after the multiplication, so a product that overflows to infinity is caught as well.
  if (!std::isfinite(ms)) return kMin;
  // 2^63 is exactly representable; anything at or beyond it saturates.
  if (ms >= 9223372036854775808.0) return kMax;
  if (ms <= -9223372036854775808.0) return kMin;
  return static_cast<std::int64_t>(ms);
}

void UnixClock::SetTimeSource(std::function<double()> _source) {
  Source() = std::move(_source);
}

}  // namespace Vemu
