/*
 * Runs a pooled star through one flight: f_Activ wakes it at a world position and starts IEMuve,
 * which ends by calling f_Init to put it back. The object's active flag is the pool's only record
 * of whether the star is in use. The two movement curves serve both halves of the flight, first in
 * world and then in local coordinates.
 */
#include "game/core/c_star.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_progressbar.h"
#include "game/core/curve_keys.h"

namespace game {

void C_Star::Load(const engine::FieldReader& fields) {
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
  fields.Component("mp_particle", mp_particle);
}

bool C_Star::IsFree() const {
  return !Object().IsActiveSelf();
}

void C_Star::f_Emission(bool _on) {
  if (mp_particle != nullptr) mp_particle->Emission().enabled = _on;
}

void C_Star::f_Init() {
  StopAllRoutines();
  GetTransform().SetLocalPosition({0, 0, 0});
  f_Emission(false);
  Object().SetActive(false);
}

// The curves carry no coordinate space of their own: whoever fills them must use the one in which
// IEMuve applies them next.
void C_Star::f_MuveCurves(engine::Vec2 _posStart, engine::Vec2 _posDone) {
  SetTwoKeys(ac_muveX, _posStart.x, _posDone.x);
  SetTwoKeys(ac_muveY, _posStart.y, _posDone.y);
}

void C_Star::f_Activ(engine::Vec2 _pos) {
  // From here on IsFree answers false, so the pool cannot hand out the same star twice.
  Object().SetActive(true);
  engine::Transform& t = GetTransform();
  t.SetPosition({_pos.x, _pos.y, t.Position().z});
  t.SetLocalScale({0, 0, 1});
  f_Emission(true);
  if (mp_particle != nullptr) mp_particle->Play();
  f_MuveCurves(_pos, {_pos.x + engine::Random::Range(-0.4f, 0.4f),
                      _pos.y + engine::Random::Range(-0.4f, 0.4f)});
  StartRoutine(IEMuve(), "IEMuve");
}

engine::Routine C_Star::IEMuve() {
  engine::Transform& t = GetTransform();
  SetTwoKeys(ac_scale, 0, 1);
  // The spin is drawn once and kept for both halves; a star that draws 0 does not turn.
  const float spins[] = {-400.0f, 0.0f, 400.0f};
  const float spin = spins[engine::Random::Range(0, 3)];
  float step = 0;
  while (step < 1) {
    // The pop takes half a second, since the step grows by 2 per second. It advances before the
    // curves are read, so the last pass samples them at 1 or just beyond.
    step += 2.0f * engine::Time::DeltaTime();
    const float z = t.Position().z;
    t.SetPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), z});
    const float s = ac_scale.Evaluate(step);
    t.SetLocalScale({s, s, 1});
    t.SetLocalRotation(t.LocalRotation() + spin * engine::Time::DeltaTime());
    co_await engine::NextFrame{};
  }
  SetTwoKeys(ac_scale, 1, 0);
  const engine::Vec3 local = t.LocalPosition();
  // The target is the parent's origin, so the start must be the local position; world values here
  // would make the star jump.
  f_MuveCurves(local.XY(), {0, 0});
  step = 0;
  while (step < 1) {
    step += engine::Time::DeltaTime();
    t.SetLocalPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), local.z});
    const float s = ac_scale.Evaluate(step);
    t.SetLocalScale({s, s, 1});
    t.SetLocalRotation(t.LocalRotation() + spin * engine::Time::DeltaTime());
    co_await engine::NextFrame{};
  }
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_StarDone();
  f_Emission(false);
  // Emission is already off, but the object stays active a little longer, which leaves particles
  // already in the air time to fade.
  co_await engine::WaitSeconds{0.2f};
  // Must come last, as it stops this star's routines and deactivates the object.
  f_Init();
}

}  // namespace game
