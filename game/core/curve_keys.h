#pragma once
// Two-key curves: the scene gives a curve's easing, the code moves its key 0 (time 0) and key 1
// (time 1) to the current and the target value before each movement.

#include "engine/anim/animation_curve.h"

namespace game {

// Moves key 0 to (0, _from) and key 1 to (1, _to), keeping each key's tangents scaled to the new
// span; a curve with fewer than two keys becomes an ease between the two values.
void SetTwoKeys(engine::AnimationCurve& _curve, float _from, float _to);

}  // namespace game
