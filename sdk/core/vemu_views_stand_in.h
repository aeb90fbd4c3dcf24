#pragma once
// Stands in for the SDK's screens until the view framework registers itself (IVemuViews): it
// keeps every promise the game relies on without drawing. Its fader times its fades (0.4 s to
// black, 0.81 s back) and calls back at each stage; the touch blockers capture the pointer; the
// dialogs answer at once: the settings as if the parental gate was not passed, the parental gate
// and the rate screen with _ESC, the quit confirmation with _YES (a quit button then quits).
//
// A component on the SDK centre's object; its routines run there. Main thread only.

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "sdk/core/i_fader.h"
#include "sdk/base/i_vemu_views.h"

namespace Vemu {

class VemuViewsStandIn final : public engine::Component, public IVemuViews, public IFader {
 public:
  static constexpr float kToBlackSeconds = 0.4f;
  static constexpr float kToClearSeconds = 0.81f;

  ~VemuViewsStandIn() override;

  // IVemuViews.
  void Create(DL_OnDone _onReady) override;
  void ChangeOrientation(int _screenOrientation) override { (void)_screenOrientation; }
  [[nodiscard]] int GetLanguage() const override;
  void BlockersShow(bool _isBackdrop) override;
  void BlockersHide() override;
  void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void ShowParentGate(DL_OnButtonResponce _onButtonResponce) override;
  void ShowRateApp(DL_OnButtonResponce _onButtonResponce) override;
  void ShowQuit(DL_OnButtonResponce _onButtonResponce) override;

  // IFader.
  void StartingTo50(OnFader _onFader50) override;
  void StartingFrom50(OnFader _onFader100) override;
  void StartingTo100(OnFader _onFader50, OnFader _onFader100) override;
  void BlackToTransparent(OnFader _onFader) override;

  // 0 clear .. 1 black.
  [[nodiscard]] float _alpha() const { return m_alpha; }

 private:
  engine::Routine IEFade(float _to, float _seconds, OnFader _onDone);
  void Fade(float _to, float _seconds, OnFader _onDone);

  float m_alpha = 0.0f;
  int m_blockers = 0;
  engine::RoutineHandle m_fade;
};

}  // namespace Vemu
