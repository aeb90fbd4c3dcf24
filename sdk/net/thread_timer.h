#pragma once
// The SDK's clock: counts the seconds the app is actually in use (not while paused), reports the
// play time to the session server every period (the reports carry 13, 26, ... at the default
// period: whole multiples of the period as it changes, each the total so far), counts down the
// banner's show time and ends it when it runs out, and gives the other services the Unix time.
//
// It is a routine on the SDK centre's routine host, not a thread: each frame adds its duration to
// the fraction gathered so far and counts one second once that passes 1 s; at most one second is
// counted per frame, so a long frame is made up over the following frames.
// Main thread only.

#include <cstdint>

#include "engine/routine/routine.h"
#include "sdk/net/i_thread_timer.h"

namespace engine {
class Component;
}

namespace Vemu {

class ThreadTimer final : public IThreadTimer {
 public:
  static constexpr int kSessionPeriodDefault = 13;

  // Makes the single timer if there is none (not yet counting).
  static void Create();
  [[nodiscard]] static IThreadTimer* _this();
  [[nodiscard]] static ThreadTimer* Instance() { return mi_this; }
  // Forgets the timer and stops its routine (tests). Call while its host still exists.
  static void Destroy();

  // Unix time in UTC: whole seconds (32-bit, saturated) and milliseconds.
  [[nodiscard]] static int GetUnixTimeStampSeconds();
  [[nodiscard]] static std::int64_t GetUnixTimeStampMiliSeconds();

  // Starts counting on `_routineHost` (the SDK centre); a second call does nothing.
  void Init(engine::Component& _routineHost);
  // While paused neither the play time nor the banner's show time advances.
  void OnAppPause(bool _isPause) { m_isAppPause = _isPause; }
  // Stops counting and every routine of the routine host (requests and downloads end with them).
  void Stop();

  // IThreadTimer.
  void SetSessionPeriod(int _sessionPeriod) override { m_sessionSendPeriod = _sessionPeriod; }
  void SetBannerREF(IAdUnitLoader* _adUnitLoader) override { mc_adUnitLoader = _adUnitLoader; }
  void BannerFinishTimer() override;
  int GetActiveTimeInSecond(int _addTime) override;

  // The counting of one frame of `_deltaTime` seconds (what the routine does every frame).
  void OnFrame(float _deltaTime);

  [[nodiscard]] int _sessionTime() const { return m_sessionTime; }
  [[nodiscard]] int _sessionSendPeriod() const { return m_sessionSendPeriod; }
  [[nodiscard]] bool _isRun() const { return m_isRun; }

 private:
  ThreadTimer() = default;
  engine::Routine IECounting();
  void OnSecond();

  static ThreadTimer* mi_this;

  float m_timeSecOne = 0.0f;
  int m_activeTimeSecond = 0;
  int m_sessionTime = 0;
  int m_sessionSendPeriod = kSessionPeriodDefault;
  IAdUnitLoader* mc_adUnitLoader = nullptr;
  bool m_isRun = true;
  bool m_isAppPause = false;
  engine::Component* m_routineHost = nullptr;
  engine::RoutineHandle m_routine;
};

}  // namespace Vemu
