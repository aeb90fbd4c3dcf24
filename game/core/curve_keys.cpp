#include "game/core/curve_keys.h"

#include <cmath>

namespace game {

void SetTwoKeys(engine::AnimationCurve& _curve, float _from, float _to) {
  if (_curve.Length() < 2) {
    _curve = engine::AnimationCurve::EaseInOut(0, _from, 1, _to);
    return;
  }
  engine::Keyframe k0 = _curve.Key(0);
  engine::Keyframe k1 = _curve.Key(1);
  const float oldSpan = k1.value - k0.value;
  const float newSpan = _to - _from;
  // Tangents follow the span, so the shape of the easing stays whatever the distance.
  const float scale = std::fabs(oldSpan) > 1e-6f ? newSpan / oldSpan : 0.0f;
  k0 = {0.0f, _from, k0.inTangent * scale, k0.outTangent * scale};
  k1 = {1.0f, _to, k1.inTangent * scale, k1.outTangent * scale};
  _curve.MoveKey(0, k0);
  _curve.MoveKey(1, k1);
}

}  // namespace game
