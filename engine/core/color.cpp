/*
 * Converts colours between hex text, float channels and bytes. Parse does the strict reading and
 * FromHex falls back on it with white; the byte getters share one rounding helper.
 */
#include "engine/core/color.h"

#include <algorithm>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::uint8_t To8(float v) {
  // NaN fails every comparison: treat it as 0 rather than cast it (undefined).
  if (!(v > 0.0f)) return 0;
  // Adding 0.5 rounds to nearest instead of cutting down: 0.5 gives 127.5 + 0.5 = 128.
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 1, so six digits give an opaque colour.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    const int hi = HexDigit(hex[2 * i]);
    const int lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // For "80", 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHex(std::string_view hex) {
  return Parse(hex).value_or(White());
}

// t is not clamped, so values outside 0..1 extrapolate.
Color Color::Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

std::uint8_t Color::R8() const {
  return To8(r);
}
std::uint8_t Color::G8() const {
  return To8(g);
}
std::uint8_t Color::B8() const {
  return To8(b);
}
std::uint8_t Color::A8() const {
  return To8(a);
}

}  // namespace engine
