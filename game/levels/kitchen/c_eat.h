#pragma once
// A dish or a milk glass on one child's tray. Held, it lifts its spoon and the owner opens its
// mouth; let go over the owner, a dish is eaten at once and the glass flies to the child's mouth
// (collider off, so a flying glass cannot be caught); anywhere else it flies home in a third of
// a second with the click gate closed, and the owner stops waiting. The glass's collider is on
// only while it stands grown in on the table.

#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/core/c_touch.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_EatActiv;
class C_Player;

class C_Eat : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  // Belongs to the child with character index _id; home, hidden size, spoon down, shown or not.
  void f_Init(int _id, bool _activ);
  void f_ActivEat(float _scale);
  void f_OnOffSpoon(bool _activ);
  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  // The owner when the item lies over it now, else null.
  [[nodiscard]] C_Player* f_Ray() const;

  [[nodiscard]] int IdPlayer() const { return m_idPlayer; }
  [[nodiscard]] bool IsMilk() const { return m_milk; }
  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool IsFlying() const;
  [[nodiscard]] bool IsSpoonOn() const { return m_spoon; }
  [[nodiscard]] bool IsShadowShown() const;
  [[nodiscard]] engine::Vec3 StartPos() const { return m_startPos; }

 private:
  engine::Routine IEReturn();
  engine::Routine IEMilk(int _slot);
  [[nodiscard]] engine::Transform& f_Trans() const;
  void f_Shadow(bool _activ);

  C_EatActiv* c_eatActiv = nullptr;
  engine::GameObject* mt_trans = nullptr;
  engine::GameObject* mg_shadow = nullptr;
  engine::SpriteRenderer* ms_spriteRender = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;
  engine::Vec3 m_startPos{};
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  int m_idPlayer = 0;
  bool m_milk = false;
  bool m_spoon = false;
  engine::RoutineHandle m_flight;
};

}  // namespace game
