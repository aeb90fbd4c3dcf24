#pragma once
// One backpack of the ride home, showing the face of the child that owns it (m_id, a child id).
// It pops up, and while the click gate is open it can be dragged: pressed, its owner cheers;
// dropped on its owner (a ray along +z from the backpack finds the child), the child takes it
// and boards the bus and the backpack is hidden; dropped anywhere else, the owner calms down and
// the backpack glides back to its place with the gate closed, reopening it when it lands (unless
// the level is being left meanwhile).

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

class C_Backpacks : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init(int _idSprite);
  engine::Routine IEActiv();
  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  void f_Ray();
  engine::Routine IEReturn();

  [[nodiscard]] int Id() const { return m_id; }
  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool HasShadow() const;
  [[nodiscard]] bool IsReturning() const { return m_returning; }
  [[nodiscard]] engine::Vec3 StartPos() const { return m_startPos; }

 private:
  [[nodiscard]] engine::GameObject& Bag() const;

  engine::GameObject* mg_shadow = nullptr;
  engine::GameObject* mt_trans = nullptr;
  engine::SpriteRenderer* ms_spriteRender = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;
  engine::AnimationCurve ac_scale = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Vec3 m_startPos{};
  int m_id = 0;
  bool m_returning = false;
};

}  // namespace game
