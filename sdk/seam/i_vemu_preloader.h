#pragma once
// The SDK's one static entry, the first thing the game calls: IsVemu calls _onDone exactly once,
// at once if the SDK is ready, otherwise when its start-up has finished; after it, IFader,
// IRodoZor, IVemuCenter and IVemuCenterExtra are set.
//
// SDK start-up implements the interface and sets the slot. A call made before any implementation
// is set is kept and handed over, in order, when one is set, so the game scene may open first.
// Main thread only.

#include <vector>

#include "sdk/seam/dl_on_done.h"

namespace Vemu {

class IVemuPreloader {
 public:
  IVemuPreloader() = default;
  IVemuPreloader(const IVemuPreloader&) = delete;
  IVemuPreloader& operator=(const IVemuPreloader&) = delete;
  virtual ~IVemuPreloader() = default;

  // The implementation's answer to IsVemu: the same contract.
  virtual void OnIsVemu(DL_OnDone _onDone) = 0;

  static void IsVemu(DL_OnDone _onDone);

  [[nodiscard]] static IVemuPreloader* _this() { return mi_this; }
  // Sets the slot and hands it every call kept so far; null clears the slot.
  static void Set_this(IVemuPreloader* _preloader);

 private:
  static inline IVemuPreloader* mi_this = nullptr;
  static inline std::vector<DL_OnDone> ml_waiting;
};

}  // namespace Vemu
