#pragma once
// One child's pajamas on its bedside stand. While taps are allowed a finger picks them up (the
// owner cheers and can now be found by the drop), carries them a little above the finger, and
// drops them: on the owner they are worn (the owner's pajamas pose, the group count) and hidden;
// anywhere else they fly back to the stand in half a second. Taps are blocked while they move.

#include <memory>

#include "engine/anim/animation_curve.h"
#include "game/core/c_touch.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class C_Pajamas : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  // Back on the stand (local (0, 0, -1) under its place), showing _sprite.
  void f_Init(std::shared_ptr<const engine::Sprite> _sprite);
  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  // Whether the first collider straight behind the pajamas is a child.
  [[nodiscard]] bool f_Ray() const;
  engine::Routine IEMuve(bool _used);

  [[nodiscard]] bool IsFlying() const { return m_flying; }

  int m_idPajamas = 0;

 private:
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::SpriteRenderer* ms_spriteRender = nullptr;
  engine::Transform* mt_trans = nullptr;
  bool m_flying = false;
};

}  // namespace game
