#pragma once
// A butterfly drifting about the garden: each flight is a straight line at constant speed to a
// random point (x -2.5..2.5, y -0.4..0.8) over 10 to 20 s, growing or shrinking to a random size
// (0.4..1), and turned the way it flies. It is decoration: a touch on it does nothing, and a child
// let go over it is not taken (it walks back).

#include "engine/anim/animation_curve.h"
#include "game/core/c_touch.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class C_Butterfly : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Update() override;

  void f_Init();
  void f_ChangeMuve();

  [[nodiscard]] float Speed() const { return m_speed; }
  [[nodiscard]] float Time() const { return m_time; }

 private:
  [[nodiscard]] engine::Transform& f_Trans() const;

  engine::GameObject* mt_trans = nullptr;
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve ac_scale = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float m_speed = 0.05f;
  float m_time = 1;
};

}  // namespace game
