#pragma once
// The legal screen: one document (_PRIVACY_POLICY or _TERMS_OF_USE) as scrolling text, with a
// link to the same document on the developer's site. Show and closing pass through a fade to
// black, as the language screen's do. Main thread only.

#include "sdk/seam/dl_on_done.h"
#include "sdk/views/e_button.h"

namespace Vemu {

class IViewLegal {
 public:
  IViewLegal() = default;
  IViewLegal(const IViewLegal&) = delete;
  IViewLegal& operator=(const IViewLegal&) = delete;
  virtual ~IViewLegal() = default;

  virtual void Show(EButton::E _eButton, DL_OnDone _onPause, DL_OnDone _onFinish) = 0;

  [[nodiscard]] static IViewLegal* _this() { return mi_this; }
  static void Set_this(IViewLegal* _view) { mi_this = _view; }

 private:
  static inline IViewLegal* mi_this = nullptr;
};

}  // namespace Vemu
