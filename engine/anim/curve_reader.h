#pragma once
// Reads animation curves from scene and clip data. The forms (docs/animation.md):
//
//   "linear"                          0 -> 0 at time 0 to 1 at time 1, straight
//   "easeInOut"                       the same with flat ends
//   {"linear": [t0, v0, t1, v1]}      the same forms between two given keys
//   {"easeInOut": [t0, v0, t1, v1]}
//   {"keys": [[t, v], [t, v, in, out], ...], "tangents": "flat" | "linear" | "smooth"}
//   [[t, v], ...]                     the keys alone
//
// A key given as [t, v] gets its tangents from "tangents" (default "flat"); a tangent given as
// the string "step" holds the value until the next key. Keys at a time already taken are dropped.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "engine/anim/animation_curve.h"

namespace engine {

class FieldReader;

// The curve in `json`; nothing (and one log line naming `context`) when it is malformed.
[[nodiscard]] std::optional<AnimationCurve> ParseCurve(const nlohmann::json& json,
                                                       std::string_view context);

// The curve in field `name`; `fallback` when the field is absent or malformed (logged).
[[nodiscard]] AnimationCurve ReadCurve(const FieldReader& fields, std::string_view name,
                                       const AnimationCurve& fallback = {});

}  // namespace engine
