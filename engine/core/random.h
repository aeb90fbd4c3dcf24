#pragma once
// The process's random numbers: one seeded generator (--seed), so that a run can be repeated.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // [min, max] for floats; [min, max) for integers, and min when max <= min.
  [[nodiscard]] static float Range(float min, float max);
  [[nodiscard]] static int Range(int min, int max);
  // [0, 1].
  [[nodiscard]] static float Value();
  [[nodiscard]] static std::mt19937_64& Generator();
};

}  // namespace engine
