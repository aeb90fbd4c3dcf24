#pragma once
// One child's tray in the kitchen: twelve dishes, two per character (dish k and k + 6 belong to
// character k), of which the owner's two are shown, and a milk glass. The tray pops up, then its
// two dishes; once both are eaten the tray shrinks away and the glass grows in its place, once.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class C_Eat;

class C_EatActiv : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;

  // For the child with character index _id: tray hidden, its two dishes shown at size 0, glass
  // hidden.
  void f_Init(int _id);
  // Pops the tray and its dishes up; the one with _help points the hint hand and opens the gate.
  void f_Activ(bool _help);
  // A dish (or, with _milk, the glass) was eaten: with no dish left, the glass comes, once.
  void f_Eat(bool _milk);

  [[nodiscard]] int IdPlayer() const { return m_idPlayer; }
  [[nodiscard]] const std::vector<C_Eat*>& Dishes() const { return c_eat; }
  [[nodiscard]] C_Eat* Milk() const { return c_eatMilk; }
  // The owner's two dishes (k and k + 6), null where the scene lacks one.
  [[nodiscard]] C_Eat* Dish(int _which) const;
  [[nodiscard]] float TrayScale() const;

 private:
  engine::Routine IEActiv(bool _activHelp);
  engine::Routine IEActivMilk();
  [[nodiscard]] engine::Transform& f_Trans() const;

  std::vector<C_Eat*> c_eat;
  C_Eat* c_eatMilk = nullptr;
  engine::GameObject* mt_trans = nullptr;
  engine::AnimationCurve ac_scale = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // How far above the tray the drag hint ends: on the owner, clear of the tray's dishes.
  float m_helpRaise = 0.2f;
  int m_idPlayer = 0;
  // The glass was called for this visit: it comes once, whoever calls again.
  bool m_milkCalled = false;
};

}  // namespace game
