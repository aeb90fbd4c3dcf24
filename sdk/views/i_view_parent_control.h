#pragma once
// The parental gate: a small sum and three number buttons; only the right answer lets the caller
// go on. Show slides the gate in with a new problem; _onFinish is called exactly once, with _YES
// when the problem was solved and _ESC when the gate was closed first. A wrong answer never
// closes it. The gate brings its own dimming backdrop; a caller that must keep taps from the game
// brings up the full-screen touch blockers around it. Main thread only.

#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IViewParentControl {
 public:
  IViewParentControl() = default;
  IViewParentControl(const IViewParentControl&) = delete;
  IViewParentControl& operator=(const IViewParentControl&) = delete;
  virtual ~IViewParentControl() = default;

  virtual void Show(DL_OnButtonResponce _onFinish) = 0;

  [[nodiscard]] static IViewParentControl* _this() { return mi_this; }
  static void Set_this(IViewParentControl* _view) { mi_this = _view; }

 private:
  static inline IViewParentControl* mi_this = nullptr;
};

}  // namespace Vemu
