/*
 * Runs one drag from press to drop. The press tells the player controller which pajamas are held,
 * the drag moves them, and the release probes what lies behind them, then either hands them over
 * or eases them back to the stand. Each touch step checks the shared click gate, which stays
 * closed during the flight back. f_Init has to come first, since it sets the transform f_Drag
 * needs.
 */
#include "game/levels/bedroom/c_pajamas.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "game/core/curve_keys.h"
#include "game/levels/bedroom/bedroom_support.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
constexpr float kRayLength = 100.0f;
constexpr float kLift = 0.15f;  // the pajamas ride this far above the finger, so it stays seen
}  // namespace

void C_Pajamas::Load(const engine::FieldReader& fields) {
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  fields.Component("ms_spriteRender", ms_spriteRender);
  m_idPajamas = fields.Int("m_idPajamas", m_idPajamas);
}

void C_Pajamas::f_Init(std::shared_ptr<const engine::Sprite> _sprite) {
  StopAllRoutines();
  // The stopped flight can no longer clear this flag itself.
  m_flying = false;
  mt_trans = &GetTransform();
  mt_trans->SetLocalPosition({0, 0, -1});
  if (ms_spriteRender != nullptr && _sprite) ms_spriteRender->SetSprite(std::move(_sprite));
  Object().SetActive(true);
}

void C_Pajamas::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (!bedroom::f_Clik()) return;
  if (C_PlayerController* controller = C_PlayerController::mc_this) {
    controller->f_PajamasWork(m_idPajamas, true);
  }
  StopRoutine("IEMuve");
}

void C_Pajamas::f_Drag(engine::Vec2 _pos) {
  if (!bedroom::f_Clik() || mt_trans == nullptr) return;
  mt_trans->SetPosition({_pos.x, _pos.y + kLift, 0});
}

void C_Pajamas::f_Up(engine::Vec2 _pos) {
  (void)_pos;
  if (!bedroom::f_Clik()) return;
  const bool used = f_Ray();
  StartRoutine(IEMuve(used), "IEMuve");
}

// The ray starts at the pajamas, not the finger: with the finger at y 1.0 the test is made at y
// 1.15, where the picture is seen.
bool C_Pajamas::f_Ray() const {
  const auto hit = engine::Physics::Raycast(GetTransform().Position(), {0, 0, 1}, kRayLength);
  return hit && hit->object != nullptr && hit->object->CompareTag("Player");
}

engine::Routine C_Pajamas::IEMuve(bool _used) {
  bedroom::f_CloseClik();
  C_PlayerController* controller = C_PlayerController::mc_this;
  if (controller != nullptr) controller->f_PajamasWork(m_idPajamas, false);
  if (_used) {
    // The gate must reopen before the hiding below, which ends the routine.
    bedroom::f_OpenClik();
    if (controller != nullptr) controller->f_PajamasUsed(m_idPajamas);
    // Hiding ends this routine: nothing may follow it.
    Object().SetActive(false);
    co_return;
  }
  m_flying = true;
  engine::Transform& t = GetTransform();
  // Dragging wrote a world position, but the flight ends at the stand's local origin, so the start
  // is read in local space.
  const engine::Vec3 from = t.LocalPosition();
  SetTwoKeys(ac_muveX, from.x, 0);
  SetTwoKeys(ac_muveY, from.y, 0);
  float step = 0;
  while (step < 1) {
    // At 2 per second the step passes 1 after half a second.
    step += 2.0f * engine::Time::DeltaTime();
    t.SetLocalPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), -2});
    co_await engine::NextFrame{};
  }
  t.SetLocalPosition({ac_muveX.Evaluate(step), ac_muveY.Evaluate(step), -1});
  m_flying = false;
  bedroom::f_OpenClik();
}

}  // namespace game
