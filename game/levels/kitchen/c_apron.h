#pragma once
// One apron of the kitchen, in the colour of the child that owns it. It pops up above the table
// (collider on only once it has grown in), follows the finger in front of the table, and when let
// go over its owner it is put on (the player controller's f_AddApron, and the kitchen dresses the
// child in its picture); anywhere else it flies home in a third of a second with the gate closed.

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

class C_Player;

class C_Apron : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  // Dressed for the child with character index _id (0..5): sprite, home, hidden size, collider off.
  void f_Init(int _id);
  void f_Activ();
  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;
  // The owner when the apron lies over it now, else null.
  [[nodiscard]] C_Player* f_Ray() const;

  [[nodiscard]] int Id() const { return m_id; }
  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool IsReturning() const;
  [[nodiscard]] engine::Vec3 StartPos() const { return m_startPos; }

 private:
  engine::Routine IEActiv();
  engine::Routine IEReturn();
  [[nodiscard]] engine::Transform& f_Trans() const;

  engine::SpriteRenderer* ms_spriteRender = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;
  engine::GameObject* mt_trans = nullptr;
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_scale = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Vec3 m_startPos{};
  int m_id = 0;
  engine::RoutineHandle m_return;
};

}  // namespace game
