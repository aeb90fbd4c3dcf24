#pragma once
// The quit confirmation: "quit" answers _YES, "later" answers _LAITER; the answer comes exactly
// once, after the panel and its half-dark backdrop have gone. Main thread only.

#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IViewAppQuitTry {
 public:
  IViewAppQuitTry() = default;
  IViewAppQuitTry(const IViewAppQuitTry&) = delete;
  IViewAppQuitTry& operator=(const IViewAppQuitTry&) = delete;
  virtual ~IViewAppQuitTry() = default;

  virtual void Show(DL_OnButtonResponce _onButtonResponce) = 0;

  [[nodiscard]] static IViewAppQuitTry* _this() { return mi_this; }
  static void Set_this(IViewAppQuitTry* _view) { mi_this = _view; }

 private:
  static inline IViewAppQuitTry* mi_this = nullptr;
};

}  // namespace Vemu
