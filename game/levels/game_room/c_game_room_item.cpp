/*
 * Turns an accepted tap into a toy's show. f_Down checks the click gate, then f_Work shuts the
 * collider, adds progress, informs the player controller and picks by id the sound, the timer, the
 * hiding of the resting picture and the attached show. Ids 0, 3, 4 and 5 are ended by the timer in
 * IEWaitWork; 1 and 2 start none here. f_Init undoes it all for the next round.
 */
#include "game/levels/game_room/c_game_room_item.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_particle.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/game_room/c_items_gr.h"
#include "game/levels/game_room/c_mg_game_room.h"
#include "game/players/c_player_controller.h"

namespace game {

void C_GameRoomItem::Load(const engine::FieldReader& fields) {
  fields.Component("c_items", c_items);
  fields.Object("mg_items", mg_items);
  fields.Component("ma_anim", ma_anim);
  m_idItems = fields.Int("m_idItems", m_idItems);
}

void C_GameRoomItem::f_Trigger(const char* _name) {
  if (ma_anim == nullptr) return;
  // The opposite trigger is cleared first so that the two are not pending together; Play, like
  // Work, clears Stop.
  ma_anim->ResetTrigger(std::string_view(_name) == "Stop" ? "Work" : "Stop");
  ma_anim->SetTrigger(_name);
}

void C_GameRoomItem::f_Init() {
  if (c_items != nullptr) c_items->f_Diactiv();
  if (mg_items != nullptr) {
    mg_items->GetTransform().SetLocalPosition({0, 0, 0});
    mg_items->SetActive(true);
  }
  f_OffOnCollider(true);
  // Also cancels a running IEWaitWork, whose late reset would otherwise cut into a later show.
  StopAllRoutines();
  f_Trigger("Stop");
}

// If this is stopped during the two seconds, the closing Stop is not sent; f_Init sends its own.
engine::Routine C_GameRoomItem::IEWait() {
  f_Trigger("Work");
  co_await engine::WaitSeconds{2.0f};
  f_Trigger("Stop");
}

void C_GameRoomItem::f_Down(engine::Vec2 _pos) {
  (void)_pos;
  if (C_UI::mc_this == nullptr || !C_UI::mc_this->m_clik) return;
  C_SaundController* saund = C_SaundController::mc_this;
  if (saund != nullptr) saund->f_PlayOtherSaundLoop(3, false);
  if (C_Particle::mc_this != nullptr)
    C_Particle::mc_this->f_ActivParticle(GetTransform().Position().XY());
  f_Work();
}

void C_GameRoomItem::f_Work() {
  f_OffOnCollider(false);
  // Ends a hint wiggle running on this toy. Tapped 1.5 s into the wiggle, the toy would otherwise
  // get its Stop half a second into the show.
  StopAllRoutines();
  if (C_Progressbar::mc_this != nullptr)
    C_Progressbar::mc_this->f_AddProgress(GetTransform().Position().XY());
  if (C_PlayerController::mc_this != nullptr)
    C_PlayerController::mc_this->f_WorkPlayRoomItems(m_idItems);
  C_SaundController* saund = C_SaundController::mc_this;
  auto loop = [saund](int _id) {
    if (saund != nullptr) saund->f_PlayOtherSaundLoop(_id, true);
  };
  auto hide = [this] {
    if (mg_items != nullptr) mg_items->SetActive(false);
  };
  switch (m_idItems) {
    // Id 0 does not use c_items: its show is the hidden picture and the 5 s wait.
    case 0:
      loop(8);
      StartRoutine(IEWaitWork(5), "IEWaitWork");
      hide();
      break;
    case 1:
      loop(5);
      f_Trigger("Play");
      if (c_items != nullptr) c_items->f_Activ();
      break;
    case 2:
      loop(6);
      if (c_items != nullptr) c_items->f_Activ();
      break;
    case 3:
      // No loop is started here, because the bubble show plays its own sound in each cycle.
      StartRoutine(IEWaitWork(6), "IEWaitWork");
      hide();
      if (c_items != nullptr) c_items->f_Activ();
      break;
    case 4:
      loop(3);
      hide();
      StartRoutine(IEWaitWork(7), "IEWaitWork");
      if (c_items != nullptr) c_items->f_Activ();
      break;
    case 5:
      loop(4);
      if (c_items != nullptr) c_items->f_Activ();
      // The timer does not wait for the drives: four legs of 1 / m_speed seconds fit into 16 s
      // only while m_speed stays above about 0.25.
      StartRoutine(IEWaitWork(16), "IEWaitWork");
      break;
    default:
      break;
  }
}

engine::Routine C_GameRoomItem::IEWaitWork(float _wait) {
  co_await engine::WaitSeconds{_wait};
  if (C_PlayerController::mc_this != nullptr)
    C_PlayerController::mc_this->f_RestartAnimationItems();
  C_ItemsGR::f_ResetRoom();
  if (C_SaundController::mc_this != nullptr)
    C_SaundController::mc_this->f_PlayOtherSaundLoop(3, false);
}

}  // namespace game
