/*
 * Steps the kitchen through its phases with one counter: f_ChangeCountApron takes it down to 0,
 * which starts the trays, and f_ChangeCountEat takes it up from there to 9, which starts the
 * closing timer. f_StartGame must run before each visit, as it resets the counter, the leaving
 * flag, the aprons and the trays. Aprons, trays and worn pictures are stored by slot, while
 * ownership goes by character index, so several methods translate between the two. m_leaving and
 * m_wait keep the timer and a pressed button from both changing the level.
 */
#include "game/levels/kitchen/c_mg_kitchen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_help.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/kitchen/c_apron.h"
#include "game/levels/kitchen/c_eat.h"
#include "game/levels/kitchen/c_eat_activ.h"
#include "game/levels/kitchen/kitchen_moves.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {

void C_MG_Kitchen::Load(const engine::FieldReader& fields) {
  fields.Components("c_apron", c_apron);
  fields.Components("c_eatActiv", c_eatActiv);
  fields.Objects("mt_milk", mt_milk);
  // A list that is not two numbers long leaves the default offset in place.
  const std::vector<float> offset = fields.Floats("m_feedOffset");
  if (offset.size() == 2) m_feedOffset = {offset[0], offset[1]};
  fields.Objects("mg_worn", mg_worn);
  m_wornPos = f_ReadPoint(fields, "m_wornPos", m_wornPos);
  m_wornScale = fields.Float("m_wornScale", m_wornScale);
  // Wrong counts are only logged, so the methods below test the size before they index these
  // lists.
  if (c_apron.size() != 3 || c_eatActiv.size() != 3 || mt_milk.size() != 3) {
    engine::Log::Error("game", "%s: %zu aprons, %zu trays, %zu milk targets; 3 of each wanted",
                       fields.Context().c_str(), c_apron.size(), c_eatActiv.size(), mt_milk.size());
  }
}

bool C_MG_Kitchen::IsWaiting() const {
  return m_wait.IsValid() && IsRoutineRunning(m_wait);
}

// Also covers a change the manager already reports while m_leaving, which is set only in
// IEDiactiv, is still false.
bool C_MG_Kitchen::f_Leaving() const {
  const C_GameMananger* manager = C_GameMananger::mc_this;
  return m_leaving || (manager != nullptr && manager->IsChanging());
}

void C_MG_Kitchen::f_StartGame() {
  f_TakeOffAprons();
  m_count = 3;
  m_leaving = false;
  m_wait = {};
  const C_PlayerController* controller = C_PlayerController::mc_this;
  for (std::size_t i = 0; i < 3; ++i) {
    // Apron and tray i get the character index of the child in slot i; without a controller the
    // slot number stands in for it.
    const int id = controller != nullptr ? controller->UsedPlayers()[i] : static_cast<int>(i);
    if (i < c_apron.size() && c_apron[i] != nullptr) c_apron[i]->f_Init(id);
    if (i < c_eatActiv.size() && c_eatActiv[i] != nullptr) c_eatActiv[i]->f_Init(id);
  }
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ResetBar();
  C_Level::f_StartGame();
}

// The click gate is opened by the last line, after the aprons have been started and the hint has
// been given.
engine::Routine C_MG_Kitchen::IEActiv() {
  co_await engine::WaitSeconds{0.5f};
  C_SaundController* saund = C_SaundController::mc_this;
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0) co_await engine::WaitSeconds{0.2f};
    if (saund != nullptr) saund->f_PlayOtherSaund(1);
    if (i < c_apron.size() && c_apron[i] != nullptr) c_apron[i]->f_Activ();
  }
  C_UI::mc_this->f_ActivButton(5);
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ActivBar(19);
  co_await engine::WaitSeconds{0.5f};
  const int s = engine::Random::Range(0, 3);
  const auto slot = static_cast<std::size_t>(s);
  if (C_Help::mc_this != nullptr && slot < c_apron.size() && c_apron[slot] != nullptr) {
    C_Help::mc_this->f_HelpMuve(c_apron[slot]->GetTransform().Position().XY(), f_FeedPoint(s).XY());
  }
  C_UI::mc_this->f_OpenLevelClik();
}

// A child at (1, -1) with an offset of (0, 0.5) gives (1, -0.5, -2); without a controller the
// offset alone is used.
engine::Vec3 C_MG_Kitchen::f_FeedPoint(int _slot) const {
  const C_PlayerController* controller = C_PlayerController::mc_this;
  const engine::Vec2 p =
      controller != nullptr ? controller->f_GetPlayerVector(_slot) : engine::Vec2{};
  return {p.x + m_feedOffset.x, p.y + m_feedOffset.y, -2};
}

