#pragma once
// The last step of the sound output: a mix made with headroom (every voice at 1 / gain of its
// volume) brought back to its loudness, with a soft knee instead of a hard clip where voices add
// up past full scale. Below the knee a sample is multiplied by the gain exactly; above it the
// curve bends smoothly (same slope at the knee) towards full scale and never passes it, so a
// loud moment of music, voices and effects together is rounded off rather than crackling.

#include <cstddef>
#include <cstdint>

namespace engine {

class SoftLimiter {
 public:
  // `gain` >= 1: the headroom the voices were mixed with; `knee` in (0, 1): the fraction of full
  // scale up to which the output is linear.
  explicit SoftLimiter(float gain, float knee = 0.75f);

  // In place, signed 16-bit samples.
  void Apply(std::int16_t* samples, std::size_t count) const;
  [[nodiscard]] std::int16_t Sample(std::int16_t in) const;

 private:
  float m_gain;
  float m_knee;
};

}  // namespace engine
