/*
 * Builds animation curves from the JSON forms that scene and clip data may use. ReadCurve looks up
 * a field and hands its value to ParseCurve, which picks the form by JSON type and member names
 * and passes the numbers to TwoKeys or FromKeys. Malformed data is logged with the caller's
 * context and gives no curve, which ReadCurve replaces with the fallback. A duplicate key time is
 * milder: the key is dropped with a warning and the curve is still built.
 */
#include "engine/anim/curve_reader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/anim_json.h"
#include "engine/core/log.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

// How keys written as [t, v] get their tangents; keys with explicit tangents ignore it.
enum class TangentMode { Flat, Linear, Smooth };

void Malformed(std::string_view context, const char* why) {
  Log::Error("anim", "%.*s: %s", static_cast<int>(context.size()), context.data(), why);
}

// Empty for anything but a number or the word "step", which maps to the special value that marks a
// held key.
std::optional<float> Tangent(const nlohmann::json& j) {
  if (j.is_number()) return anim_json::Float(j);
  if (j.is_string() && j.get<std::string>() == "step") return kStepTangent;
  return std::nullopt;
}

// The size is checked before indexing, and the order is time, value, time, value: [0, 1, 2, 5]
// runs from 1 at time 0 to 5 at time 2.
std::optional<AnimationCurve> TwoKeys(const nlohmann::json& j, bool linear,
                                      std::string_view context) {
  if (!j.is_array() || j.size() != 4) {
    Malformed(context, "a two-key curve needs [t0, v0, t1, v1]");
    return std::nullopt;
  }
  float n[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const auto v = anim_json::Float(j[i]);
    if (!v) {
      Malformed(context, "a two-key curve needs four numbers");
      return std::nullopt;
    }
    n[i] = *v;
  }
  const float t0 = n[0], v0 = n[1], t1 = n[2], v1 = n[3];
  // Written as a negation so that a NaN time is refused along with equal and reversed times.
  if (!(t1 > t0)) {
    Malformed(context, "a two-key curve needs t1 after t0");
    return std::nullopt;
  }
  return linear ? AnimationCurve::Linear(t0, v0, t1, v1)
                : AnimationCurve::EaseInOut(t0, v0, t1, v1);
}

// Adds all keys first and sets the derived tangents in a second pass, so that a tangent computed
// from neighbouring keys sees the finished curve. An empty list is accepted and gives a curve
// without keys.
std::optional<AnimationCurve> FromKeys(const nlohmann::json& keys, TangentMode mode,
                                       std::string_view context) {
  if (!keys.is_array()) {
    Malformed(context, "curve keys must be a list");
    return std::nullopt;
  }
  AnimationCurve curve;
  // Times rather than list positions, because a time identifies its key whatever place it has in
  // the curve.
  std::vector<float> derived;  // times of the keys whose tangents come from the mode
  for (const auto& k : keys) {
    // Guards the indexing below. Three elements are refused, so a key gives both tangents or
    // neither.
    const bool shaped = k.is_array() && (k.size() == 2 || k.size() == 4);
    const auto time = shaped ? anim_json::Float(k[0]) : std::nullopt;
    const auto value = shaped ? anim_json::Float(k[1]) : std::nullopt;
    if (!time || !value) {
      Malformed(context, "a curve key must be [t, v] or [t, v, in, out] with numbers");
      return std::nullopt;
    }
    Keyframe key{*time, *value, 0.0f, 0.0f};
    if (k.size() == 4) {
      const auto in = Tangent(k[2]);
      const auto out = Tangent(k[3]);
      if (!in || !out) {
        Malformed(context, "a key tangent must be a number or \"step\"");
        return std::nullopt;
      }
      key.inTangent = *in;
      key.outTangent = *out;
    }
    // A negative index means that the key was not added. Skipping the rest matters: in [[0, 0, 1,
    // 1], [0, 5]] the dropped second key would otherwise list time 0 as derived, and the first key
    // would lose its explicit tangents.
    if (curve.AddKey(key) < 0) {
      Log::Warning("anim", "%.*s: dropped a second key at time %g",
                   static_cast<int>(context.size()), context.data(), static_cast<double>(key.time));
      continue;
    }
    if (k.size() == 2) derived.push_back(key.time);
  }
  for (int i = 0; i < curve.Length(); ++i) {
    bool isDerived = false;
    // Exact float comparison is enough here, since the recorded time was copied from the very key
    // that was added.
    for (float t : derived) isDerived = isDerived || t == curve.Key(i).time;
    if (!isDerived) continue;
    switch (mode) {
      case TangentMode::Flat:
        curve.SetFlatTangents(i);
        break;
      case TangentMode::Linear:
        curve.SetLinearTangents(i);
        break;
      case TangentMode::Smooth:
        curve.SmoothTangents(i, 0.0f);
        break;
    }
  }
  return curve;
}

}  // namespace

// Accepts a preset name, a bare key list or an object, tested in that order.
std::optional<AnimationCurve> ParseCurve(const nlohmann::json& json, std::string_view context) {
  if (json.is_string()) {
    const std::string preset = json.get<std::string>();
    if (preset == "linear") return AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    if (preset == "easeInOut") return AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Malformed(context, "unknown curve preset (linear, easeInOut)");
    return std::nullopt;
  }
  // A bare list has no room for a "tangents" member, so its short keys are always flat.
  if (json.is_array()) return FromKeys(json, TangentMode::Flat, context);
  if (!json.is_object()) {
    Malformed(context, "a curve must be a preset name, a key list or an object");
    return std::nullopt;
  }
  // The first matching member decides, so "linear" wins over "easeInOut" and both win over "keys".
  // The contains() tests are required, because operator[] on a const JSON object must not be given
  // a missing key.
  if (json.contains("linear")) return TwoKeys(json["linear"], true, context);
  if (json.contains("easeInOut")) return TwoKeys(json["easeInOut"], false, context);
  if (!json.contains("keys")) {
    Malformed(context, "a curve object needs \"keys\"");
    return std::nullopt;
  }
  TangentMode mode = TangentMode::Flat;
  if (json.contains("tangents")) {
    const auto& t = json["tangents"];
    // A value that is not a string matches none of the names and lands in the error branch below.
    const std::string name = t.is_string() ? t.get<std::string>() : std::string();
    if (name == "linear") {
      mode = TangentMode::Linear;
    } else if (name == "smooth") {
      mode = TangentMode::Smooth;
    } else if (name != "flat") {
      Malformed(context, "\"tangents\" must be flat, linear or smooth");
      return std::nullopt;
    }
  }
  return FromKeys(json["keys"], mode, context);
}

// Never fails: an absent field gives the fallback silently, a malformed one gives it after
// ParseCurve has logged the problem.
AnimationCurve ReadCurve(const FieldReader& fields, std::string_view name,
                         const AnimationCurve& fallback) {
  if (!fields.Has(name)) return fallback;
  // Joins the reader's context and the field name with a dot, so the log line leads to the exact
  // field.
  const std::string context = fields.Context() + "." + std::string(name);
  auto curve = ParseCurve(fields.Raw(name), context);
  return curve ? std::move(*curve) : fallback;
}

}  // namespace engine
