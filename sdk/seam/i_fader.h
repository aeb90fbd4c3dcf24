#pragma once
// The SDK's full-screen fader as the game and the SDK's screens use it. The fader sets the
// process-wide slot when the SDK's views are built; until then _this() is null.
//
// Each operation calls each callback it is given exactly once, on the main thread, when its
// stage is reached: _onFader50 when the screen is black, _onFader100 when it is clear again.
// Main thread only.

#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IFader {
 public:
  IFader() = default;
  IFader(const IFader&) = delete;
  IFader& operator=(const IFader&) = delete;
  virtual ~IFader() = default;

  // Transparent to black.
  virtual void StartingTo50(OnFader _onFader50) = 0;
  // Black to transparent (about 0.81 s); starts from black even when the fader was clear.
  virtual void StartingFrom50(OnFader _onFader100) = 0;
  // Transparent to black and back.
  virtual void StartingTo100(OnFader _onFader50, OnFader _onFader100) = 0;
  // If black, fades to transparent; otherwise calls _onFader at once.
  virtual void BlackToTransparent(OnFader _onFader) = 0;

  [[nodiscard]] static IFader* _this() { return mi_this; }
  static void Set_this(IFader* _fader) { mi_this = _fader; }

 private:
  static inline IFader* mi_this = nullptr;
};

}  // namespace Vemu
