#pragma once
// The preloader: the one scene object of scene 0. When it starts it asks for the SDK (IsVemu);
// once the SDK is ready it fades the screen to black through the SDK fader and loads scene 1, the
// game scene, which fades it in again.
//
// IsVemu is the SDK's entry, also for the game scene when it is opened first: it calls `_onDone`
// exactly once, at once when the SDK is ready, otherwise when start-up reports ready (a call made
// while start-up runs waits for that report, in order with the others). Install() makes the entry
// answer IVemuPreloader::IsVemu; the program calls it once before the first scene loads.
//
// Main thread only.

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "sdk/seam/dl_on_done.h"
#include "sdk/seam/i_vemu_preloader.h"

namespace Vemu {

class VemuPreloader final : public engine::Component {
 public:
  static constexpr int kNextScene = 1;

  // Puts the entry in IVemuPreloader's slot (calls kept there so far are answered now).
  static void Install();
  static void Uninstall();

  static void IsVemu(DL_OnDone _onDone);
  static void CreateVemu(DL_OnDone _onDone);
  // Waits `_secondWating` seconds on the main thread, then clears the pending retry and tries
  // again.
  [[nodiscard]] static engine::Routine TaskReCreateVemu(int _secondWating, DL_OnDone _onDone);
  // Fades to black, then loads the game scene.
  static void LoadNextScena();
  // Whether a retry is waiting.
  [[nodiscard]] static bool IsRetryPending() { return m_taskReCreateVemu; }

  void Start() override;

 private:
  class Entry final : public IVemuPreloader {
   public:
    void OnIsVemu(DL_OnDone _onDone) override { VemuPreloader::IsVemu(std::move(_onDone)); }
  };

  static inline Entry m_entry;
  static inline bool m_taskReCreateVemu = false;
};

}  // namespace Vemu
