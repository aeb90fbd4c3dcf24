#pragma once
// The banner's ad unit: refuses a load only while the price level is locked; once loaded it asks
// its scenario to show it (the scenario decides: started, not paused, not kids mode); a click ends
// its show time at the next counted second; every failure and every end of a show time destroys
// the ad (status _NULL) and has the next rule loaded. Main thread only.

#include "sdk/ads/example_ad_unit.h"

namespace Vemu {

class ExampleBanner final : public ExampleAdUnit {
 public:
  ExampleBanner(EAdNetworkType::E _eAdNetworkType, AdUnitsId _adUnitsId,
                IScenarioAdUnits& _scenario);

  void SetGravity(EGravity _eGravity) override;
  void Hide() override;
  void Destroy() override;

  void OnLoaded() override;
  void OnFailedToLoad(int _errorCode, const std::string& _errorMessage) override;
  void OnShowing() override;
  void OnClicked() override;
  void OnClosed() override {}
  void OnDestroy() override;
  void OnRewarded() override {}
};

}  // namespace Vemu
