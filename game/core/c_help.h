#pragma once
// The hint hand: two seconds after a level asks, it taps a spot again and again (f_Help) or
// presses a spot and drags towards a target (f_HelpMuve). Any new press anywhere removes it; a
// request while a hint is shown or waiting is ignored.

#include <memory>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_Help : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Update() override;
  ~C_Help() override;

  void f_Init();
  void f_OffHelp();
  void f_Help(engine::Vec2 _pos);
  void f_HelpMuve(engine::Vec2 _startPos, engine::Vec2 _donePos);

  [[nodiscard]] bool Work() const { return m_work; }
  [[nodiscard]] engine::Vec2 StartPos() const { return m_sartPos; }

  static inline C_Help* mc_this = nullptr;

 private:
  engine::Routine IEWait(bool _clik);
  engine::Routine IEHelpClik();
  engine::Routine IEHelpMuve();
  engine::Routine IEPress(float _from, float _to);
  void f_Pos();
  void f_Picture(int _id);
  void f_Show(bool _show);

  engine::GameObject* mt_trans = nullptr;
  engine::SpriteRenderer* ms_spriteRender = nullptr;
  std::shared_ptr<const engine::Sprite> ms_sprite[2];
  engine::GameObject* mg_particle = nullptr;
  engine::AnimationCurve ac_rotate = engine::AnimationCurve::EaseInOut(0, -10, 1, 12);
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool m_work = false;
  engine::Vec2 m_sartPos{};
};

}  // namespace game
