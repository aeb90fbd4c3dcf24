#pragma once
// The rewarded ad's showing scenario. A request is served when the daily cap allows it (or it is
// ignored) and an ad is ready: the ad is shown at once and the request ends when it closes,
// earned or not; otherwise it ends unearned at once. A second request while one is open ends the
// first unearned. In kids mode only the house networks are loaded. Main thread only.

#include <functional>
#include <string>

#include "sdk/ads/scenario.h"

namespace Vemu {

// A rewarded-ad request has ended: earned or not, and the caller's two texts unchanged.
using DL_OnRewardFinished =
    std::function<void(bool _isFinish, const std::string& _key, const std::string& _value)>;

class ScenarioReward final : public Scenario {
 public:
  ScenarioReward();
  ~ScenarioReward() override;

  [[nodiscard]] static ScenarioReward* _this() { return mc_this; }

  [[nodiscard]] EAdUnitStatus IsReady() const { return mc_adUnitLoader._eAdUnitStatus(); }
  // Seconds until the daily cap allows the next rewarded ad, never below 0.
  [[nodiscard]] int RewardGetTimeToShowing() const;
  void Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore, const std::string& _key,
            const std::string& _value);

  // IScenarioAdUnits.
  void OnRewardFinished(bool _isRewardFinished) override;
  [[nodiscard]] bool _isShowIgnore() const override { return m_isShowIgnorem; }

 protected:
  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E _eAdNetworkType,
                                                      ExampleAdUnit::AdUnitsId _adUnits) override;
  [[nodiscard]] bool IsRuleServable(const ARule& _rule) const override;

 private:
  static inline ScenarioReward* mc_this = nullptr;
  bool m_isShowIgnorem = false;
  DL_OnRewardFinished mDl_onRewardFinished;
  std::string m_key;
  std::string m_value;
};

}  // namespace Vemu
