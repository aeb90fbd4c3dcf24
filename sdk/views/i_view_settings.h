#pragma once
// The SDK's settings screen behind the parental gate. Show calls _onBeforeShowing with true
// first; if the gate is passed the screen fades in, and when it is closed it fades out, calls
// _onBeforeShowing with false and, after the fade-in, _onFinish. If the gate is not passed,
// _onBeforeShowing(false) and _onFinish follow at once. Each callback is called exactly once.
// SetPause hides the screen while another screen (languages, legal texts) is up over it.
// Main thread only.

#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IViewSettings {
 public:
  IViewSettings() = default;
  IViewSettings(const IViewSettings&) = delete;
  IViewSettings& operator=(const IViewSettings&) = delete;
  virtual ~IViewSettings() = default;

  virtual void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  virtual void SetPause(bool _isPause) = 0;

  [[nodiscard]] static IViewSettings* _this() { return mi_this; }
  static void Set_this(IViewSettings* _view) { mi_this = _view; }

 private:
  static inline IViewSettings* mi_this = nullptr;
};

}  // namespace Vemu
