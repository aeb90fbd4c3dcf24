/*
 * Answers each interstitial request with a status, after a showing or at once when none is
 * possible. Show checks for an open request, kids mode, the period and a ready ad, in that order;
 * OnShowStatus then closes the request and queues the callbacks. OnShowing keeps the time from
 * which the next period counts.
 */
#include "sdk/ads/scenario_interstitial.h"

#include <utility>

#include "sdk/ads/example_interstitial.h"
#include "sdk/base/ad_clock.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/umtd.h"

namespace Vemu {

ScenarioInterstitial::ScenarioInterstitial() : Scenario(EAdUnitType::_INTERSTITIAL) {
  mc_this = this;
}

ScenarioInterstitial::~ScenarioInterstitial() {
  if (mc_this == this) mc_this = nullptr;
}

std::unique_ptr<ExampleAdUnit> ScenarioInterstitial::CreateTemplateAdUnit(
    EAdNetworkType::E _eAdNetworkType, ExampleAdUnit::AdUnitsId _adUnits) {
  return std::make_unique<ExampleInterstitial>(_eAdNetworkType, std::move(_adUnits), *this);
}

void ScenarioInterstitial::RunLoadNext() {
  if (IsKidsMode()) {
    mc_adUnitLoader.Clear();
    return;
  }
  Scenario::RunLoadNext();
}

void ScenarioInterstitial::Show(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                                DL_OnInterstitialClosed _onInterstitialClosed) {
  if (m_isRequestOpen) {
    UMTD::Enqueue([closed = std::move(_onInterstitialClosed)] {
      if (closed) closed(static_cast<std::int32_t>(EAdUnitStatus::_WAIT_PERIOD));
    });
    return;
  }
  m_isRequestOpen = true;
  // Stored before the checks, because each refusal answers through OnShowStatus, which takes the
  // callback from this slot.
  mDL_OnInterstitialClosed = std::move(_onInterstitialClosed);
  if (IsKidsMode()) {
    OnShowStatus(EAdUnitStatus::_KIDS_MODE);
    return;
  }
  const IRodoZorGet* ads = IRodoZorGet::_thisGet();
  const std::int64_t period = ads != nullptr ? ads->_interstitialPeriodShow() : 0;
  // With a period of 60 and a last showing at 100, a request at 159 is refused and one at 160
  // passes.
  if (m_timeShowingLast && AdClock::Now() < *m_timeShowingLast + period) {
    OnShowStatus(EAdUnitStatus::_WAIT_PERIOD);
    return;
  }
  const EAdUnitStatus status = mc_adUnitLoader._eAdUnitStatus();
  if (status != EAdUnitStatus::_READY || !mc_adUnitLoader._aRule()) {
    OnShowStatus(status);
    // Nothing being served (kids mode was on, or the list ran dry): start again.
    if (!mc_adUnitLoader._aRule() && !IsRetryPending()) RunLoadNextAdUnit();
    return;
  }
  // Stored only now, so a refused request leaves the slot empty and its caller never hears false
  // without a true.
  mDL_OnInterstitialBeforeShowing = std::move(_onInterstitialBeforeShowing);
  if (DL_OnBeforeShowing before = mDL_OnInterstitialBeforeShowing) before(true);
  mc_adUnitLoader.ShowAdUnitReady();
}

void ScenarioInterstitial::OnShowing(bool _isFailedToLoad) {
  Scenario::OnShowing(_isFailedToLoad);
  // A failed load leaves the time alone, so it does not delay the next interstitial.
  if (!_isFailedToLoad) m_timeShowingLast = AdClock::Now();
}

void ScenarioInterstitial::OnShowStatus(EAdUnitStatus _status) {
  // The first status closes the request; a later one for the same request finds it closed and is
  // ignored.
  if (!m_isRequestOpen) return;
  m_isRequestOpen = false;
  // Taken out of their slots first: a caller may ask again from inside them.
  UMTD::Enqueue([before = std::exchange(mDL_OnInterstitialBeforeShowing, {}),
                 closed = std::exchange(mDL_OnInterstitialClosed, {}), _status] {
    if (before) before(false);
    if (closed) closed(static_cast<std::int32_t>(_status));
  });
}

}  // namespace Vemu
