/*
 * Serves rewarded-ad requests, each ended through OnRewardFinished, whether refused, replaced or
 * shown. Show stores the callback and the two texts, then checks the cap and the loader before
 * showing. The stored callback is what marks a request as open.
 */
#include "sdk/ads/scenario_reward.h"

#include <algorithm>
#include <utility>

#include "sdk/ads/example_reward.h"
#include "sdk/net/db_local.h"

namespace Vemu {

ScenarioReward::ScenarioReward() : Scenario(EAdUnitType::_REWARD) {
  mc_this = this;
}

ScenarioReward::~ScenarioReward() {
  if (mc_this == this) mc_this = nullptr;
}

std::unique_ptr<ExampleAdUnit> ScenarioReward::CreateTemplateAdUnit(
    EAdNetworkType::E _eAdNetworkType, ExampleAdUnit::AdUnitsId _adUnits) {
  return std::make_unique<ExampleReward>(_eAdNetworkType, std::move(_adUnits), *this);
}

// Asked when a rule is chosen for loading. A refused rule is dropped by GetRuleNext, so it does
// not return when kids mode ends; only a new list brings it back.
bool ScenarioReward::IsRuleServable(const ARule& _rule) const {
  return !IsKidsMode() || IsHouseNetwork(_rule.GetAdNetworkType());
}

int ScenarioReward::RewardGetTimeToShowing() const {
  const IdbLocal* store = dbLocal::_this();
  return store == nullptr ? 0 : std::max(0, store->_isRewardTimeOk());
}

void ScenarioReward::Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore,
                          const std::string& _key, const std::string& _value) {
  // The request still open ends unearned: its caller is not left waiting.
  OnRewardFinished(false);
  mDl_onRewardFinished = std::move(_onRewardFinished);
  m_isShowIgnorem = _isShowIgnore;
  m_key = _key;
  m_value = _value;
  const IdbLocal* store = dbLocal::_this();
  // Without a store the cap cannot be checked, so only a request that ignores it goes on.
  const bool allowed = _isShowIgnore || (store != nullptr && store->_isRewardAvailable());
  if (!allowed || mc_adUnitLoader._eAdUnitStatus() != EAdUnitStatus::_READY ||
      !mc_adUnitLoader._aRule()) {
    OnRewardFinished(false);
    if (!mc_adUnitLoader._aRule() && !IsRetryPending()) RunLoadNextAdUnit();
    return;
  }
  mc_adUnitLoader.ShowAdUnitReady();
}

void ScenarioReward::OnRewardFinished(bool _isRewardFinished) {
  // Emptying the slot first makes a second call for the same request return at once, so the
  // callback runs once.
  DL_OnRewardFinished finished = std::exchange(mDl_onRewardFinished, {});
  if (!finished) return;
  // The texts are copied out too: the callback may start a new request.
  const std::string key = std::exchange(m_key, {});
  const std::string value = std::exchange(m_value, {});
  finished(_isRewardFinished, key, value);
}

}  // namespace Vemu
