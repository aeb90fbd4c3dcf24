#pragma once
// The SDK's clock as the other services use it: the session-report period, the banner's show time,
// and the seconds of actual use. Main thread only.

namespace Vemu {

class IAdUnitLoader;

class IThreadTimer {
 public:
  IThreadTimer() = default;
  IThreadTimer(const IThreadTimer&) = delete;
  IThreadTimer& operator=(const IThreadTimer&) = delete;
  virtual ~IThreadTimer() = default;

  // Seconds between two session-time reports, from the next counted second on.
  virtual void SetSessionPeriod(int _sessionPeriod) = 0;
  // The banner scenario's loader, whose show time is counted down while a banner is on screen.
  virtual void SetBannerREF(IAdUnitLoader* _adUnitLoader) = 0;
  // Ends the banner's show time at the next counted second.
  virtual void BannerFinishTimer() = 0;
  // Adds `_addTime` to the seconds of use and returns the new total.
  virtual int GetActiveTimeInSecond(int _addTime) = 0;
};

}  // namespace Vemu
