#pragma once
// The parental gate (IViewParentControl). A panel slides up over a dimmed screen with a sum of
// two different addends (the sum 5 to 9) and three number buttons, exactly one of which shows the
// sum, all three different. The right answer pops into the answer slot and the gate slides out
// answering _YES; a wrong one shakes the sum and slides the gate out answering _NO (one try per
// opening, and every opening a new problem); the close button slides it out answering _ESC. While
// the gate animates (sliding in, the pop, the shake, sliding out) every press is ignored, the close
// button's included.
//
// Template fields (besides AView's): mh_trans (the panel), mc_spRenFon, mh_collider,
// mc_spRenFrameBg, mc_butClosed, mh_transScale, mac_scaleHit, mac_hideng, mh_transNumbers,
// mh_textNumber_1, mh_textNumber_2, mh_textNumber_answer, ml_butParentControl, mh_textTitle1,
// mh_textTitle2.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "sdk/views/a_view.h"
#include "sdk/views/i_view_parent_control.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vemu {

class ParentControlButton;

class ViewParentControl final : public AView, public IViewParentControl {
 public:
  static constexpr int kClose = -99;

  void Load(const engine::FieldReader& _fields) override;
  ~ViewParentControl() override;

  void Init() override;
  void OnUpdate() override;
  void Show(DL_OnButtonResponce _onFinish) override;
  void OnClick(AButton& _button) override;
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;

  // Handles an answer (kClose for the close button); ignored while the gate animates.
  void OnAnswer(int _number);
  [[nodiscard]] bool isAnimating() const;
  // The button of the right answer, once the gate rests.
  [[nodiscard]] AButton* autoplayButton() const override;
  [[nodiscard]] int rndAnswer() const { return m_rndAnswer; }
  [[nodiscard]] const std::vector<ParentControlButton*>& buttons() const {
    return ml_butParentControl;
  }
  [[nodiscard]] int addend1() const { return m_addend1; }
  [[nodiscard]] int addend2() const { return m_addend2; }

  // A new problem: the sum, the two addends and the buttons' numbers.
  void InitLocal();

 private:
  void LayOut(float _scale);
  [[nodiscard]] float StartY() const;
  void StartAnimation(engine::Routine _routine, const char* _name);
  engine::Routine IEShow();
  engine::Routine IEHide();
  engine::Routine IEHit();
  engine::Routine IEMiss();
  void SetPanelY(float _y);
  void SetBackdropAlpha(float _alpha);
  void Finish();

  engine::GameObject* mh_trans = nullptr;
  engine::SpriteRenderer* mc_spRenFon = nullptr;
  engine::BoxCollider2D* mh_collider = nullptr;
  engine::SpriteRenderer* mc_spRenFrameBg = nullptr;
  AButton* mc_butClosed = nullptr;
  engine::GameObject* mh_transScale = nullptr;
  engine::AnimationCurve mac_scaleHit;
  engine::AnimationCurve mac_hideng;
  engine::GameObject* mh_transNumbers = nullptr;
  engine::TextMesh* mh_textNumber_1 = nullptr;
  engine::TextMesh* mh_textNumber_2 = nullptr;
  engine::TextMesh* mh_textNumber_answer = nullptr;
  std::vector<ParentControlButton*> ml_butParentControl;
  engine::TextMesh* mh_textTitle1 = nullptr;
  engine::TextMesh* mh_textTitle2 = nullptr;
  engine::RoutineHandle m_animation;
  int m_rndAnswer = 0;
  int m_addend1 = 0;
  int m_addend2 = 0;
  DL_OnButtonResponce mDl_onFinish;
  float m_angle = 0.0f;
  bool m_isMissed = false;
  float m_scale = 1.0f;
  bool m_isInit = false;
};

}  // namespace Vemu
