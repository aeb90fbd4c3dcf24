/*
 * Loads one house game into the client and follows it from loading to ready or failed, working
 * with price level 0 throughout. Unlike the banner, nothing here asks the scenario for the next
 * rule; a failure or a destroy just leaves the unit at _NULL.
 */
#include "sdk/ads/example_game_top.h"

#include "sdk/ads/house_loader_factory.h"
#include "sdk/base/e_ad_unit_load_failed.h"

namespace Vemu {

ExampleGameTop::ExampleGameTop(EAdNetworkType::E _eAdNetworkType, IScenarioAdUnits& _scenario)
    : ExampleAdUnit(EAdUnitType::_GAME_TOP, _eAdNetworkType, std::nullopt, _scenario) {}

void ExampleGameTop::SetGravity(EGravity _eGravity) {
  if (IClientAdUnit* client = Client()) client->SetGravity(_eGravity);
}

void ExampleGameTop::Load(int _adUnitPrice, int _ruleId, const RuleCrossData* _ruleCrossData) {
  (void)_adUnitPrice;
  m_adUnitPrice = 0;
  if (IsLock(0)) {
    me_adUnitStatus = EAdUnitStatus::_FAILED;
    Destroy();
    return;
  }
  // Comes before the checks below, since a failure is accepted only as the answer of a unit that
  // is loading.
  StartLoading();
  if (Client() == nullptr || _ruleCrossData == nullptr) {
    FailLocally(kNoHouseLoader, Client() == nullptr ? "no house loader" : "no game");
    return;
  }
  Client()->Load(me_adNetworkType, *_ruleCrossData, _ruleId);
}

void ExampleGameTop::Hide() {
  if (IClientAdUnit* client = Client()) client->Hide();
}

void ExampleGameTop::Destroy() {
  Hide();
  DestroyClient();
  me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleGameTop::OnLoaded() {
  me_adUnitStatus = EAdUnitStatus::_READY;
  Scenario().OnAdUnitLoaded();
}

void ExampleGameTop::OnFailedToLoad(int _errorCode, const std::string& _errorMessage) {
  (void)_errorMessage;
  me_adUnitStatus = EAdUnitStatus::_FAILED;
  // A load that gets no answer in time ends here too, because it fails with the same code 2: it
  // locks the level and sends no report.
  if (_errorCode == EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR) {
    SetLock(0);
  } else if (_errorCode != EAdUnitLoadFailed::kRefusedLocally) {
    SendLoadFailed(_errorCode);
  }
  Destroy();
}

void ExampleGameTop::OnShowing() {
  SendShowing();
}

void ExampleGameTop::OnClicked() {
  SendClick();
}

void ExampleGameTop::OnDestroy() {
  Destroy();
}

}  // namespace Vemu