engine::Vec3 C_MG_Kitchen::f_MilkPoint(int _slot, engine::Vec3 _fallback) const {
  if (_slot < 0 || _slot >= static_cast<int>(mt_milk.size()) ||
      mt_milk[static_cast<std::size_t>(_slot)] == nullptr) {
    engine::Log::Warning("game", "C_MG_Kitchen: no milk target for slot %d", _slot);
    return _fallback;
  }
  return mt_milk[static_cast<std::size_t>(_slot)]->GetTransform().Position();
}

// _id is a character index, so the slot is searched for among the playing children and the picture
// of that same slot is used. If no child matches, or it has no Body/Torso, nothing is put on and
// nothing is logged.
void C_MG_Kitchen::f_WearApron(int _id, const std::shared_ptr<const engine::Sprite>& _sprite) {
  const C_PlayerController* controller = C_PlayerController::mc_this;
  if (controller == nullptr) return;
  for (int slot = 0; slot < 3 && slot < static_cast<int>(mg_worn.size()); ++slot) {
    engine::GameObject* worn = mg_worn[static_cast<std::size_t>(slot)];
    const C_Player* player = controller->PlayerInSlot(slot);
    if (worn == nullptr || player == nullptr || player->m_usedPlayer != _id) continue;
    engine::Transform* torso = player->GetTransform().Find("Body/Torso");
    if (torso == nullptr) return;
    if (auto* picture = worn->GetComponent<engine::SpriteRenderer>(); picture != nullptr && _sprite)
      picture->SetSprite(_sprite);
    // Under the torso the picture moves with the child, and the position and scale below are
    // measured in the torso's space.
    worn->GetTransform().SetParent(torso, false);
    worn->GetTransform().SetLocalPosition(m_wornPos);
    worn->GetTransform().SetLocalScale({m_wornScale, m_wornScale, 1});
    worn->SetActive(true);
    return;
  }
}

bool C_MG_Kitchen::IsWorn(int _slot) const {
  if (_slot < 0 || _slot >= static_cast<int>(mg_worn.size())) return false;
  const engine::GameObject* worn = mg_worn[static_cast<std::size_t>(_slot)];
  // Being active is not enough: a picture still hanging under the level's own transform is on no
  // child.
  return worn != nullptr && worn->IsActiveSelf() &&
         worn->GetTransform().Parent() != &GetTransform();
}

void C_MG_Kitchen::f_TakeOffAprons() {
  // A worn apron is part of a child until taken back: no child leaves the kitchen wearing one.
  for (engine::GameObject* worn : mg_worn) {
    if (worn == nullptr) continue;
    worn->SetActive(false);
    worn->GetTransform().SetParent(&GetTransform(), false);
  }
}

void C_MG_Kitchen::f_ChangeCountApron() {
  // Decides by the old value: the calls see 3, 2 and 1, and the one that sees 1, the third, goes
  // on.
  const int before = m_count--;
  if (before != 1) return;
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_AddProgress({0, 0});
  C_UI::mc_this->m_clik = false;
  // One tray must get the flag, because C_EatActiv::IEActiv reopens the gate closed above only for
  // the tray that has it.
  const int helped = engine::Random::Range(0, 3);
  for (std::size_t i = 0; i < c_eatActiv.size(); ++i) {
    if (c_eatActiv[i] != nullptr) c_eatActiv[i]->f_Activ(static_cast<int>(i) == helped);
  }
}

void C_MG_Kitchen::f_ChangeCountEat() {
  // Counts up from the 0 the aprons left, so no meal may be counted before all three aprons are
  // on. Three children with two dishes and a glass each make nine meals, and the ninth call sees
  // 8.
  const int before = m_count++;
  // A meal that ends after `next` or `back` was pressed must not change the level a second time.
  if (before != 8 || f_Leaving()) return;
  // The handle is kept so that IEDiactiv can stop the timer when the level is left sooner.
  m_wait = StartRoutine(IEWait(), "IEWait");
}

engine::Routine C_MG_Kitchen::IEWait() {
  co_await engine::WaitSeconds{5.0f};
  // Nothing may be picked up in the moments before the fade covers the kitchen.
  C_UI::mc_this->m_clik = false;
  if (C_GameMananger::mc_this != nullptr) C_GameMananger::mc_this->f_ChangeLevel();
}

