/*
 * Runs one child's meal as two routines: the tray and then its dishes grow in, and once the last
 * dish is gone the tray shrinks and the glass grows. f_Init must come first, since it sets the
 * owner by which Dish picks from the list and clears the once-only milk flag. After that f_Activ
 * starts the first routine and f_Eat the second.
 */
#include "game/levels/kitchen/c_eat_activ.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_help.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/kitchen/c_eat.h"

namespace game {

void C_EatActiv::Load(const engine::FieldReader& fields) {
  fields.Components("c_eat", c_eat);
  fields.Component("c_eatMilk", c_eatMilk);
  fields.Object("mt_trans", mt_trans);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
  m_helpRaise = fields.Float("m_helpRaise", m_helpRaise);
  if (c_eat.size() != 12) {
    engine::Log::Error("game", "%s: c_eat has %zu dishes, not 12", fields.Context().c_str(),
                       c_eat.size());
  }
}

engine::Transform& C_EatActiv::f_Trans() const {
  return mt_trans != nullptr ? mt_trans->GetTransform() : GetTransform();
}

float C_EatActiv::TrayScale() const {
  return f_Trans().LocalScale().x;
}

// With m_idPlayer 2, _which 0 gives index 2 and any other value gives 8; an index outside the list
// answers null.
C_Eat* C_EatActiv::Dish(int _which) const {
  const int i = m_idPlayer + (_which == 0 ? 0 : 6);
  if (i < 0 || i >= static_cast<int>(c_eat.size())) return nullptr;
  return c_eat[static_cast<std::size_t>(i)];
}

void C_EatActiv::f_Init(int _id) {
  // A routine left from an earlier visit would go on scaling the tray that is hidden here.
  StopAllRoutines();
  m_idPlayer = _id;
  m_milkCalled = false;
  f_Trans().SetLocalScale({0, 0, 1});
  if (c_eatMilk != nullptr) c_eatMilk->f_Init(_id, false);
  for (std::size_t i = 0; i < c_eat.size(); ++i) {
    const int k = static_cast<int>(i);
    if (c_eat[i] != nullptr) c_eat[i]->f_Init(_id, k == _id || k == _id + 6);
  }
}

void C_EatActiv::f_Activ(bool _help) {
  StartRoutine(IEActiv(_help), "IEActiv");
}

engine::Routine C_EatActiv::IEActiv(bool _activHelp) {
  float t = 0;
  while (t < 1) {
    // Two units of t a second make half a second of growth; the last pass evaluates the curve at 1
    // or just beyond.
    t += 2.0f * engine::Time::DeltaTime();
    const float s = ac_scale.Evaluate(t);
    f_Trans().SetLocalScale({s, s, 1});
    co_await engine::NextFrame{};
  }
  C_SaundController* saund = C_SaundController::mc_this;
  if (saund != nullptr) saund->f_PlayOtherSaund(14);
  t = 0;
  while (t < 1) {
    t += 2.0f * engine::Time::DeltaTime();
    const float s = ac_scale.Evaluate(t);
    for (int which = 0; which < 2; ++which) {
      if (C_Eat* dish = Dish(which)) dish->f_ActivEat(s);
    }
    co_await engine::NextFrame{};
  }
  if (_activHelp) {
    if (C_Eat* dish = Dish(0); dish != nullptr && C_Help::mc_this != nullptr) {
      const engine::Vec2 tray = f_Trans().Position().XY();
      C_Help::mc_this->f_HelpMuve(dish->GetTransform().Position().XY(),
                                  {tray.x, tray.y + m_helpRaise});
    }
    // Only the tray started with the hint opens the gate, after its dishes have finished growing.
    if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
  }
  if (saund != nullptr) saund->f_PlayOtherSaund(14);
}

void C_EatActiv::f_Eat(bool _milk) {
  // The glass stays hidden while the tray shrinks, so IsShown alone would let a second call in
  // that half second start the routine again; m_milkCalled closes that gap.
  if (_milk || m_milkCalled || (c_eatMilk != nullptr && c_eatMilk->IsShown())) return;
  // The dish just eaten must already be hidden when it reports, or it would count itself as left.
  for (const C_Eat* dish : c_eat) {
    if (dish != nullptr && dish->IsShown()) return;
  }
  m_milkCalled = true;
  StartRoutine(IEActivMilk(), "IEActivMilk");
}

engine::Routine C_EatActiv::IEActivMilk() {
  float s = 1;
  while (s > 0) {
    s -= 2.0f * engine::Time::DeltaTime();
    f_Trans().SetLocalScale({s, s, 1});
    co_await engine::NextFrame{};
  }
  // The last step can carry s below zero, as 0.02 - 0.04 = -0.02 does, so the exact zero is
  // written here.
  f_Trans().SetLocalScale({0, 0, 1});
  if (c_eatMilk == nullptr) co_return;
  c_eatMilk->Object().SetActive(true);
  float t = 0;
  while (t < 1) {
    t += 2.0f * engine::Time::DeltaTime();
    c_eatMilk->f_ActivEat(ac_scale.Evaluate(t));
    co_await engine::NextFrame{};
  }
  c_eatMilk->f_OffOnCollider(true);
}

}  // namespace game
