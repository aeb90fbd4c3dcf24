#pragma once
// One beat of the music room's moving parts: a step that runs from 0 to 1 at a speed drawn
// uniformly in [0.8, 1] per second, so a beat lasts 1 to 1.25 s and no two parts keep exactly
// the same time. Used as
//   for (S_Beat beat; beat.f_Next();) { ...beat.m_step...; co_await engine::NextFrame{}; }
// which ends at the first frame that starts with the step at or above 1.

namespace game {

struct S_Beat {
  S_Beat();

  // Advances the step by this frame's share; false once the beat is over.
  [[nodiscard]] bool f_Next();

  float m_speed;
  float m_step = 0;
};

}  // namespace game
