#pragma once
// The bus: drives in from the right to the kindergarten, lets the children off and drives away to
// the left, its wheels turning, its body bobbing, smoke while it drives. The ride home's drives
// (IEActivFinal, IEDiactivFinal) share the same drive frame.
//
// Where the bus waits before a drive in and where a drive out ends lie out of sight on every
// screen: the scene's x, or farther out on a view wider than it, and a waiting bus moves out
// with the view's edge when the window is resized.

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class C_Bus : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init();
  engine::Routine IEActiv();
  engine::Routine IEWait();
  void f_InitFinal();
  engine::Routine IEActivFinal();
  engine::Routine IEDiactivFinal();
  void Update() override;

  // `_x` out of sight: the same x, or farther out along its side when the view reaches it.
  [[nodiscard]] static float f_OutOfView(float _x);

 private:
  engine::Routine IEDrive(float _target);
  void f_Smoke(bool _on);
  void f_Saund(bool _on);

  engine::ParticleSystem* mp_particle = nullptr;
  engine::GameObject* mt_trans = nullptr;
  engine::GameObject* mt_leftWheel = nullptr;
  engine::GameObject* mt_rightWheel = nullptr;
  engine::GameObject* mt_bus = nullptr;
  engine::GameObject* mt_shadow = nullptr;
  engine::GameObject* mg_door = nullptr;
  engine::AnimationCurve ac_scaleShadow = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::AnimationCurve ac_muveBusUpDown = engine::AnimationCurve::Linear(0, 0, 1, 0);
  engine::AnimationCurve ac_muveBus = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float m_speed = 0.4f;
  float m_parkedX = 0;  // the x the bus waits at out of sight, 0 while it drives or is shown
};

}  // namespace game
