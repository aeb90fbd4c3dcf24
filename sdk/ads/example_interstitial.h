#pragma once
// The interstitial's ad unit: refuses a load while its price level is locked, while it loads and
// while its ad is up; once shown and gone it ends the scenario's open request with _SHOWED (or
// with _CLOSED when the show watchdog gave up on it) and has the next rule loaded.
// Main thread only.

#include "sdk/ads/example_ad_unit.h"

namespace Vemu {

class ExampleInterstitial final : public ExampleAdUnit {
 public:
  ExampleInterstitial(EAdNetworkType::E _eAdNetworkType, AdUnitsId _adUnitsId,
                      IScenarioAdUnits& _scenario);

  void OnLoaded() override;
  void OnFailedToLoad(int _errorCode, const std::string& _errorMessage) override;
  void OnShowing() override;
  void OnClicked() override;
  void OnClosed() override;
  void OnDestroy() override;
  void OnRewarded() override {}

 protected:
  [[nodiscard]] bool IsRefused(int _adUnitPrice) const override;
  [[nodiscard]] bool IsFullScreen() const override { return true; }
  void OnShowTimedOut() override;

 private:
  bool m_isClosed = false;
};

}  // namespace Vemu
