/*
 * Slides the speed bar in and out and sizes its fill. One curve serves both directions, read
 * forwards to show the bar and backwards to hide it, each in half a second. The fill is set from
 * outside through f_Count and doesn't depend on the slide.
 */
#include "game/levels/swimming_pool/c_progress_swim.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"

namespace game {
namespace {
constexpr float kStepWidth = 0.061f;
constexpr float kHeight = 0.12f;
}  // namespace

void C_ProgressSwim::Load(const engine::FieldReader& fields) {
  fields.Object("mt_trans", mt_trans);
  fields.Component("ms_progress", ms_progress);
  ac_muveProgress = engine::ReadCurve(fields, "ac_muveProgress", ac_muveProgress);
}

float C_ProgressSwim::Width() const {
  return ms_progress != nullptr ? ms_progress->Size().x : 0.0f;
}

float C_ProgressSwim::LocalY() const {
  return mt_trans != nullptr ? mt_trans->GetTransform().LocalPosition().y : 0.0f;
}

void C_ProgressSwim::f_SetY(float _y) {
  if (mt_trans == nullptr) return;
  engine::Transform& t = mt_trans->GetTransform();
  const engine::Vec3 p = t.LocalPosition();
  t.SetLocalPosition({p.x, _y, p.z});
}

void C_ProgressSwim::f_Init() {
  StopAllRoutines();
  if (mt_trans != nullptr) {
    engine::Transform& t = mt_trans->GetTransform();
    // 1.2 is also the y at time 0 of the default curve, so sliding in starts from the resting
    // place.
    t.SetLocalPosition({0, 1.2f, t.LocalPosition().z});
  }
  f_Count(0);
}

void C_ProgressSwim::f_Count(float _count) {
  if (ms_progress != nullptr) ms_progress->SetSize({std::max(0.0f, _count) * kStepWidth, kHeight});
}

void C_ProgressSwim::f_Activ() {
  // The opposite slide may still be running, and two of them would both write the y each frame.
  StopAllRoutines();
  StartRoutine(IEActiv(), "IEActiv");
}

void C_ProgressSwim::f_Diactiv() {
  StopAllRoutines();
  StartRoutine(IEDiactiv(), "IEDiactiv");
}

engine::Routine C_ProgressSwim::IEActiv() {
  float t = 0;
  while (t < 1) {
    t += 2 * engine::Time::DeltaTime();
    f_SetY(ac_muveProgress.Evaluate(t));
    co_await engine::NextFrame{};
  }
}

engine::Routine C_ProgressSwim::IEDiactiv() {
  // Starts from the shown end whatever the current y, so it expects a bar that has finished
  // sliding in.
  float t = 1;
  while (t > 0) {
    t -= 2 * engine::Time::DeltaTime();
    f_SetY(ac_muveProgress.Evaluate(t));
    co_await engine::NextFrame{};
  }
}

}  // namespace game
