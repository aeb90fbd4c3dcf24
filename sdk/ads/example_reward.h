#pragma once
// The rewarded ad's unit: refuses a load as the interstitial does; tells the scenario when the ad
// has closed whether the reward was earned (OnRewarded before OnClosed), reports the reward to the
// event server (its answer updates the daily caps) and has the next rule loaded once the ad has
// gone. A show that the watchdog gives up on ends unearned. Main thread only.

#include "sdk/ads/example_ad_unit.h"

namespace Vemu {

class ExampleReward final : public ExampleAdUnit {
 public:
  ExampleReward(EAdNetworkType::E _eAdNetworkType, AdUnitsId _adUnitsId,
                IScenarioAdUnits& _scenario);

  void OnLoaded() override;
  void OnFailedToLoad(int _errorCode, const std::string& _errorMessage) override;
  void OnShowing() override;
  void OnClicked() override;
  void OnClosed() override;
  void OnDestroy() override;
  void OnRewarded() override;

  [[nodiscard]] bool _isRewardFinished() const { return m_isRewardFinished; }

 protected:
  [[nodiscard]] bool IsRefused(int _adUnitPrice) const override;
  [[nodiscard]] bool IsFullScreen() const override { return true; }
  void OnShowTimedOut() override;

 private:
  bool m_isRewardFinished = false;
  bool m_isClosed = false;
};

}  // namespace Vemu
