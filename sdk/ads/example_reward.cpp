/*
 * Runs a rewarded ad and keeps two flags across its callbacks: m_isRewardFinished from OnRewarded
 * to OnClosed, which hands it to the scenario, and m_isClosed from OnClosed to OnDestroy, which
 * then has the next rule loaded.
 */
#include "sdk/ads/example_reward.h"

#include <utility>

namespace Vemu {

ExampleReward::ExampleReward(EAdNetworkType::E _eAdNetworkType, AdUnitsId _adUnitsId,
                             IScenarioAdUnits& _scenario)
    : ExampleAdUnit(EAdUnitType::_REWARD, _eAdNetworkType, std::move(_adUnitsId), _scenario) {}

bool ExampleReward::IsRefused(int _adUnitPrice) const {
  return IsLock(_adUnitPrice) || me_adUnitStatus == EAdUnitStatus::_LOADING || IsShowOpen();
}

void ExampleReward::OnLoaded() {
  m_isRewardFinished = false;
  me_adUnitStatus = EAdUnitStatus::_READY;
  if (IsHouse()) SendLoaded();
}

void ExampleReward::OnFailedToLoad(int _errorCode, const std::string& _errorMessage) {
  (void)_errorMessage;
  me_adUnitStatus = EAdUnitStatus::_FAILED;
  ReportFailure(_errorCode);
  Scenario().OnShowing(true);
  Scenario().RunLoadNextAdUnit();
}

void ExampleReward::OnShowing() {
  Scenario().OnShowing(false);
  SendShowing();
}

void ExampleReward::OnClicked() {
  SendClick();
}

void ExampleReward::OnRewarded() {
  // The reward counts once per show, and only before OnClosed ends that show; a repeated or late
  // call sends no further event.
  if (!IsShowOpen() || m_isRewardFinished) return;
  m_isRewardFinished = true;
  SendRewarded(Scenario()._isShowIgnore());
}

void ExampleReward::OnClosed() {
  if (!IsShowOpen()) return;
  EndShow();
  m_isClosed = true;
  me_adUnitStatus = EAdUnitStatus::_NULL;
  // Called last, so that the scenario finds the show ended and the status back at _NULL.
  Scenario().OnRewardFinished(m_isRewardFinished);
}

void ExampleReward::OnDestroy() {
  m_isRewardFinished = false;
  if (!std::exchange(m_isClosed, false)) return;
  Scenario().RunLoadNextAdUnit();
}

void ExampleReward::OnShowTimedOut() {
  m_isRewardFinished = false;
  m_isClosed = false;
  Scenario().OnRewardFinished(false);
  Scenario().RunLoadNextAdUnit();
}

}  // namespace Vemu
