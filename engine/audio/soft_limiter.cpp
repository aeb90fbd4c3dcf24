/*
 * Scales each sample by the gain and bends whatever exceeds the knee with tanh, keeping no state
 * between samples.
 */
#include "engine/audio/soft_limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeping the knee below 1 keeps the divisor `room` in Sample above zero.
SoftLimiter::SoftLimiter(float gain, float knee)
    : m_gain(std::max(gain, 1.0f)), m_knee(std::clamp(knee, 0.05f, 0.95f)) {}

std::int16_t SoftLimiter::Sample(std::int16_t in) const {
  const float x = static_cast<float>(in) / 32768.0f * m_gain;
  const float magnitude = std::fabs(x);
  if (magnitude <= m_knee) return static_cast<std::int16_t>(std::lround(x * 32768.0f));
  // tanh has slope 1 at 0, so the curve leaves the line without a corner.
  const float room = 1.0f - m_knee;
  // With gain 2 and knee 0.75, input 16384 has magnitude 1; tanh(1) is about 0.762, so the output
  // is 30815.
  const float bent = m_knee + room * std::tanh((magnitude - m_knee) / room);
  const float out = std::min(bent * 32768.0f, 32767.0f);
  return static_cast<std::int16_t>(std::lround(std::copysign(out, x)));
}

void SoftLimiter::Apply(std::int16_t* samples, std::size_t count) const {
  for (std::size_t i = 0; i < count; ++i) samples[i] = Sample(samples[i]);
}

}  // namespace engine
