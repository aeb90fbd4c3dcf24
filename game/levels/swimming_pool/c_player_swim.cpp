/*
 * Moves one swimmer through three stages: waiting on the deck, the jump into the lane, and the
 * crossing. Both movements rewrite the shared curve ac_muveX from the current position, so the
 * crossing must not start before the jump has ended. Pace comes from m_speed, whose sign picks the
 * kind of swimmer, or from f_AddSpeed for the child. The end of the crossing is reported to the
 * player controller.
 */
#include "game/levels/swimming_pool/c_player_swim.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
// The swimmers' goal on the scrolling water, just before the finish wall.
constexpr float kFinishX = 13.7f;
constexpr int kGoWater = 23;  // voice "Saund/SwimmingPool/GoWater"

// Key 0 at (0, _from), key 1 at (1, _to), both flat; the scene's curve gives nothing else here.
void SetKeys(engine::AnimationCurve& _curve, float _from, float _to) {
  _curve.SetKeys({{0, _from, 0, 0}, {1, _to, 0, 0}});
}
}  // namespace

void C_PlayerSwim::Load(const engine::FieldReader& fields) {
  fields.Component("mp_particle", mp_particle);
  fields.Object("mt_trans", mt_trans);
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  m_startPos = fields.Vector3("m_startPos", m_startPos);
  m_poolPos = fields.Vector2("m_poolPos", m_poolPos);
  m_speed = fields.Float("m_speed", m_speed);
}

bool C_PlayerSwim::IsSplashing() const {
  return mp_particle != nullptr && mp_particle->Object().IsActiveSelf() && mp_particle->IsPlaying();
}

engine::Transform& C_PlayerSwim::f_Trans() const {
  return mt_trans != nullptr ? mt_trans->GetTransform() : GetTransform();
}

void C_PlayerSwim::f_Init(engine::GameObject* _parent, int _id) {
  // A jump or crossing left over from an earlier race would go on moving the swimmer off the deck,
  // so it is stopped before the position is set.
  StopAllRoutines();
  m_ofssetSpeed = 0;
  m_playerId = _id;
  if (mp_particle != nullptr) mp_particle->Object().SetActive(false);
  engine::Transform& t = f_Trans();
  if (_parent != nullptr) t.SetParent(&_parent->GetTransform(), false);
  t.SetLocalPosition(m_startPos);
}

void C_PlayerSwim::f_Splash() {
  if (mp_particle == nullptr) return;
  mp_particle->Object().SetActive(true);
  mp_particle->Play();
}

engine::Routine C_PlayerSwim::IEGoToSwimmingPool() {
  engine::Transform& t = f_Trans();
  const engine::Vec3 p = t.LocalPosition();
  // Off the deck straight at the lane, slowing into the water.
  SetKeys(ac_muveX, p.x, m_poolPos.x);
  SetKeys(ac_muveY, p.y, m_poolPos.y);
  ac_muveX.SmoothTangents(0, 0);
  ac_muveY.SmoothTangents(0, 0);
  if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_GoToSwimPool(this);
  float step = 0;
  while (step < 1) {
    step += 2 * engine::Time::DeltaTime();
    t.SetLocalPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), p.z});
    co_await engine::NextFrame{};
  }
  if (C_SaundController::mc_this != nullptr)
    C_SaundController::mc_this->f_Players(kGoWater, m_playerId);
  f_Splash();
}

engine::Routine C_PlayerSwim::IESwim() {
  engine::Transform& t = f_Trans();
  SetKeys(ac_muveX, t.LocalPosition().x, kFinishX);
  ac_muveX.SmoothTangents(0, 0);
  ac_muveX.SmoothTangents(1, 0);
  // A negative speed skips the crossing and counts as an arrival at once.
  if (m_speed < 0) {
    f_Done();
    co_return;
  }
  const bool child = m_speed == 0;
  // The draw replaces the scene's value but stays above 0, so the next race still takes this
  // swimmer for a computer one; a child's 0 is left alone.
  if (!child) m_speed = engine::Random::Range(0.3f, 0.4f);
  float step = 0;
  while (step < 1) {
    // Step is the share of the crossing done. A computer swimmer gains 0.03 to 0.04 per second and
    // needs about 25 to 33 s, so the child has to average more than 0.8 of full power (0.8 x 0.05
    // = 0.04) to beat even the fastest draw.
    step += (child ? m_ofssetSpeed : m_speed * 0.1f) * engine::Time::DeltaTime();
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({ac_muveX.Evaluate(step), p.y, p.z});
    f_Splash();
    co_await engine::NextFrame{};
  }
  f_Done();
}

void C_PlayerSwim::f_Done() {
  // Out of the water, the kicking spray stops.
  if (mp_particle != nullptr) mp_particle->Stop();
  if (C_PlayerController::mc_this != nullptr)
    C_PlayerController::mc_this->f_DoneSwim(&f_Trans(), this);
}

}  // namespace game
