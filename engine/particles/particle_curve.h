#pragma once
// Values over a particle's life (0 at birth, 1 at death): a float curve for size and a colour
// gradient, each a list of keys joined by straight lines and held flat beyond the first and last
// key. Small on purpose: effects need no tangents. Keys must be in ascending time; Load sorts
// what scene data gives.

#include <vector>

#include "engine/core/color.h"

namespace engine {

class FieldReader;

struct ParticleCurveKey {
  float time = 0;
  float value = 1;
};

struct ParticleCurve {
  std::vector<ParticleCurveKey> keys;  // empty: 1 everywhere

  [[nodiscard]] float Evaluate(float t) const;
  // A list of records {time, value}, or of pairs [time, value]; absent leaves the curve as it is.
  void Load(const FieldReader& fields, const char* name);
};

struct ParticleGradientKey {
  float time = 0;
  Color color;
};

struct ParticleGradient {
  std::vector<ParticleGradientKey> keys;  // empty: white everywhere

  [[nodiscard]] Color Evaluate(float t) const;
  // A list of records {time, color}; absent leaves the gradient as it is.
  void Load(const FieldReader& fields, const char* name);
};

// A value picked uniformly from [min, max] for each new particle.
struct ParticleRange {
  float min = 0;
  float max = 0;

  constexpr ParticleRange() = default;
  // Implicit on purpose: `settings.startSpeed = 2.0f` reads as the constant it is.
  constexpr ParticleRange(float both) : min(both), max(both) {}
  constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}

  [[nodiscard]] float Pick() const;
  // A number, or [min, max]; absent leaves the range as it is.
  void Load(const FieldReader& fields, const char* name);
};

}  // namespace engine
