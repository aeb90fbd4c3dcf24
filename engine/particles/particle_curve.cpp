/*
 * Loads and samples the key lists and ranges that shape particles. Each Load treats a null field
 * as absent and returns before changing anything. A curve or gradient that is present replaces the
 * old keys and is then sorted, because Evaluate finds its pair of keys by binary search. Evaluate
 * answers an empty list itself, since Around reads the first and last key.
 */
#include "engine/particles/particle_curve.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

// The pair of keys around t, and how far t is between them.
template <class Key>
std::pair<const Key*, float> Around(const std::vector<Key>& keys, float t) {
  // Needs at least one key. A fraction of 0 tells the caller to use this key alone, which matters
  // at the last key, where a + 1 does not exist.
  if (t <= keys.front().time) return {&keys.front(), 0.0f};
  if (t >= keys.back().time) return {&keys.back(), 0.0f};
  // Finds the first key later than t, so a is at or before t: keys at 0, 0.5 and 1 with t = 0.6
  // give the key at 0.5 and a fraction of 0.2.
  const auto it = std::upper_bound(keys.begin(), keys.end(), t,
                                   [](float v, const Key& k) { return v < k.time; });
  const Key& a = *(it - 1);
  const float span = it->time - a.time;
  return {&a, span > 0.0f ? (t - a.time) / span : 0.0f};
}

// Stable, so two keys at the same time keep their given order and make a step in that direction.
template <class Key>
void SortKeys(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

float ParticleCurve::Evaluate(float t) const {
  if (keys.empty()) return 1.0f;
  const auto [a, f] = Around(keys, t);
  if (f <= 0.0f) return a->value;
  return a->value + ((a + 1)->value - a->value) * f;
}

void ParticleCurve::Load(const FieldReader& fields, const char* name) {
  const nlohmann::json& raw = fields.Raw(name);
  if (raw.is_null()) return;
  keys.clear();
  if (raw.is_array()) {
    for (const auto& k : raw) {
      if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
        keys.push_back({k[0].get<float>(), k[1].get<float>()});
      }
    }
    for (const FieldReader& k : fields.Records(name)) {
      if (k.Has("time")) keys.push_back({k.Float("time", 0.0f), k.Float("value", 1.0f)});
    }
  }
  if (keys.empty()) {
    Log::Error("particles", "%s: '%s' holds no keys", fields.Context().c_str(), name);
  }
  SortKeys(keys);
}

Color ParticleGradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  const auto [a, f] = Around(keys, t);
  if (f <= 0.0f) return a->color;
  return Color::Lerp(a->color, (a + 1)->color, f);
}

void ParticleGradient::Load(const FieldReader& fields, const char* name) {
  if (fields.Raw(name).is_null()) return;
  keys.clear();
  for (const FieldReader& k : fields.Records(name)) {
    keys.push_back({k.Float("time", 0.0f), k.Colour("color", Color::White())});
  }
  if (keys.empty()) {
    Log::Error("particles", "%s: '%s' holds no keys", fields.Context().c_str(), name);
  }
  SortKeys(keys);
}

float ParticleRange::Pick() const {
  // Ordered here, so a range given as [5, 2] picks like [2, 5].
  return Random::Range(std::min(min, max), std::max(min, max));
}

void ParticleRange::Load(const FieldReader& fields, const char* name) {
  const nlohmann::json& raw = fields.Raw(name);
  if (raw.is_null()) return;
  if (raw.is_number()) {
    min = max = raw.get<float>();
    return;
  }
  const std::vector<float> v = fields.Floats(name);
  if (v.size() == 2) {
    min = v[0];
    max = v[1];
    return;
  }
  Log::Error("particles", "%s: '%s' is not a number or [min, max]", fields.Context().c_str(), name);
}

}  // namespace engine
