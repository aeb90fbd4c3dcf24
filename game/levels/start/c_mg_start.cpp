/*
 * Runs the start screen in two stages: the buttons slide in, then play sends the bus on its way.
 * f_ActivGame starts a short routine that hides play and hands over to the bus, whose own routine
 * carries the rest of the visit. Both the leaving routine and f_Diactiv clear the buttons, the
 * first with animation and the second at once.
 */
#include "game/levels/start/c_mg_start.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/start/c_bus.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "sdk/seam/i_rodo_zor.h"

namespace game {

void C_MG_Start::Load(const engine::FieldReader& fields) {
  fields.Object("mg_door", mg_door);
  fields.Component("c_bus", c_bus);
}

bool C_MG_Start::IsDoorOpen() const {
  return mg_door != nullptr && mg_door->IsActiveSelf();
}

void C_MG_Start::f_StartGame() {
  C_Level::f_StartGame();
  if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_ChoisePlayers();
  f_OpenDoor(false);
  if (c_bus != nullptr) c_bus->f_Init();
}

engine::Routine C_MG_Start::IEActiv() {
  C_UI* ui = C_UI::mc_this;
  // The tenth of a second after each button staggers them, and taps open only after the fifth,
  // about half a second in.
  for (int id = 0; id <= 4; ++id) {
    ui->f_ActivButton(id);
    co_await engine::WaitSeconds{0.1f};
  }
  ui->f_OpenLevelClik();
  // The maker's other games, in the start screen's free corner.
  if (Vemu::IRodoZor* ads = Vemu::IRodoZor::_this()) ads->GameTopShow(nullptr, nullptr);
}

void C_MG_Start::f_OpenDoor(bool _activ) {
  if (mg_door != nullptr) mg_door->SetActive(_activ);
}

void C_MG_Start::f_ActivGame() {
  StartRoutine(IEActivGame(), "IEActivGame");
}

engine::Routine C_MG_Start::IEActivGame() {
  C_UI::mc_this->f_DiactivButton(4);
  co_await engine::WaitSeconds{1.0f};
  // Started on the bus and not awaited, so the bus owns the ride and its f_Init can stop it.
  if (c_bus != nullptr) c_bus->StartRoutine(c_bus->IEActiv(), "IEActiv");
}

engine::Routine C_MG_Start::IEDiactiv() {
  C_UI* ui = C_UI::mc_this;
  for (int id = 0; id <= 2; ++id) {
    ui->f_DiactivButton(id);
    co_await engine::WaitSeconds{0.1f};
  }
  // Sound and play leave together without a pause; the last wait gives the buttons a second to go.
  ui->f_DiactivButton(3);
  ui->f_DiactivButton(4);
  co_await engine::WaitSeconds{1.0f};
}

void C_MG_Start::f_Diactiv() {
  if (C_SaundController* saund = C_SaundController::mc_this) {
    // The loops share one channel, so this also ends the engine sound when the level is left
    // during a drive.
    saund->f_PlayOtherSaundLoop(0, false);
    saund->f_StopPlayers();
  }
  // On the levels that corner holds the `next` button.
  if (Vemu::IRodoZor* ads = Vemu::IRodoZor::_this()) ads->GameTopHide();
  // The start buttons belong to the start screen only.
  for (int id = 0; id <= 4; ++id) C_UI::mc_this->f_HideButton(id);
  C_Level::f_Diactiv();
}

std::optional<S_AutoplayMove> C_MG_Start::f_AutoplayMove() {
  if (const C_UI* ui = C_UI::mc_this) {
    // Play comes first while it is shown; once it is gone, the moves turn to the children who can
    // be tapped.
    if (C_Button* play = ui->Button(4); play != nullptr && play->IsShown()) {
      return S_AutoplayMove::Tap(play);
    }
  }
  std::vector<C_Touch*> children;
  if (const C_PlayerController* controller = C_PlayerController::mc_this) {
    for (int slot = 0; slot < 3; ++slot) {
      C_Player* child = controller->PlayerInSlot(slot);
      if (child != nullptr && child->IsVisible() && child->IsColliderOn())
        children.push_back(child);
    }
  }
  // A null pick means there is no child to tap yet, for example while the bus is driving in.
  if (C_Touch* child = C_Autoplay::f_Pick(children)) return S_AutoplayMove::Tap(child);
  return std::nullopt;
}

}  // namespace game
