#pragma once
// The SDK's handle on one ad of one type from one network (ExampleBanner, ExampleInterstitial,
// ExampleReward, ExampleGameTop): it loads an ad for the rule its scenario's loader serves, knows
// whether the ad is ready, shows and hides it, reports what happens to the event server, and tells
// its scenario (IScenarioAdUnits) when to move on. The loading and drawing are its client's (a
// house loader or the native bridge, ClientAdUnitFactory).
//
// Contract, over every type:
// - A price level is locked for 37 s after a native load failure (monotonic clock, AdClock): a
//   failure during the lock does not extend it. Refused loads fail the rule (code -9999, never
//   reported) and leave the unit as it was.
// - The client's answers go through a guard: a load answer is taken only while the unit loads
//   for the rule being served (else the ad is dropped); the client is never destroyed from inside
//   one of its own callbacks, only once the callback has returned (in the next dispatcher drain;
//   a new load before then takes the client over instead).
// - Nothing waits for ever: a load without answer fails with code 2 after kLoadTimeout seconds;
//   a full-screen ad that does not start within kShowStartTimeout seconds, or does not close
//   within its show time + kShowCloseGrace seconds, ends its request (ETShowError).
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/i_scenario_ad_units.h"
#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_price.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/i_client_ad_unit.h"
#include "sdk/base/i_example_ad_unit.h"
#include "sdk/base/i_on_client_ad_unit.h"

namespace Vemu {

class ExampleAdUnit : public IExampleAdUnit, public IOnClientAdUnit {
 public:
  // The network's ad unit ids for the low, medium and high price levels.
  using AdUnitsId = std::optional<std::array<std::string, 3>>;

  static constexpr std::int64_t kLoadTimeout = 30;
  static constexpr std::int64_t kShowStartTimeout = 5;
  static constexpr std::int64_t kShowCloseGrace = 120;

  ~ExampleAdUnit() override;

  // IExampleAdUnit.
  void SetGravity(EGravity _eGravity) override { (void)_eGravity; }
  void Load(int _adUnitPrice, int _ruleId, const RuleCrossData* _ruleCrossData) override;
  [[nodiscard]] EAdUnitStatus _eAdUnitStatus() const override { return me_adUnitStatus; }
  EAdUnitStatus Show(int _time) override;
  void Hide() override {}
  void CancelLoad() override;

  void Destroy() override {}

  // The time-outs, checked once a second or so.
  void Tick(std::int64_t _now);

  [[nodiscard]] EAdNetworkType::E _eAdNetworkType() const { return me_adNetworkType; }
  [[nodiscard]] EAdUnitType::E _eAdUnitType() const { return me_adUnitType; }
  [[nodiscard]] int _ruleId() const { return m_ruleId; }
  [[nodiscard]] const std::string& _vemuAdId() const { return m_vemuAdId; }
  [[nodiscard]] int _adUnitPrice() const { return m_adUnitPrice; }
  [[nodiscard]] bool IsLock(int _adUnitPrice) const;
  [[nodiscard]] bool IsHouse() const { return m_isHouse; }
  // A full-screen ad has been asked to show and has not ended.
  [[nodiscard]] bool IsShowOpen() const { return m_isShowOpen; }

 protected:
  ExampleAdUnit(EAdUnitType::E _eAdUnitType, EAdNetworkType::E _eAdNetworkType,
                AdUnitsId _adUnitsId, IScenarioAdUnits& _scenario);

  // Whether a load at this price level is refused (the base: the level is locked).
  [[nodiscard]] virtual bool IsRefused(int _adUnitPrice) const { return IsLock(_adUnitPrice); }
  // A refused load: by default a failure of the rule with kRefusedLocally.
  virtual void OnRefused();
  // Whether Show opens a full-screen request watched by the show watchdog.
  [[nodiscard]] virtual bool IsFullScreen() const { return false; }
  // The watchdog ended the request.
  virtual void OnShowTimedOut() {}

  void SetLock(int _adUnitPrice);
  // The failure report of banner, interstitial and reward.
  void ReportFailure(int _errorCode);
  void SendShowing() const;
  void SendClick() const;
  void SendLoaded() const;
  void SendLoadFailed(int _errorCode) const;
  void SendRewarded(bool _isIgnore) const;
  // Hides and forgets the client's ad; from inside the client's callback, once it has returned.
  void DestroyClient();
  void EndShow() { m_isShowOpen = false; }
  // The unit fails its load for a reason of its own (no client, no id, time-out), as if its
  // client had answered.
  void FailLocally(int _errorCode, const std::string& _message);
  void StartLoading();

  IScenarioAdUnits& Scenario() const { return mi_scenario; }
  [[nodiscard]] IClientAdUnit* Client() const { return mi_clientAdUnit.get(); }

  int m_ruleId = 0;
  std::string m_vemuAdId;
  AdUnitsId mm_adUnitsId;
  // Per price level, the monotonic second of the failure that locked it.
  std::array<std::optional<std::int64_t>, 3> mm_timeLock{};
  int m_adUnitPrice = 0;
  EAdNetworkType::E me_adNetworkType;
  EAdUnitStatus me_adUnitStatus = EAdUnitStatus::_NULL;

 private:
  class Sink;
  void StartClientLoad(int _adUnitPrice, const RuleCrossData* _ruleCrossData);

  const EAdUnitType::E me_adUnitType;
  const bool m_isHouse;
  IScenarioAdUnits& mi_scenario;
  std::unique_ptr<Sink> m_sink;
  std::unique_ptr<IClientAdUnit> mi_clientAdUnit;
  std::int64_t m_loadStartedAt = 0;
  bool m_isShowOpen = false;
  bool m_isShowingSeen = false;
  std::int64_t m_showStartedAt = 0;
  int m_showTime = 0;
  int m_inCallback = 0;
  bool m_isDestroyPending = false;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Vemu
