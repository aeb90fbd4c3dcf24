/*
 * Draws all values from one shared generator, seeded from the system's random device on first use.
 */
#include "engine/core/random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

void Random::Seed(std::uint64_t seed) {
  Generator().seed(seed);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Generator());
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Value() {
  return Range(0.0f, 1.0f);
}

}  // namespace engine
