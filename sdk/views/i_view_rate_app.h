#pragma once
// The rate-the-app panel: a title in the player's language and five stars. Choosing a star
// answers once: _YES for a rating at or above the least worth taking to the store (the store page
// is then opened), _NO below it; closing the panel answers _ESC. The answer is also reported to
// the servers as the rate-app result. The full-screen touch blockers stay up while it shows.
// Main thread only.

#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IViewRateApp {
 public:
  IViewRateApp() = default;
  IViewRateApp(const IViewRateApp&) = delete;
  IViewRateApp& operator=(const IViewRateApp&) = delete;
  virtual ~IViewRateApp() = default;

  virtual void Show(DL_OnButtonResponce _onButtonResponce) = 0;

  [[nodiscard]] static IViewRateApp* _this() { return mi_this; }
  static void Set_this(IViewRateApp* _view) { mi_this = _view; }

 private:
  static inline IViewRateApp* mi_this = nullptr;
};

}  // namespace Vemu
