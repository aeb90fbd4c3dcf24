#pragma once
// What an ad unit tells the showing scenario that owns it: a showing or a failure of the rule the
// scenario's loader serves, that the next rule is wanted, and the per-type news (a banner or game
// top that has loaded, an interstitial request that has ended, a reward earned or not). The unit
// never reaches past this to the scenario's list.
// Main thread only.

#include "sdk/base/e_ad_unit_status.h"

namespace Vemu {

class IExampleAdUnit;

class IScenarioAdUnits {
 public:
  IScenarioAdUnits() = default;
  IScenarioAdUnits(const IScenarioAdUnits&) = delete;
  IScenarioAdUnits& operator=(const IScenarioAdUnits&) = delete;
  virtual ~IScenarioAdUnits() = default;

  // Counts a showing (or drops the rule after a failure) of the rule the loader serves.
  virtual void OnShowing(bool _isFailedToLoad) = 0;
  virtual void RunLoadNextAdUnit() = 0;
  // Whether `_unit` is loading for the rule being served: an answer for a rule already dropped is
  // not wanted.
  [[nodiscard]] virtual bool IsServing(const IExampleAdUnit& _unit) const = 0;
  // Banner and game top: a unit has loaded (shown at once once the scenario has started).
  virtual void OnAdUnitLoaded() {}
  // Interstitial: the open request has ended with `_status`.
  virtual void OnShowStatus(EAdUnitStatus _status) { (void)_status; }
  // Reward: the ad has closed, the reward earned or not.
  virtual void OnRewardFinished(bool _isRewardFinished) { (void)_isRewardFinished; }
  // Reward: whether the open request ignores the daily cap.
  [[nodiscard]] virtual bool _isShowIgnore() const { return false; }
};

}  // namespace Vemu
