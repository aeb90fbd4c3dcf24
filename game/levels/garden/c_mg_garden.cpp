/*
 * Runs one visit to a garden where children are dragged onto jobs, and plays it by itself when
 * autoplay asks for a move. f_StartGame sets butterflies, jobs and bar to their first state;
 * IEActiv then shows the bar, gives a single drag hint and opens the click gate. The jobs do their
 * work on their own, so this class mostly resets them and reads UsedPlayer to see which are busy.
 * f_AutoplayMove builds a drag from those lists and now and then swaps it for a mistake from
 * f_WrongMove.
 */
#include "game/levels/garden/c_mg_garden.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_help.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/garden/c_butterfly.h"
#include "game/levels/garden/c_garden_items.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {

namespace {
constexpr int kWaterLoop = 11;

// World position of the middle of the item's collider, which may lie away from the object's
// origin; without a box the origin itself is used.
engine::Vec3 CentreOf(C_Touch& _item) {
  const engine::BoxCollider* box = _item.Collider();
  return _item.GetTransform().TransformPoint(box != nullptr ? box->Center() : engine::Vec3{});
}
}  // namespace

void C_MG_Garden::Load(const engine::FieldReader& fields) {
  fields.Components("c_butterflie", c_butterflie);
  fields.Components("c_gardenItems", c_gardenItems);
  fields.Objects("mt_lawn", mt_lawn);
}

void C_MG_Garden::f_InitItems() {
  for (C_GardenItems* item : c_gardenItems) {
    if (item != nullptr) item->f_Init();
  }
}

void C_MG_Garden::f_StartGame() {
  C_Level::f_StartGame();
  for (C_Butterfly* butterfly : c_butterflie) {
    if (butterfly != nullptr) butterfly->f_Init();
  }
  f_InitItems();
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ResetBar();
}

engine::Routine C_MG_Garden::IEActiv() {
  C_UI::mc_this->f_ActivButton(5);
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ActivBar(20);
  const C_PlayerController* controller = C_PlayerController::mc_this;
  // The hint needs a controller, the help hand and at least one job, since the random index below
  // has no valid value for an empty list. The level opens without a hint otherwise.
  if (controller != nullptr && C_Help::mc_this != nullptr && !c_gardenItems.empty()) {
    const engine::Vec2 from = controller->f_GetRandomPlayer();
    const int at = engine::Random::Range(0, static_cast<int>(c_gardenItems.size()));
    if (C_GardenItems* job = c_gardenItems[static_cast<std::size_t>(at)]) {
      C_Help::mc_this->f_HelpMuve(from, job->GetTransform().Position().XY());
    }
  }
  C_UI::mc_this->f_OpenLevelClik();
  co_await engine::NextFrame{};
}

engine::Routine C_MG_Garden::IEDiactiv() {
  C_UI::mc_this->f_DiactivButton(5);
  // The call both puts the bar away and reports whether it was full; the win routine runs only in
  // that case, and leaving waits for it.
  if (C_Progressbar::mc_this != nullptr && C_Progressbar::mc_this->f_DiactivBar()) {
    C_UI::mc_this->f_DiactivButton(6);
    if (C_PlayerController* controller = C_PlayerController::mc_this) {
      co_await controller->StartRoutine(controller->IEWinLevel(), "IEWinLevel");
    }
  }
}

void C_MG_Garden::f_Diactiv() {
  f_InitItems();
  if (C_SaundController* saund = C_SaundController::mc_this) {
    saund->f_PlayOtherSaundLoop(kWaterLoop, false);
    saund->f_StopPlayers();
  }
  C_Level::f_Diactiv();
}

// Range(0, 2) yields 0 or 1, so a butterfly and a patch of lawn are equally likely. With none of
// the chosen kind the result is empty, and the caller falls back to a proper move.
std::optional<S_AutoplayMove> C_MG_Garden::f_WrongMove(C_Touch* _child) {
  switch (engine::Random::Range(0, 2)) {
    case 0: {
      // A copy is filtered, so null entries are dropped without changing the level's own list.
      std::vector<C_Touch*> butterflies(c_butterflie.begin(), c_butterflie.end());
      std::erase(butterflies, nullptr);
      if (C_Touch* butterfly = C_Autoplay::f_Pick(butterflies)) {
        return S_AutoplayMove::Drag(_child, butterfly->GetTransform().Position());
      }
      break;
    }
    case 1: {
      std::vector<engine::GameObject*> lawn = mt_lawn;
      std::erase(lawn, nullptr);
      if (!lawn.empty()) {
        const int at = engine::Random::Range(0, static_cast<int>(lawn.size()));
        return S_AutoplayMove::Drag(_child,
                                    lawn[static_cast<std::size_t>(at)]->GetTransform().Position());
      }
      break;
    }
    default:
      break;
  }
  return std::nullopt;
}

std::optional<S_AutoplayMove> C_MG_Garden::f_AutoplayMove() {
  const C_PlayerController* controller = C_PlayerController::mc_this;
  if (controller == nullptr) return std::nullopt;
  std::vector<C_Touch*> children;
  for (int slot = 0; slot < 3; ++slot) {
    C_Player* child = controller->PlayerInSlot(slot);
    // A child at work is hidden and one walking home is not ready, so neither can be picked up.
    if (child != nullptr && child->Object().IsActiveInHierarchy() && !child->IsWalking())
      children.push_back(child);
  }
  std::vector<C_Touch*> idle;
  std::vector<C_Touch*> working;
  for (C_GardenItems* job : c_gardenItems) {
    if (job == nullptr) continue;
    (job->UsedPlayer() != nullptr ? working : idle).push_back(job);
  }
  // With every job taken, the busy ones become targets; a drop there restarts the work with the
  // new child.
  if (idle.empty()) idle = working;
  C_Touch* child = C_Autoplay::f_Pick(children);
  if (child == nullptr) {
    // Every child is at work: take one out of its job (the finger now holds it) and over to
    // another.
    child = C_Autoplay::f_Pick(working);
  }
  C_Touch* job = C_Autoplay::f_Pick(idle);
  if (child == nullptr || job == nullptr) return std::nullopt;
  // Now and then a child lets go in the wrong place, and very rarely presses `back` (about one
  // visit in eight: a visit takes some twenty moves).
  const int chance = engine::Random::Range(0, 160);
  // One draw from 0 to 159 decides both kinds of slip. Only 0 presses the button, a chance of 1 in
  // 160, and if the button is not shown the 0 goes on to the wrong-move test.
  if (chance == 0 && C_UI::mc_this != nullptr) {
    C_Button* back = C_UI::mc_this->Button(5);
    if (back != nullptr && back->IsShown()) return S_AutoplayMove::Tap(back);
  }
  // Values below 16 give a wrong move, about one move in ten.
  if (chance < 16) {
    if (auto wrong = f_WrongMove(child)) return wrong;
  }
  return S_AutoplayMove::Drag(child, CentreOf(*job));
}

}  // namespace game
