/*
 * Gives the toys' shows their shared movement and endings. A show calls f_ChangePos to write a leg
 * into the two curves, then awaits IEMuve, which plays them and calls f_OnLegFrame after each
 * move. The curves are shared by all legs, so a new leg is set only once the previous one has
 * finished.
 */
#include "game/levels/game_room/c_items_gr.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_saund_controller.h"
#include "game/core/curve_keys.h"
#include "game/levels/game_room/c_mg_game_room.h"
#include "game/players/c_player_controller.h"

namespace game {

void C_ItemsGR::Load(const engine::FieldReader& fields) {
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  m_speed = fields.Float("m_speed", m_speed);
  // With zero or less, t in IEMuve would never reach 1 and the leg would not end; 0.5 makes a leg
  // last two seconds.
  if (m_speed <= 0) m_speed = 0.5f;
}

void C_ItemsGR::f_ChangePos(engine::Vec2 _pos, engine::Vec2 _newPos) {
  // Flat tangents at both keys: every leg eases in and out.
  ac_muveX = engine::AnimationCurve({{0, _pos.x, 0, 0}, {1, _newPos.x, 0, 0}});
  ac_muveY = engine::AnimationCurve({{0, _pos.y, 0, 0}, {1, _newPos.y, 0, 0}});
}

engine::Routine C_ItemsGR::IEActiv() {
  co_await engine::NextFrame{};
}

void C_ItemsGR::f_Diactiv() {
  // Stopped first, so that a running leg cannot move the toy off its rest place again.
  StopAllRoutines();
  GetTransform().SetLocalPosition({0, 0, 0});
  GetTransform().SetLocalScale({1, 1, 1});
}

engine::Vec2 C_ItemsGR::f_Here() const {
  return GetTransform().LocalPosition().XY();
}

engine::Routine C_ItemsGR::IEMuve(float _z) {
  float t = 0;
  while (t < 1) {
    // t grows before it is used, so the last step may pass 1: 0.98 plus 0.05 evaluates the curves
    // at 1.03.
    t += m_speed * engine::Time::DeltaTime();
    GetTransform().SetLocalPosition({ac_muveX.Evaluate(t), ac_muveY.Evaluate(t), _z});
    f_OnLegFrame(t);
    co_await engine::NextFrame{};
  }
}

void C_ItemsGR::f_ResetRoom() {
  if (C_GameMananger::mc_this == nullptr) return;
  // The cast yields null when another level is in use, and the reset is then skipped.
  if (auto* room = dynamic_cast<C_MG_GameRoom*>(C_GameMananger::mc_this->c_usedLevel))
    room->f_InitItems();
}

void C_ItemsGR::f_Silence() {
  if (C_SaundController::mc_this != nullptr)
    C_SaundController::mc_this->f_PlayOtherSaundLoop(3, false);
}

void C_ItemsGR::f_Cheer() {
  if (C_PlayerController::mc_this != nullptr)
    C_PlayerController::mc_this->f_RestartAnimationItems();
}

}  // namespace game
