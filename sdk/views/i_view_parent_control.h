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

  // Whether the gate now guards a link out of the program (a store page, an advertised app); the
  // autoplay closes such a gate instead of answering it, so no test run ever opens a browser.
  // The caller sets it before Show and clears it in its _onFinish.
  static void SetLinkOut(bool _isLinkOut) { m_isLinkOut = _isLinkOut; }
  [[nodiscard]] static bool isLinkOut() { return m_isLinkOut; }

  [[nodiscard]] static IViewParentControl* _this() { return mi_this; }
  static void Set_this(IViewParentControl* _view) { mi_this = _view; }

 private:
  static inline IViewParentControl* mi_this = nullptr;
  static inline bool m_isLinkOut = false;
};

}  // namespace Vemu
