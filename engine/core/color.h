#pragma once
// An RGBA colour with float channels 0..1, as sprites, text and particles use it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

  // "#RRGGBB" or "#RRGGBBAA"; an empty result for anything else.
  [[nodiscard]] static std::optional<Color> Parse(std::string_view hex);
  // As Parse, white for a malformed literal; for palette constants in code.
  [[nodiscard]] static Color FromHex(std::string_view hex);
  [[nodiscard]] static Color Lerp(const Color& a, const Color& b, float t);
  [[nodiscard]] std::uint8_t R8() const;
  [[nodiscard]] std::uint8_t G8() const;
  [[nodiscard]] std::uint8_t B8() const;
  [[nodiscard]] std::uint8_t A8() const;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

}  // namespace engine
