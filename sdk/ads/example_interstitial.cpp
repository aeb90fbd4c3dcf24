/*
 * Runs a full-screen ad from its load to the end of its show. The end comes in two steps: OnClosed
 * marks the show as over, then OnDestroy reports it and has the next rule loaded; m_isClosed links
 * the two.
 */
#include "sdk/ads/example_interstitial.h"

#include <utility>

namespace Vemu {

ExampleInterstitial::ExampleInterstitial(EAdNetworkType::E _eAdNetworkType, AdUnitsId _adUnitsId,
                                         IScenarioAdUnits& _scenario)
    : ExampleAdUnit(EAdUnitType::_INTERSTITIAL, _eAdNetworkType, std::move(_adUnitsId), _scenario) {
}

bool ExampleInterstitial::IsRefused(int _adUnitPrice) const {
  return IsLock(_adUnitPrice) || me_adUnitStatus == EAdUnitStatus::_LOADING || IsShowOpen();
}

void ExampleInterstitial::OnLoaded() {
  me_adUnitStatus = EAdUnitStatus::_READY;
}

void ExampleInterstitial::OnFailedToLoad(int _errorCode, const std::string& _errorMessage) {
  (void)_errorMessage;
  me_adUnitStatus = EAdUnitStatus::_FAILED;
  ReportFailure(_errorCode);
  Scenario().OnShowing(true);
  Scenario().RunLoadNextAdUnit();
}

void ExampleInterstitial::OnShowing() {
  Scenario().OnShowing(false);
  SendShowing();
}

void ExampleInterstitial::OnClicked() {
  SendClick();
}

void ExampleInterstitial::OnClosed() {
  // A second close, or one without an open show, must not mark anything that OnDestroy would then
  // report.
  if (!IsShowOpen()) return;
  EndShow();
  m_isClosed = true;
  me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleInterstitial::OnDestroy() {
  // Only the end of a show ends the request; a stray call of an ad that never showed does not.
  if (!std::exchange(m_isClosed, false)) return;
  Scenario().OnShowStatus(EAdUnitStatus::_SHOWED);
  Scenario().RunLoadNextAdUnit();
}

void ExampleInterstitial::OnShowTimedOut() {
  // Cleared so that a late OnDestroy cannot end the request a second time.
  m_isClosed = false;
  Scenario().OnShowStatus(EAdUnitStatus::_CLOSED);
  Scenario().RunLoadNextAdUnit();
}

}  // namespace Vemu
