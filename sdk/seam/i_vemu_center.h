#pragma once
// The SDK centre as the game sees it: the player's music and sound switches, the settings screen
// and quitting. SDK start-up sets the process-wide slot; until then _this() is null.
//
// ShowSetting calls _onBeforeShowing with true first, with false once the settings screen has gone
// (or the parental gate was not passed), and _onFinish once, last. AppQuit reports the play time,
// tells the native side and closes the program.
// Main thread only.

#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IVemuCenter {
 public:
  IVemuCenter() = default;
  IVemuCenter(const IVemuCenter&) = delete;
  IVemuCenter& operator=(const IVemuCenter&) = delete;
  virtual ~IVemuCenter() = default;

  // The player's switches in the SDK's settings; true is on.
  [[nodiscard]] virtual bool GetMusic() const = 0;
  [[nodiscard]] virtual bool GetSound() const = 0;

  virtual void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  virtual void AppQuit() = 0;

  [[nodiscard]] static IVemuCenter* _this() { return mi_this; }
  static void Set_this(IVemuCenter* _center) { mi_this = _center; }

 private:
  static inline IVemuCenter* mi_this = nullptr;
};

}  // namespace Vemu
