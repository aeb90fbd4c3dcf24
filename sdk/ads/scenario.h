#pragma once
// A showing scenario (ScenarioBanner, ScenarioInterstitial, ScenarioReward, ScenarioGameTop): the
// ordered rule list the curator gave it, one ad unit per network its rules name (kept for the
// scenario's life), and the loader serving the head rule. It loads the head rule's ad in advance,
// counts showings against the rule the loader serves, drops rules that are used up or fail, and
// asks for new rules when the list is empty: the stored scenarios at most every 34 s, the server
// at most every 55 s, waiting in between (at most 55 s, on the monotonic clock).
//
// - Working through failing rules is a loop, not a recursion: a load answered (or refused) at
//   once inside RunLoadNextAdUnit makes the loop take the next rule, so a list of any length
//   never deepens the stack.
// - An answer that brings no list for this type is asked again after the throttle; after two
//   empty answers in a row the stored scenario is reloaded.
// Main thread only.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/ads/ad_unit_loader.h"
#include "sdk/ads/example_ad_unit.h"
#include "sdk/ads/i_scenario_ad_units.h"
#include "sdk/base/a_rule.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/i_scenario.h"

namespace Vemu {

class Scenario : public IScenario, public IScenarioAdUnits {
 public:
  ~Scenario() override;

  // IScenario.
  void SetScenario(std::vector<std::shared_ptr<ARule>> _rules) override;
  void RunLoadNextAdUnit() override;

  // IScenarioAdUnits.
  void OnShowing(bool _isFailedToLoad) override;
  [[nodiscard]] bool IsServing(const IExampleAdUnit& _unit) const override {
    return mc_adUnitLoader.IsServing(_unit);
  }

  // Time-outs of the units and the waiting retry; `_now` is AdClock::Now().
  void Tick(std::int64_t _now);

  [[nodiscard]] EAdUnitType::E _eAdUnitType() const { return me_adUnitType; }
  [[nodiscard]] bool HasList() const { return ml_listRules.has_value(); }
  [[nodiscard]] std::size_t RuleCount() const { return ml_listRules ? ml_listRules->size() : 0; }
  [[nodiscard]] const std::deque<std::shared_ptr<ARule>>* GetARules() const {
    return ml_listRules ? &*ml_listRules : nullptr;
  }
  [[nodiscard]] AdUnitLoader& Loader() { return mc_adUnitLoader; }
  [[nodiscard]] const AdUnitLoader& Loader() const { return mc_adUnitLoader; }
  // The unit of a network; null for none.
  [[nodiscard]] ExampleAdUnit* AdUnit(EAdNetworkType::E _eAdNetworkType) const;
  [[nodiscard]] bool IsRetryPending() const { return m_retryAt.has_value(); }

  // Kids mode as the facade has it now.
  [[nodiscard]] static bool IsKidsMode();
  [[nodiscard]] static bool IsHouseNetwork(EAdNetworkType::E _eAdNetworkType);

 protected:
  explicit Scenario(EAdUnitType::E _eAdUnitType);

  [[nodiscard]] virtual std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(
      EAdNetworkType::E _eAdNetworkType, ExampleAdUnit::AdUnitsId _adUnits) = 0;
  // One step of serving: the next rule's load, or asking for new rules.
  virtual void RunLoadNext();
  // Whether the head rule may be served now (kids mode narrows what may load).
  [[nodiscard]] virtual bool IsRuleServable(const ARule& _rule) const {
    (void)_rule;
    return true;
  }

  [[nodiscard]] std::shared_ptr<ARule> GetRuleNext();
  void GetNewScenario();
  // The ad units, for passing on a gravity.
  [[nodiscard]] const std::map<EAdNetworkType::E, std::unique_ptr<ExampleAdUnit>>& AdUnits() const {
    return md_adUnitExample;
  }
  [[nodiscard]] std::weak_ptr<int> Alive() const { return m_alive; }

  std::int64_t m_timeNextLoadScenarioQurator;
  std::int64_t m_timeNextLoadScenarioLocal;
  // m_taskWaitingGetNewScenario: the second at which the waiting GetNewScenario runs again.
  std::optional<std::int64_t> m_retryAt;
  const EAdUnitType::E me_adUnitType;
  std::optional<std::deque<std::shared_ptr<ARule>>> ml_listRules;
  std::map<EAdNetworkType::E, std::unique_ptr<ExampleAdUnit>> md_adUnitExample;
  AdUnitLoader mc_adUnitLoader;

 private:
  void ReloadStored();
  void AskServer();
  // After an answer (of the server, or the stored scenarios): whether it brought this type a list,
  // now or waiting for its hand-over; without one, the next try is scheduled. Only the server's
  // answers count towards the two empty ones after which the stored scenario is reloaded.
  void AfterAnswer(std::uint64_t _listSerialBefore, bool _isServer);

  std::uint64_t m_listSerial = 0;
  int m_emptyAnswers = 0;
  bool m_isRunning = false;
  bool m_isRunAgain = false;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Vemu
