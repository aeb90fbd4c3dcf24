#pragma once
// What the SDK centre asks of the SDK's screens, in one place: building them (with the fader and
// the localisation), the full-screen touch blockers, and the dialogs. Start-up sets the slot with
// the adapter over the view framework (VemuScreens); a test may set another.
//
// Every callback is called exactly once, on the main thread. Main thread only.

#include "sdk/seam/dl_on_done.h"
#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IVemuScreens {
 public:
  IVemuScreens() = default;
  IVemuScreens(const IVemuScreens&) = delete;
  IVemuScreens& operator=(const IVemuScreens&) = delete;
  virtual ~IVemuScreens() = default;

  // Builds the views root and every screen, the fader (IFader::_this()) and the localisation;
  // calls _onReady once they are all in place.
  virtual void Create(DL_OnDone _onReady) = 0;
  virtual void ChangeOrientation(int _screenOrientation) = 0;
  // The active language identifier.
  [[nodiscard]] virtual int GetLanguage() const = 0;

  // The full-screen touch blockers, with or without the dark backdrop. While they are up the
  // pointer is captured (engine::InputCapture): nothing of the game hears a tap.
  virtual void BlockersShow(bool _isBackdrop) = 0;
  virtual void BlockersHide() = 0;

  // The parental gate and then the settings screen: _onBeforeShowing(true) first, (false) once
  // the settings have gone or the gate was not passed, _onFinish last.
  virtual void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  // The parental gate alone; _YES when it was passed.
  virtual void ShowParentGate(DL_OnButtonResponce _onButtonResponce) = 0;
  virtual void ShowRateApp(DL_OnButtonResponce _onButtonResponce) = 0;
  // The quit confirmation; _YES when the player chose to quit.
  virtual void ShowQuit(DL_OnButtonResponce _onButtonResponce) = 0;

  [[nodiscard]] static IVemuScreens* _this() { return mi_this; }
  static void Set_this(IVemuScreens* _views) { mi_this = _views; }

 private:
  static inline IVemuScreens* mi_this = nullptr;
};

}  // namespace Vemu
