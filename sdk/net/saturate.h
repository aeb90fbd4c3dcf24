#pragma once
// Conversions of floating-point values to integers without undefined behaviour: a finite value is
// truncated toward zero and clamped to the integer's range; infinities and NaN give the value the
// caller names for them (the protocol fixes the smallest integer for time stamps).

#include <cmath>
#include <concepts>
#include <limits>

namespace Vemu {

template <std::integral Int>
[[nodiscard]] inline Int SaturateCast(double _value, Int _nonFinite) {
  if (std::isnan(_value) || std::isinf(_value)) return _nonFinite;
  // The limits as doubles: the upper one of a 64-bit type rounds up to 2^63, which is already out
  // of range, so the test is ">=" there.
  constexpr double kMax = static_cast<double>(std::numeric_limits<Int>::max());
  constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
  if (_value >= kMax) return std::numeric_limits<Int>::max();
  if (_value <= kMin) return std::numeric_limits<Int>::min();
  return static_cast<Int>(_value);
}

}  // namespace Vemu
