#pragma once
// The game top's ad unit (house game offers): loads the game of the rule the scenario picked,
// asks the scenario to show it once loaded, and after a failure destroys the ad quietly (a network
// failure, code 2, locks it for 37 s; the other codes are reported). Its events carry rule id 0 and
// no creative id. Main thread only.

#include "sdk/ads/example_ad_unit.h"

namespace Vemu {

class ExampleGameTop final : public ExampleAdUnit {
 public:
  ExampleGameTop(EAdNetworkType::E _eAdNetworkType, IScenarioAdUnits& _scenario);

  void SetGravity(EGravity _eGravity) override;
  void Load(int _adUnitPrice, int _ruleId, const RuleCrossData* _ruleCrossData) override;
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
