#include "game/levels/playground/c_mg_playground.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_help.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/playground/c_playgraund_items.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {

void C_MG_Playground::Load(const engine::FieldReader& fields) {
  fields.Components("c_plygraundItems", c_plygraundItems);
}

void C_MG_Playground::f_InitItems() {
  for (C_PlaygraundItems* ride : c_plygraundItems) {
    if (ride != nullptr) ride->f_Init();
  }
}

void C_MG_Playground::f_StartGame() {
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ResetBar();
  C_Level::f_StartGame();
  f_InitItems();
  // NOTE: the car is found by its renderer, not by its place in the list: the list is in the
  // order of the ride kinds, and a fixed place would land on another ride.
  for (C_PlaygraundItems* ride : c_plygraundItems) {
    if (ride != nullptr && ride->HasCar()) {
      ride->f_SetCarSprite(engine::Random::Range(0, std::min(2, ride->CarSprites())));
      break;
    }
  }
}

engine::Routine C_MG_Playground::IEActiv() {
  C_UI::mc_this->f_ActivButton(5);
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ActivBar(20);
  C_UI::mc_this->f_OpenLevelClik();
  C_PlayerController* controller = C_PlayerController::mc_this;
  if (controller != nullptr && C_Help::mc_this != nullptr && !c_plygraundItems.empty()) {
    const engine::Vec2 from = controller->f_GetRandomPlayer();
    const int i = engine::Random::Range(0, static_cast<int>(c_plygraundItems.size()));
    if (const C_PlaygraundItems* ride = c_plygraundItems[static_cast<std::size_t>(i)]) {
      C_Help::mc_this->f_HelpMuve(from, ride->GetTransform().Position().XY());
    }
  }
  if (controller != nullptr) {
    for (int slot = 0; slot < 3; ++slot) controller->f_GetPlayerPlaygraund(slot);
  }
  co_await engine::NextFrame{};
}

void C_MG_Playground::f_ActivItems(bool _activ, int _idPlayer) {
  if (_activ || C_PlayerController::mc_this == nullptr) return;
  C_PlayerController::mc_this->f_GetPlayerPlaygraund(_idPlayer);
}

engine::Routine C_MG_Playground::IEDiactiv() {
  C_UI::mc_this->f_DiactivButton(5);
  if (C_Progressbar::mc_this != nullptr && C_Progressbar::mc_this->f_DiactivBar()) {
    C_UI::mc_this->f_DiactivButton(6);
    if (C_PlayerController* controller = C_PlayerController::mc_this) {
      co_await controller->StartRoutine(controller->IEWinLevel(), "IEWinLevel");
    }
  }
}

void C_MG_Playground::f_Diactiv() {
  f_InitItems();
  if (C_SaundController* saund = C_SaundController::mc_this) saund->f_StopPlayers();
  C_Level::f_Diactiv();
}

std::optional<S_AutoplayMove> C_MG_Playground::f_AutoplayMove() {
  std::vector<C_Touch*> children;
  if (const C_PlayerController* controller = C_PlayerController::mc_this) {
    for (int slot = 0; slot < 3; ++slot) {
      C_Player* child = controller->PlayerInSlot(slot);
      if (child != nullptr && child->IsVisible() && !child->IsWalking() && child->IsColliderOn())
        children.push_back(child);
    }
  }
  std::vector<C_Touch*> rides;
  std::vector<C_Touch*> busy;
  for (C_PlaygraundItems* ride : c_plygraundItems) {
    if (ride == nullptr || !ride->IsColliderOn()) continue;
    rides.push_back(ride);
    if (ride->UsedPlayer() != nullptr) busy.push_back(ride);
  }
  if (children.empty() || rides.empty()) return std::nullopt;  // every child rides or walks
  // Out of 200 moves: one press of `back` (which ends the day), about 20 taps on a ride and 20
  // drops beside the rides; the rest are drops on a ride.
  const int roll = engine::Random::Range(0, 200);
  if (roll == 0 && C_UI::mc_this != nullptr) {
    if (C_Button* back = C_UI::mc_this->Button(5); back != nullptr && back->IsShown())
      return S_AutoplayMove::Tap(back);
  }
  // Now and then a tap on a ride: a busy one gives its rider back, an empty one wiggles.
  if (roll < 20)
    return S_AutoplayMove::Tap(C_Autoplay::f_Pick(roll < 10 && !busy.empty() ? busy : rides));
  C_Touch* child = C_Autoplay::f_Pick(children);
  if (roll < 40) {
    // Now and then a drop beside the rides: a little way off the child's place, where the
    // child's release finds no ride.
    const engine::Vec3 p = child->GetTransform().Position();
    for (const engine::Vec3 off :
         {engine::Vec3{0.5f, 0.3f, 0}, engine::Vec3{-0.5f, 0.3f, 0}, engine::Vec3{0, 0.45f, 0}}) {
      const engine::Vec3 at{p.x + off.x, p.y + off.y, 0};
      if (!engine::Physics::Raycast({at.x, at.y + 0.1f, 0}, {0, 0, 1}, 40.0f)) {
        return S_AutoplayMove::Drag(child, at);
      }
    }
  }
  C_Touch* ride = C_Autoplay::f_Pick(rides);
  const engine::BoxCollider* box = ride->Collider();
  const engine::Vec3 to =
      ride->GetTransform().TransformPoint(box != nullptr ? box->Center() : engine::Vec3{});
  return S_AutoplayMove::Drag(child, to);
}

}  // namespace game
