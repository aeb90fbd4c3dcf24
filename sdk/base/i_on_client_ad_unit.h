#pragma once
// What a client ad unit (a house loader or the native bridge) reports to its ad unit. After a
// Load, exactly one of OnLoaded or OnFailedToLoad; after a Show of a ready ad, OnShowing, and for
// full-screen ads OnClosed followed by OnDestroy once the ad has gone; OnRewarded comes before
// OnClosed when a rewarded ad was watched to the end. Main thread only: the native bridge moves
// the plug-in's callbacks to the main thread before it calls these.

#include <string>

namespace Vemu {

class IOnClientAdUnit {
 public:
  IOnClientAdUnit() = default;
  IOnClientAdUnit(const IOnClientAdUnit&) = delete;
  IOnClientAdUnit& operator=(const IOnClientAdUnit&) = delete;
  virtual ~IOnClientAdUnit() = default;

  virtual void OnLoaded() = 0;
  // _errorCode: EAdUnitLoadFailed for native networks, the loader's own code for house ones.
  virtual void OnFailedToLoad(int _errorCode, const std::string& _errorMessage) = 0;
  virtual void OnShowing() = 0;
  virtual void OnClicked() = 0;
  virtual void OnClosed() = 0;
  virtual void OnDestroy() = 0;
  virtual void OnRewarded() = 0;
};

}  // namespace Vemu
