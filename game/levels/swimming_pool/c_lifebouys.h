#pragma once
// A swim ring of the swimming pool, one per slot, in its owner's colours (m_id, a character
// index). It pops up over the deck; a ring without a collider then flies onto its child by itself
// and is shown as worn (mg_circlesPlayer[m_id]), while the one with a collider (slot 0's) waits
// for the child to drag it onto that child under a dragging hint. Dropped on the child it was
// meant for, it is worn and the race begins; dropped anywhere else (on another child too), it
// flies home with taps blocked meanwhile.

#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/vec.h"
#include "game/core/c_touch.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_Lifebouys : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  // For the character _id: no worn ring shown, at home with scale 0, collider off, its sprite.
  void f_Init(int _id);
  engine::Routine IEActiv();

  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  // What the ring was dropped on: a ray from the ring along +z, at most 40 units.
  void f_Ray();

  [[nodiscard]] int Id() const { return m_id; }
  [[nodiscard]] bool IsReturning() const { return IsRoutineRunning(m_return); }
  [[nodiscard]] bool IsWorn() const;
  [[nodiscard]] engine::Vec3 StartPos() const { return mv_startPos; }

 private:
  engine::Routine IEReturn();
  engine::Routine IEFly(engine::Vec3 _to, float _speed);
  [[nodiscard]] engine::Transform& f_Trans() const;
  void f_Wear();

  engine::GameObject* mt_trans = nullptr;
  engine::SpriteRenderer* ms_spriteRender = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;
  std::vector<engine::GameObject*> mg_circlesPlayer;
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_scale = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Vec3 mv_startPos{};
  engine::Vec3 mv_donePos{};
  int m_id = 0;
  engine::RoutineHandle m_return;
};

}  // namespace game
