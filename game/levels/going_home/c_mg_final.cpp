#include "game/levels/going_home/c_mg_final.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_help.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/going_home/c_backpacks.h"
#include "game/levels/start/c_bus.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
// Where a drop lands on a child: the middle of its collider.
engine::Vec3 f_Middle(C_Touch& _item) {
  const engine::BoxCollider* box = _item.Collider();
  return _item.GetTransform().TransformPoint(box != nullptr ? box->Center() : engine::Vec3{});
}
}  // namespace

void C_MG_Final::Load(const engine::FieldReader& fields) {
  fields.Component("c_bus", c_bus);
  fields.Components("c_backpacks", c_backpacks);
  fields.Objects("mt_parent", mt_parent);
  if (c_backpacks.size() != 3 || mt_parent.size() != 3) {
    engine::Log::Error("game", "%s: %zu backpacks and %zu seats, not 3 and 3",
                       fields.Context().c_str(), c_backpacks.size(), mt_parent.size());
  }
}

C_Backpacks* C_MG_Final::Backpack(int _slot) const {
  if (_slot < 0 || _slot >= static_cast<int>(c_backpacks.size())) return nullptr;
  return c_backpacks[static_cast<std::size_t>(_slot)];
}

engine::GameObject* C_MG_Final::Seat(int _id) const {
  if (_id < 0 || _id >= static_cast<int>(mt_parent.size())) return nullptr;
  return mt_parent[static_cast<std::size_t>(_id)];
}

void C_MG_Final::f_StartGame() {
  C_Level::f_StartGame();
  C_PlayerController* controller = C_PlayerController::mc_this;
  for (int slot = 0; slot < 3; ++slot) {
    C_Backpacks* backpack = Backpack(slot);
    if (backpack == nullptr) continue;
    backpack->f_Init(
        controller != nullptr ? controller->UsedPlayers()[static_cast<std::size_t>(slot)] : slot);
  }
  if (controller != nullptr) controller->f_SetZPos(-3);
  m_count = 3;
  m_leaving = false;
  m_waitBuss = {};
  if (c_bus != nullptr) c_bus->f_InitFinal();
}

engine::Routine C_MG_Final::IEActiv() {
  if (c_bus != nullptr) co_await c_bus->StartRoutine(c_bus->IEActivFinal(), "IEActivFinal");
  const float pauses[] = {0.1f, 0.1f, 0.5f};
  for (int slot = 0; slot < 3; ++slot) {
    if (C_Backpacks* backpack = Backpack(slot))
      backpack->StartRoutine(backpack->IEActiv(), "IEActiv");
    co_await engine::WaitSeconds{pauses[slot]};
  }
  C_PlayerController* controller = C_PlayerController::mc_this;
  if (controller != nullptr) controller->f_WinLevel();
  const int slot = engine::Random::Range(0, 3);
  C_Backpacks* backpack = Backpack(slot);
  C_Player* owner = controller != nullptr ? controller->PlayerInSlot(slot) : nullptr;
  if (C_Help::mc_this != nullptr && backpack != nullptr && owner != nullptr) {
    C_Help::mc_this->f_HelpMuve(backpack->GetTransform().Position().XY(), f_Middle(*owner).XY());
  }
  C_UI::mc_this->f_ActivButton(5);
  C_UI::mc_this->f_OpenLevelClik();
}

engine::GameObject* C_MG_Final::f_DonePlayer() {
  // Each seat is handed out once; a late arrival changes nothing.
  if (m_count <= 0) return nullptr;
  --m_count;
  if (m_count == 0) m_waitBuss = StartRoutine(WaitBuss(), "WaitBuss");
  return Seat(m_count);
}

engine::Routine C_MG_Final::WaitBuss() {
  m_leaving = true;
  C_UI::mc_this->m_clik = false;
  C_UI::mc_this->f_DiactivButton(5);
  if (c_bus != nullptr) co_await c_bus->StartRoutine(c_bus->IEDiactivFinal(), "IEDiactivFinal");
  // The return below starts this level's closing routine, which must not stop this one.
  m_waitBuss = {};
  if (C_GameMananger::mc_this != nullptr) C_GameMananger::mc_this->f_Return();
}

engine::Routine C_MG_Final::IEDiactiv() {
  // Left by `back`: the bus may drive on behind the fade, but it no longer asks for a change.
  StopRoutine(m_waitBuss);
  m_waitBuss = {};
  C_UI::mc_this->f_DiactivButton(5);
  co_await engine::NextFrame{};
}

void C_MG_Final::f_Diactiv() {
  if (C_SaundController* saund = C_SaundController::mc_this) {
    saund->f_PlayOtherSaundLoop(12, false);
    saund->f_StopPlayers();
  }
  C_Level::f_Diactiv();
}

std::optional<S_AutoplayMove> C_MG_Final::f_AutoplayMove() {
  const C_UI* ui = C_UI::mc_this;
  const C_PlayerController* controller = C_PlayerController::mc_this;
  if (ui == nullptr || controller == nullptr || m_leaving) return std::nullopt;
  std::vector<C_Touch*> ready;
  for (C_Backpacks* backpack : c_backpacks) {
    if (backpack != nullptr && backpack->IsShown() && backpack->IsColliderOn() &&
        !backpack->IsReturning()) {
      ready.push_back(backpack);
    }
  }
  // The autoplay asks every frame while there is nothing to do, so the press of `back` is one of
  // the moves a child makes, never a roll of its own.
  if (ready.empty()) return std::nullopt;
  // Now and then a child heads home early.
  if (C_Button* back = ui->Button(5);
      back != nullptr && back->IsShown() && engine::Random::Range(0, 100) < 3) {
    return S_AutoplayMove::Tap(back);
  }
  auto* backpack = static_cast<C_Backpacks*>(C_Autoplay::f_Pick(ready));
  C_Player* owner = controller->PlayerById(backpack->Id());
  if (owner == nullptr) return std::nullopt;
  if (engine::Random::Range(0, 100) < 15) {
    // A wrong drop: on another child still waiting, or on the pavement.
    std::vector<C_Touch*> others;
    for (int slot = 0; slot < 3; ++slot) {
      C_Player* child = controller->PlayerInSlot(slot);
      if (child != nullptr && child != owner && child->IsColliderOn()) others.push_back(child);
    }
    if (C_Touch* other = C_Autoplay::f_Pick(others))
      return S_AutoplayMove::Drag(backpack, f_Middle(*other));
    return S_AutoplayMove::Drag(backpack, {0.2f, -0.2f, 0});
  }
  return S_AutoplayMove::Drag(backpack, f_Middle(*owner));
}

}  // namespace game