engine::Routine C_MG_Kitchen::IEDiactiv() {
  // Set before the wait on the win routine below, so that a meal ending meanwhile starts no new
  // timer.
  m_leaving = true;
  StopRoutine(m_wait);
  C_UI::mc_this->f_DiactivButton(5);
  // An existing bar is put away in either case, but the win routine is run and waited for only
  // when f_DiactivBar answers true.
  if (C_Progressbar::mc_this != nullptr && C_Progressbar::mc_this->f_DiactivBar()) {
    C_UI::mc_this->f_DiactivButton(6);
    if (C_PlayerController* controller = C_PlayerController::mc_this) {
      co_await controller->StartRoutine(controller->IEWinLevel(), "IEWinLevel");
    }
  }
}

void C_MG_Kitchen::f_Diactiv() {
  // The worn pictures hang under the children's torsos, so they are taken back before the base
  // class closes the level.
  f_TakeOffAprons();
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_StopPlayers();
  C_Level::f_Diactiv();
}

std::optional<S_AutoplayMove> C_MG_Kitchen::f_AutoplayDrop(C_Touch* _item, int _owner) const {
  const C_PlayerController* controller = C_PlayerController::mc_this;
  if (controller == nullptr) return std::nullopt;
  // _owner is a character index while f_FeedPoint wants a slot; an owner who is not playing gives
  // no move.
  int slot = -1;
  for (int s = 0; s < 3; ++s) {
    if (controller->UsedPlayers()[static_cast<std::size_t>(s)] == _owner) slot = s;
  }
  if (slot < 0) return std::nullopt;
  // Now and then a child drops on the wrong one, or between two children.
  const int miss = engine::Random::Range(0, 10);
  // The shift wraps round the three slots: from slot 2, a shift of 1 gives 3 % 3 = 0.
  if (miss == 0) slot = (slot + engine::Random::Range(1, 3)) % 3;
  engine::Vec3 to = f_FeedPoint(slot);
  // Slot 2 misses to the left and the others to the right: a feed point at x 1.0 becomes 0.4 for
  // slot 2 and 1.6 otherwise.
  if (miss == 1) to.x += slot == 2 ? -0.6f : 0.6f;
  return S_AutoplayMove::Drag(_item, to);
}

// Collects the items that could be dragged now, picks one of them and leaves the choice of the
// target to f_AutoplayDrop.
std::optional<S_AutoplayMove> C_MG_Kitchen::f_AutoplayMove() {
  const C_PlayerController* controller = C_PlayerController::mc_this;
  if (controller == nullptr) return std::nullopt;
  std::vector<C_Touch*> ready;
  for (C_Apron* apron : c_apron) {
    if (apron != nullptr && apron->IsShown() && apron->IsColliderOn() && !apron->IsReturning())
      ready.push_back(apron);
  }
  // f_RayOwner finds a child by its collider, so the tray of a child whose collider is off is
  // passed over. A character in no slot counts as not hungry.
  auto hungry = [controller](int _id) {
    for (int s = 0; s < 3; ++s) {
      C_Player* player = controller->PlayerInSlot(s);
      if (player != nullptr && player->m_usedPlayer == _id) return player->IsColliderOn();
    }
    return false;
  };
  for (C_EatActiv* tray : c_eatActiv) {
    if (tray == nullptr || !hungry(tray->IdPlayer())) continue;
    for (int which = 0; which < 2; ++which) {
      C_Eat* dish = tray->Dish(which);
      // A dish counts as shown from size 0 on, so the scale test keeps out one that is still
      // growing.
      if (dish != nullptr && dish->IsShown() && !dish->IsFlying() &&
          dish->GetTransform().LocalScale().x >= 0.99f)
        ready.push_back(dish);
    }
    C_Eat* milk = tray->Milk();
    // No scale test is needed here: IEActivMilk turns the glass's collider on only after it has
    // grown.
    if (milk != nullptr && milk->IsShown() && milk->IsColliderOn()) ready.push_back(milk);
  }
  C_Touch* item = C_Autoplay::f_Pick(ready);
  if (item == nullptr) return std::nullopt;
  // Asked every frame while the children eat: the die is cast only when a move is due.
  if (engine::Random::Range(0, 100) == 0) {
    if (C_Button* back = C_UI::mc_this->Button(5); back != nullptr && back->IsShown())
      return S_AutoplayMove::Tap(back);
  }
  if (auto* apron = dynamic_cast<C_Apron*>(item)) return f_AutoplayDrop(apron, apron->Id());
  // The list holds only aprons, dishes and glasses, so an item that is no C_Apron is a C_Eat and
  // the static_cast holds.
  return f_AutoplayDrop(item, static_cast<C_Eat*>(item)->IdPlayer());
}

}  // namespace game
