// Two-key curves: the easing comes from scene data, the keys are moved at run time to the
// current and the target value, and a step from 0 to 1 drives the movement.
//
//   example_curves        prints an eased leg and a straight leg side by side
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/anim/curve_reader.h"
#include "engine/resources/field_reader.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

// Moves key 0 to (0, from) and key 1 to (1, to), keeping each key's tangents as the scene set
// them, the way a mover rewrites its curve before every leg.
void SetLeg(AnimationCurve& curve, float from, float to) {
  Keyframe start = curve.Key(0);
  Keyframe end = curve.Key(1);
  start.time = 0.0f;
  start.value = from;
  end.time = 1.0f;
  end.value = to;
  curve.MoveKey(0, start);
  curve.MoveKey(1, end);
}

}  // namespace

int main() {
  // Scene data as a component's Load would see it.
  const nlohmann::json fields = nlohmann::json::parse(R"({
    "ac_muveX": "easeInOut",
    "ac_muveY": {"keys": [[0, 0], [1, 1]]}
  })");
  const engine::FieldReader reader(fields, nullptr, "Butterfly");
  AnimationCurve eased = engine::ReadCurve(reader, "ac_muveX");
  AnimationCurve straight = engine::ReadCurve(reader, "ac_muveY");

  // A leg from x = -2.5 to x = 2.5. The straight curve's keys are smoothed with weight 0: with
  // two keys each tangent points at the other key, so the leg runs at constant speed.
  SetLeg(eased, -2.5f, 2.5f);
  SetLeg(straight, -2.5f, 2.5f);
  straight.SmoothTangents(0, 0.0f);
  straight.SmoothTangents(1, 0.0f);

  std::printf("step   eased   straight\n");
  const float speed = 4.0f;  // steps per second
  const float frame = 1.0f / 60.0f;
  int frames = 0;
  // The leg ends at the first frame that starts with the step at or above 1.
  for (float t = 0.0f; t < 1.0f; ++frames) {
    t += speed * frame;
    if (frames % 3 == 0 || t >= 1.0f) {
      std::printf("%4.2f  %6.3f   %6.3f\n", static_cast<double>(t),
                  static_cast<double>(eased.Evaluate(t)),
                  static_cast<double>(straight.Evaluate(t)));
    }
  }
  std::printf("%d frames; past the last key the curves hold %.1f\n", frames,
              static_cast<double>(eased.Evaluate(1.2f)));
  return 0;
}
