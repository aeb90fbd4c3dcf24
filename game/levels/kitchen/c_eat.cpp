/*
 * Handles one dish or glass between its tray and the child that owns it. f_Down, f_Drag and f_Up
 * do nothing while the shared click gate is closed; on release a ray decides between feeding the
 * owner and a flight home. A finished meal is reported to the player controller and then to the
 * tray, which relies on the item being hidden by then. The tray in turn drives f_Init and
 * f_ActivEat, so growing in is not controlled here.
 */
#include "game/levels/kitchen/c_eat.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_saund_controller.h"
#include "game/core/curve_keys.h"
#include "game/levels/kitchen/c_eat_activ.h"
#include "game/levels/kitchen/c_mg_kitchen.h"
#include "game/levels/kitchen/kitchen_moves.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {
void C_Eat::Load(const engine::FieldReader& fields) {
  fields.Component("c_eatActiv", c_eatActiv);
  fields.Object("mt_trans", mt_trans);
  fields.Object("mg_shadow", mg_shadow);
  fields.Component("ms_spriteRender", ms_spriteRender);
  for (const std::string& path : fields.Strings("ms_sprite"))
    ms_sprite.push_back(engine::Sprites::Load(path));
  if (ms_spriteRender != nullptr && ms_sprite.size() != 2) {
    engine::Log::Error("game", "%s: ms_sprite has %zu pictures, not 2", fields.Context().c_str(),
                       ms_sprite.size());
  }
  m_startPos = f_ReadPoint(fields, "m_startPos", m_startPos);
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  m_milk = fields.Bool("m_milk", m_milk);
}

engine::Transform& C_Eat::f_Trans() const {
  return mt_trans != nullptr ? mt_trans->GetTransform() : GetTransform();
}

bool C_Eat::IsShown() const {
  return Object().IsActiveSelf();
}

// True until the landing steps are done too, since m_flight holds the outer routine and not the
// inner IEFlyHome.
bool C_Eat::IsFlying() const {
  return m_flight.IsValid() && IsRoutineRunning(m_flight);
}

bool C_Eat::IsShadowShown() const {
  return mg_shadow != nullptr && mg_shadow->IsActiveSelf();
}

void C_Eat::f_Shadow(bool _activ) {
  if (mg_shadow != nullptr) mg_shadow->SetActive(_activ);
}

void C_Eat::f_Init(int _id, bool _activ) {
  // Old routines go first: a flight left running would keep overwriting the position and size set
  // below.
  StopAllRoutines();
  f_Shadow(true);
  m_idPlayer = _id;
  f_Trans().SetLocalPosition(m_startPos);
  f_Trans().SetLocalScale({0, 0, 1});
  f_OnOffSpoon(false);
  // A glass left behind mid-way by the last visit must not be caught while it grows in.
  if (m_milk) f_OffOnCollider(false);
  Object().SetActive(_activ);
}

void C_Eat::f_ActivEat(float _scale) {
  f_Trans().SetLocalScale({_scale, _scale, 1});
}

void C_Eat::f_OnOffSpoon(bool _activ) {
  m_spoon = _activ;
  if (ms_spriteRender == nullptr) return;
  // The size test below covers a scene with too few pictures, which Load only logs; m_spoon is set
  // either way.
  const std::size_t i = _activ ? 1 : 0;
  if (i < ms_sprite.size()) ms_spriteRender->SetSprite(ms_sprite[i]);
}

void C_Eat::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (!f_GateOpen()) return;
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(11);
  f_Shadow(false);
  if (C_PlayerController::mc_this != nullptr)
    C_PlayerController::mc_this->f_WaitEat(true, m_idPlayer);
  f_OnOffSpoon(true);
}

void C_Eat::f_Drag(engine::Vec2 _pos) {
  if (!f_GateOpen()) return;
  f_Trans().SetPosition({_pos.x, _pos.y, -2});
}

void C_Eat::f_Up(engine::Vec2 _pos) {
  (void)_pos;
  if (!f_GateOpen()) return;
  C_PlayerController* controller = C_PlayerController::mc_this;
  if (C_Player* owner = f_Ray()) {
    if (m_milk) {
      // The child's m_idPlayer serves as the slot here, while this item's m_idPlayer is a
      // character index; the two must not be swapped.
      m_flight = StartRoutine(IEMilk(owner->m_idPlayer), "IEMilk");
      return;
    }
    if (controller != nullptr) controller->f_AddEat(m_idPlayer, false);
    // Hidden before the tray is told: f_Eat looks for shown dishes, so a last dish still active
    // would keep the glass from coming.
    Object().SetActive(false);
    if (c_eatActiv != nullptr) c_eatActiv->f_Eat(false);
    return;
  }
  if (controller != nullptr) controller->f_WaitEat(false, m_idPlayer);
  m_flight = StartRoutine(IEReturn(), "IEReturn");
}

C_Player* C_Eat::f_Ray() const {
  return f_RayOwner(f_Trans().Position(), m_idPlayer);
}

engine::Routine C_Eat::IEReturn() {
  // Spoon and shadow change only after landing, while the depth set by the drag is given up for
  // the home z from the first step.
  co_await StartRoutine(IEFlyHome(f_Trans(), ac_muveX, ac_muveY, m_startPos, m_startPos.z));
  f_OnOffSpoon(false);
  f_Shadow(true);
}

engine::Routine C_Eat::IEMilk(int _slot) {
  f_OffOnCollider(false);
  engine::Transform& t = f_Trans();
  const engine::Vec3 from = t.Position();
  // Without a kitchen or a milk target the glass shrinks on the spot and the meal still counts.
  engine::Vec3 to = from;
  if (C_GameMananger::mc_this != nullptr) {
    if (auto* kitchen = dynamic_cast<C_MG_Kitchen*>(C_GameMananger::mc_this->c_usedLevel))
      to = kitchen->f_MilkPoint(_slot, from);
  }
  SetTwoKeys(ac_muveX, from.x, to.x);
  SetTwoKeys(ac_muveY, from.y, to.y);
  float time = 0;
  // time gains 3 per second, so the flight lasts about a third of a second and the scale loses
  // about 0.17 in it: size 1 ends near 0.83.
  while (time < 1) {
    time += 3.0f * engine::Time::DeltaTime();
    t.SetPosition({ac_muveX.Evaluate(time), ac_muveY.Evaluate(time), from.z});
    const engine::Vec3 s = t.LocalScale();
    const float shrink = 0.5f * engine::Time::DeltaTime();
    t.SetLocalScale({s.x - shrink, s.y - shrink, 1});
    co_await engine::NextFrame{};
  }
  if (C_PlayerController::mc_this != nullptr)
    C_PlayerController::mc_this->f_AddEat(m_idPlayer, true);
  Object().SetActive(false);
  if (c_eatActiv != nullptr) c_eatActiv->f_Eat(true);
}

}  // namespace game
