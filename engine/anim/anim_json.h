#pragma once
// Number reading shared by the curve, clip and controller readers. Data may hold numbers that do
// not fit a float (1e300): converting those is undefined behaviour, so they read as malformed.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine::anim_json {

// A finite number that fits a float; nothing for anything else.
[[nodiscard]] inline std::optional<float> Float(const nlohmann::json& j) {
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return static_cast<float>(d);
}

// The float in member `key` of object `j`, `fallback` when absent; nothing when malformed.
[[nodiscard]] inline std::optional<float> FloatMember(const nlohmann::json& j, const char* key,
                                                      float fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  return Float(*it);
}

}  // namespace engine::anim_json
