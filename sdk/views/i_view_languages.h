#pragma once
// The language screen: one button per offered language. Show fades to black, calls _onPause
// (the caller hides itself), shows the list and fades in; closing fades out, re-texts every SDK
// screen if the language changed, calls _onFinish and fades in. Main thread only.

#include "sdk/seam/dl_on_done.h"

namespace Vemu {

class IViewLanguages {
 public:
  IViewLanguages() = default;
  IViewLanguages(const IViewLanguages&) = delete;
  IViewLanguages& operator=(const IViewLanguages&) = delete;
  virtual ~IViewLanguages() = default;

  virtual void Show(DL_OnDone _onPause, DL_OnDone _onFinish) = 0;

  [[nodiscard]] static IViewLanguages* _this() { return mi_this; }
  static void Set_this(IViewLanguages* _view) { mi_this = _view; }

 private:
  static inline IViewLanguages* mi_this = nullptr;
};

}  // namespace Vemu
