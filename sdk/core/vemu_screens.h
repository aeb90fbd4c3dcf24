#pragma once
// The SDK centre's way to the SDK's screens (IVemuScreens) over the view framework: it builds the
// views root from "Vemu/vemuViews" and reaches each screen through its slot. The touch blockers
// of the full-screen container capture the pointer (engine::InputCapture) while they are up.
//
// A screen that is missing (its slot empty) still answers its caller once, at once: the settings
// as if the parental gate was not passed, the other dialogs with _ESC.
//
// One per process, made by start-up. Main thread only.

#include "sdk/base/i_vemu_screens.h"

namespace Vemu {

class VemuScreens final : public IVemuScreens {
 public:
  // Sets the slot with the one adapter (once).
  static IVemuScreens& Install();

  void Create(DL_OnDone _onReady) override;
  void ChangeOrientation(int _screenOrientation) override;
  [[nodiscard]] int GetLanguage() const override;
  void BlockersShow(bool _isBackdrop) override;
  void BlockersHide() override;
  void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void ShowParentGate(DL_OnButtonResponce _onButtonResponce) override;
  void ShowRateApp(DL_OnButtonResponce _onButtonResponce) override;
  void ShowQuit(DL_OnButtonResponce _onButtonResponce) override;
};

}  // namespace Vemu
