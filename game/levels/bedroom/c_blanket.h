#pragma once
// One child's blanket. It waits below the room (`pos`[0]) untouchable until the stands have gone;
// then it slides to its waiting place (`pos`[1]) and only there can be picked up. Dropped on its
// owner it flies onto the bed (`pos`[2]) and stays there, untouchable (the owner cheers, the group
// count); dropped anywhere else it flies back to its waiting place. Taps are blocked while it
// moves. At wake-up f_DiactivBlanket slides it down out of the room.

#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/core/c_touch.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class C_Blanket : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  // At its start place showing _sprite, its collider off until it reaches its waiting place.
  void f_Init(std::shared_ptr<const engine::Sprite> _sprite);
  void f_ActivBlanket();
  void f_DiactivBlanket();
  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  // Whether the first collider straight behind the blanket's upper part is a child.
  [[nodiscard]] bool f_Ray() const;
  // Aims the flight curves from the current local (x, y) to _target.
  void f_ChangePos(engine::Vec2 _target);
  engine::Routine IEMuve(bool _used);
  engine::Routine IEDiactiv();

  // Place _i of `pos` (0 start, 1 waiting, 2 on the bed); (0, 0, 0) outside the table.
  [[nodiscard]] engine::Vec3 Pos(int _i) const;
  [[nodiscard]] bool IsMoving() const { return m_moving; }

  int m_idBlanket = 0;

 private:
  engine::SpriteRenderer* ms_spriteRender = nullptr;
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  std::vector<engine::Vec3> pos;
  engine::Transform* mt_trans = nullptr;
  bool m_moving = false;
};

}  // namespace game
