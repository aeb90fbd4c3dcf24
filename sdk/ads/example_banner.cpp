/*
 * Turns the client's answers for a banner into status changes, event reports and calls on the
 * scenario. A failed load and a finished show both go through OnDestroy, which clears the unit
 * first and then has the next rule loaded.
 */
#include "sdk/ads/example_banner.h"

#include <utility>

#include "sdk/net/thread_timer.h"

namespace Vemu {

ExampleBanner::ExampleBanner(EAdNetworkType::E _eAdNetworkType, AdUnitsId _adUnitsId,
                             IScenarioAdUnits& _scenario)
    : ExampleAdUnit(EAdUnitType::_BANNER, _eAdNetworkType, std::move(_adUnitsId), _scenario) {}

void ExampleBanner::SetGravity(EGravity _eGravity) {
  if (IClientAdUnit* client = Client()) client->SetGravity(_eGravity);
}

void ExampleBanner::Hide() {
  if (IClientAdUnit* client = Client()) client->Hide();
}

void ExampleBanner::Destroy() {
  Hide();
  DestroyClient();
  me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleBanner::OnLoaded() {
  me_adUnitStatus = EAdUnitStatus::_READY;
  Scenario().OnAdUnitLoaded();
}

void ExampleBanner::OnFailedToLoad(int _errorCode, const std::string& _errorMessage) {
  (void)_errorMessage;
  me_adUnitStatus = EAdUnitStatus::_FAILED;
  ReportFailure(_errorCode);
  Scenario().OnShowing(true);
  // Must stay last: the Destroy inside it replaces _FAILED with _NULL, and the scenario may load
  // the next rule straight away.
  OnDestroy();
}

void ExampleBanner::OnShowing() {
  Scenario().OnShowing(false);
  SendShowing();
}

void ExampleBanner::OnClicked() {
  SendClick();
  if (IThreadTimer* timer = ThreadTimer::_this()) timer->BannerFinishTimer();
}

void ExampleBanner::OnDestroy() {
  Destroy();
  Scenario().RunLoadNextAdUnit();
}

}  // namespace Vemu
