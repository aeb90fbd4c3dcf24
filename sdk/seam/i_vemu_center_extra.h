#pragma once
// The SDK centre's dialogs that answer with a button: the quit confirmation. SDK start-up sets the
// process-wide slot together with IVemuCenter's; until then _this() is null.
//
// AppQuitTry shows the confirmation and calls _onButtonResponce exactly once with the answer;
// _YES means the player chose to quit.
// Main thread only.

#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IVemuCenterExtra {
 public:
  IVemuCenterExtra() = default;
  IVemuCenterExtra(const IVemuCenterExtra&) = delete;
  IVemuCenterExtra& operator=(const IVemuCenterExtra&) = delete;
  virtual ~IVemuCenterExtra() = default;

  virtual void AppQuitTry(DL_OnButtonResponce _onButtonResponce) = 0;

  [[nodiscard]] static IVemuCenterExtra* _this() { return mi_this; }
  static void Set_this(IVemuCenterExtra* _center) { mi_this = _center; }

 private:
  static inline IVemuCenterExtra* mi_this = nullptr;
};

}  // namespace Vemu
