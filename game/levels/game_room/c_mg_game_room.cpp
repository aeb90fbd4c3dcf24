/*
 * Runs one visit to a room of tappable toys. IEActiv brings up the bar, opens the click gate and
 * starts the hint loop; f_WorkItems ends that loop and resets the toys other than the one at work.
 * IEDiactiv puts the bar away and, if it was full, waits for the win routine. These steps share
 * m_hintLoop, which f_WaitItems fills and both f_WorkItems and IEDiactiv use to stop the hints.
 */
#include "game/levels/game_room/c_mg_game_room.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_help.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/game_room/c_game_room_item.h"
#include "game/players/c_player_controller.h"

namespace game {

void C_MG_GameRoom::Load(const engine::FieldReader& fields) {
  fields.Components("c_gameRoomItems", c_gameRoomItems);
}

// IEDiactiv stops the loop but leaves the handle set, so a valid handle is not enough and the
// routine itself is checked too.
bool C_MG_GameRoom::IsHintLoopRunning() const {
  return m_hintLoop.IsValid() && IsRoutineRunning(m_hintLoop);
}

void C_MG_GameRoom::f_StartGame() {
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ResetBar();
  C_Level::f_StartGame();
  // f_WorkItems picks toys by id, not by position, so the two are compared here. A toy at index 2
  // with id 4 is logged but stays in play.
  for (std::size_t i = 0; i < c_gameRoomItems.size(); ++i) {
    if (c_gameRoomItems[i] != nullptr && c_gameRoomItems[i]->m_idItems != static_cast<int>(i)) {
      engine::Log::Error("game", "C_MG_GameRoom: toy %zu has id %d", i,
                         c_gameRoomItems[i]->m_idItems);
    }
  }
  f_InitItems();
}

engine::Routine C_MG_GameRoom::IEActiv() {
  C_UI::mc_this->f_ActivButton(5);
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ActivBar(20);
  C_UI::mc_this->f_OpenLevelClik();
  f_WaitItems();
  co_await engine::NextFrame{};
}

void C_MG_GameRoom::f_InitItems() {
  for (C_GameRoomItem* item : c_gameRoomItems) {
    if (item != nullptr) item->f_Init();
  }
}

void C_MG_GameRoom::f_WorkItems(int _idItems) {
  StopRoutine(m_hintLoop);
  m_hintLoop = {};
  for (C_GameRoomItem* item : c_gameRoomItems) {
    if (item != nullptr && item->m_idItems != _idItems) item->f_Init();
  }
}

void C_MG_GameRoom::f_WaitItems() {
  m_hintLoop = StartRoutine(IEWaitItems(), "IEWaitItems");
}

engine::Routine C_MG_GameRoom::IEWaitItems() {
  for (;;) {
    if (c_gameRoomItems.empty()) co_return;
    // The upper bound is exclusive: six toys give 0 to 5. The empty list has to be ruled out
    // first.
    const int i = engine::Random::Range(0, static_cast<int>(c_gameRoomItems.size()));
    C_GameRoomItem* item = c_gameRoomItems[static_cast<std::size_t>(i)];
    if (item == nullptr) co_return;
    if (C_Help::mc_this != nullptr) C_Help::mc_this->f_Help(item->GetTransform().Position().XY());
    // The toy's own wiggle paces the loop, as nothing else in it waits.
    co_await item->StartRoutine(item->IEWait(), "IEWait");
  }
}

engine::Routine C_MG_GameRoom::IEDiactiv() {
  StopRoutine(m_hintLoop);
  C_UI::mc_this->f_DiactivButton(5);
  if (C_Progressbar::mc_this != nullptr && C_Progressbar::mc_this->f_DiactivBar()) {
    C_UI::mc_this->f_DiactivButton(6);
    if (C_PlayerController* controller = C_PlayerController::mc_this) {
      co_await controller->StartRoutine(controller->IEWinLevel(), "IEWinLevel");
    }
  }
}

void C_MG_GameRoom::f_Diactiv() {
  f_InitItems();
  if (C_SaundController* saund = C_SaundController::mc_this) {
    saund->f_PlayOtherSaundLoop(3, false);
    saund->f_StopPlayers();
  }
  C_Level::f_Diactiv();
}

std::optional<S_AutoplayMove> C_MG_GameRoom::f_AutoplayMove() {
  std::vector<C_Touch*> toys;
  for (C_GameRoomItem* toy : c_gameRoomItems) {
    // A tapped toy has its collider off, so it is passed over until it is reset.
    if (toy != nullptr && toy->IsColliderOn()) toys.push_back(toy);
  }
  if (C_Touch* toy = C_Autoplay::f_Pick(toys)) return S_AutoplayMove::Tap(toy);
  return std::nullopt;
}

}  // namespace game
