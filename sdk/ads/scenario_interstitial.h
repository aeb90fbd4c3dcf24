#pragma once
// The interstitial's showing scenario. One request at a time: a request is open from Show until
// its closed callback, which always comes through the main-thread dispatcher, exactly once; a
// second Show while one is open is answered _WAIT_PERIOD and changes nothing of the first. The
// before-showing callback is called with true just before a ready ad covers the screen and with
// false before the closed callback, around a shown ad only. Kids mode answers _KIDS_MODE and loads
// nothing. The period between two interstitials counts from the last one that really showed
// (monotonic clock); the first may show at once. Main thread only.

#include <cstdint>
#include <optional>

#include "sdk/ads/scenario.h"
#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class ScenarioInterstitial final : public Scenario {
 public:
  ScenarioInterstitial();
  ~ScenarioInterstitial() override;

  [[nodiscard]] static ScenarioInterstitial* _this() { return mc_this; }

  [[nodiscard]] EAdUnitStatus IsReady() const { return mc_adUnitLoader._eAdUnitStatus(); }
  void Show(DL_OnBeforeShowing _onInterstitialBeforeShowing,
            DL_OnInterstitialClosed _onInterstitialClosed);
  [[nodiscard]] bool IsRequestOpen() const { return m_isRequestOpen; }

  // IScenarioAdUnits.
  void OnShowing(bool _isFailedToLoad) override;
  void OnShowStatus(EAdUnitStatus _status) override;

 protected:
  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E _eAdNetworkType,
                                                      ExampleAdUnit::AdUnitsId _adUnits) override;
  void RunLoadNext() override;

 private:
  static inline ScenarioInterstitial* mc_this = nullptr;
  std::optional<std::int64_t> m_timeShowingLast;
  DL_OnInterstitialClosed mDL_OnInterstitialClosed;
  DL_OnBeforeShowing mDL_OnInterstitialBeforeShowing;
  bool m_isRequestOpen = false;
};

}  // namespace Vemu
