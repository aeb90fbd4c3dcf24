/*
 * Takes one ad of one type and network through load and show, between the scenario that asks for
 * it and the client that supplies it. Load sets _LOADING and calls the client, whose answers
 * return through Sink; a load answer passes only while the scenario still serves this unit. Tick
 * gives up loads and full-screen shows that last too long. Destroying the client is put off while
 * one of its callbacks is running.
 */
#include "sdk/ads/example_ad_unit.h"

#include <utility>

#include "sdk/ads/client_ad_unit_factory.h"
#include "sdk/ads/house_loader_factory.h"
#include "sdk/base/ad_clock.h"
#include "sdk/base/build_config.h"
#include "sdk/base/e_ad_unit_load_failed.h"
#include "sdk/base/rule_cross_data.h"
#include "sdk/base/umtd.h"
#include "sdk/net/net_request.h"
#include "sdk/net/qurator.h"

namespace Vemu {

// Stands between the client and the unit: drops the answers that belong to no load being served
// and holds back a Destroy of the client until the client's callback has returned.
class ExampleAdUnit::Sink final : public IOnClientAdUnit {
 public:
  explicit Sink(ExampleAdUnit& _unit) : m_unit(_unit) {}

  void OnLoaded() override {
    Call([this] {
      if (!IsAnswerWanted()) return;
      m_unit.OnLoaded();
    });
  }
  void OnFailedToLoad(int _errorCode, const std::string& _errorMessage) override {
    Call([&] {
      if (!IsAnswerWanted()) return;
      m_unit.OnFailedToLoad(_errorCode, _errorMessage);
    });
  }
  void OnShowing() override {
    Call([this] {
      // From here on Tick waits for the ad to close instead of waiting for it to appear.
      m_unit.m_isShowingSeen = true;
      m_unit.OnShowing();
    });
  }
  void OnClicked() override {
    Call([this] { m_unit.OnClicked(); });
  }
  void OnClosed() override {
    Call([this] { m_unit.OnClosed(); });
  }
  void OnDestroy() override {
    Call([this] { m_unit.OnDestroy(); });
  }
  void OnRewarded() override {
    Call([this] { m_unit.OnRewarded(); });
  }

 private:
  // Counts instead of flagging because callbacks can nest: a Load made inside one may fail at once
  // and come back through the sink. DestroyClient defers while the count is above zero.
  template <typename F>
  void Call(F&& _f) {
    ++m_unit.m_inCallback;
    _f();
    --m_unit.m_inCallback;
  }

  // A load answer counts only while the unit loads for the rule its scenario serves; an ad that
  // comes for a rule already dropped is let go.
  bool IsAnswerWanted() {
    // CancelLoad sets _NULL, so a late answer to a cancelled load stops here.
    if (m_unit.me_adUnitStatus != EAdUnitStatus::_LOADING) return false;
    if (m_unit.mi_scenario.IsServing(m_unit)) return true;
    // The unit is free for another load from here; the Destroy itself is deferred, as this runs
    // inside Call.
    m_unit.me_adUnitStatus = EAdUnitStatus::_NULL;
    m_unit.DestroyClient();
    return false;
  }

  ExampleAdUnit& m_unit;
};

// The client is made with a reference to the sink, so m_sink must be declared ahead of
// mi_clientAdUnit in the class. The scenario is held by reference and must outlive the unit.
ExampleAdUnit::ExampleAdUnit(EAdUnitType::E _eAdUnitType, EAdNetworkType::E _eAdNetworkType,
                             AdUnitsId _adUnitsId, IScenarioAdUnits& _scenario)
    : mm_adUnitsId(std::move(_adUnitsId)),
      me_adNetworkType(_eAdNetworkType),
      me_adUnitType(_eAdUnitType),
      m_isHouse(ClientAdUnitFactory::IsHouse(_eAdUnitType, _eAdNetworkType)),
      mi_scenario(_scenario),
      m_sink(std::make_unique<Sink>(*this)),
      mi_clientAdUnit(ClientAdUnitFactory::Make(_eAdUnitType, _eAdNetworkType, *m_sink)) {}

ExampleAdUnit::~ExampleAdUnit() {
  mi_clientAdUnit.reset();  // before the sink it reports to
}

// Each price from 0 to 2 has its own lock; other prices count as unlocked. The end is inclusive:
// locked at 1000 with a period of, say, 30, a price is still locked at 1030 and free at 1031.
bool ExampleAdUnit::IsLock(int _adUnitPrice) const {
  if (_adUnitPrice < 0 || _adUnitPrice > 2) return false;
  const std::optional<std::int64_t>& lockedAt = mm_timeLock[static_cast<std::size_t>(_adUnitPrice)];
  return lockedAt && *lockedAt + BuildConfig::_MIN_REQUEST_PERIOD_ADUTIN >= AdClock::Now();
}

// A running lock is not renewed, so repeated failures do not prolong it.
void ExampleAdUnit::SetLock(int _adUnitPrice) {
  if (_adUnitPrice < 0 || _adUnitPrice > 2 || IsLock(_adUnitPrice)) return;
  mm_timeLock[static_cast<std::size_t>(_adUnitPrice)] = AdClock::Now();
}

void ExampleAdUnit::Load(int _adUnitPrice, int _ruleId, const RuleCrossData* _ruleCrossData) {
  m_adUnitPrice = _adUnitPrice;
  if (IsRefused(_adUnitPrice)) {
    OnRefused();
    return;
  }
  // Must come before the client is called: a load can fail within the call, and the sink drops
  // answers outside _LOADING.
  StartLoading();
  m_ruleId = _ruleId;
  // Native ads carry an empty id here, and their events are sent with it.
  m_vemuAdId = m_isHouse && _ruleCrossData != nullptr ? _ruleCrossData->_vemuAdId() : "";
  StartClientLoad(_adUnitPrice, _ruleCrossData);
}

void ExampleAdUnit::StartLoading() {
  me_adUnitStatus = EAdUnitStatus::_LOADING;
  m_loadStartedAt = AdClock::Now();
}

void ExampleAdUnit::StartClientLoad(int _adUnitPrice, const RuleCrossData* _ruleCrossData) {
  // The ad that was to be destroyed has answered already: the client is taken over as it is.
  m_isDestroyPending = false;
  if (m_isHouse) {
    // House loaders need the creative's data, native clients an ad unit id. A missing input is
    // reported as a failed load at once instead of being left to the time-out in Tick.
    if (!mi_clientAdUnit || _ruleCrossData == nullptr) {
      FailLocally(kNoHouseLoader, mi_clientAdUnit ? "no creative" : "no house loader");
      return;
    }
    mi_clientAdUnit->Load(me_adNetworkType, *_ruleCrossData, m_ruleId);
    return;
  }
  if (!mi_clientAdUnit) {
    FailLocally(EAdUnitLoadFailed::_ERROR_NOT_INITIALIZED, "no native client");
    return;
  }
  // The order matters: the price must be known to lie in 0..2, and the ids to exist, before the
  // price is used as an index.
  if (_adUnitPrice < 0 || _adUnitPrice > 2 || !mm_adUnitsId ||
      (*mm_adUnitsId)[static_cast<std::size_t>(_adUnitPrice)].empty()) {
    FailLocally(EAdUnitLoadFailed::_ERROR_CODE_INVALID_REQUEST, "no ad unit id");
    return;
  }
  mi_clientAdUnit->Load((*mm_adUnitsId)[static_cast<std::size_t>(_adUnitPrice)], _adUnitPrice);
}

void ExampleAdUnit::FailLocally(int _errorCode, const std::string& _message) {
  // Goes through the sink so that the callback count and the check for a wanted answer apply as
  // they do to a client's answer. Outside _LOADING the failure would be dropped.
  m_sink->OnFailedToLoad(_errorCode, _message);
}

// Load returns before StartLoading in this case, so a refusal leaves the unit's status and client
// as they were.
void ExampleAdUnit::OnRefused() {
  mi_scenario.OnShowing(true);
  mi_scenario.RunLoadNextAdUnit();
}

EAdUnitStatus ExampleAdUnit::Show(int _time) {
  if (me_adUnitStatus != EAdUnitStatus::_READY || !mi_clientAdUnit) return me_adUnitStatus;
  if (IsFullScreen()) {
    // Only full-screen ads are timed. The fields are set before the client's Show, since an
    // OnShowing that came within that call would be lost if m_isShowingSeen were cleared
    // afterwards.
    m_isShowOpen = true;
    m_isShowingSeen = false;
    m_showStartedAt = AdClock::Now();
    m_showTime = _time;
  }
  mi_clientAdUnit->Show(_time);
  // Read again, because callbacks during Show may have changed it.
  return me_adUnitStatus;
}

// Gives up only a load in flight; an ad that is ready stays.
void ExampleAdUnit::CancelLoad() {
  if (me_adUnitStatus != EAdUnitStatus::_LOADING) return;
  me_adUnitStatus = EAdUnitStatus::_NULL;
  DestroyClient();
}

void ExampleAdUnit::Tick(std::int64_t _now) {
  if (me_adUnitStatus == EAdUnitStatus::_LOADING && _now - m_loadStartedAt >= kLoadTimeout) {
    // The late answer, should it come, goes to a destroyed ad and is dropped.
    DestroyClient();
    // The status must still be _LOADING here, or the sink would drop this failure.
    FailLocally(EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR, "load timed out");
  }
  if (!m_isShowOpen) return;
  const std::int64_t open = _now - m_showStartedAt;
  // An ad that has not reported showing ends after kShowStartTimeout; any ad ends once its show
  // time plus kShowCloseGrace has passed. With a show time of 30 and a grace of, say, 60, that is
  // 90 after Show. The cast makes the sum 64-bit, so a large show time cannot overflow it.
  if ((!m_isShowingSeen && open >= kShowStartTimeout) ||
      open >= static_cast<std::int64_t>(m_showTime) + kShowCloseGrace) {
    // Cleared first, so the same show is not reported again on the next Tick.
    m_isShowOpen = false;
    if (INetRequest* net = NetRequest::_this()) {
      net->SendEventShowingError(me_adNetworkType, m_adUnitPrice, m_vemuAdId, me_adUnitType,
                                 m_isShowingSeen ? "the ad did not close" : "the ad did not show");
    }
    me_adUnitStatus = EAdUnitStatus::_NULL;
    DestroyClient();
    // Comes last: the reset above would otherwise undo a load started from it.
    OnShowTimedOut();
  }
}

void ExampleAdUnit::DestroyClient() {
  if (!mi_clientAdUnit) return;
  // An immediate Destroy also clears the pending flag, which keeps a queued one from destroying
  // the client a second time.
  if (m_inCallback == 0) {
    m_isDestroyPending = false;
    mi_clientAdUnit->Destroy();
    return;
  }
  // Inside the client's own callback: once the client's call has returned, in the next drain,
  // unless a new load has taken the client over meanwhile.
  if (std::exchange(m_isDestroyPending, true)) return;
  // The weak pointer is tested before any member is touched, as the unit may be gone by the time
  // this runs. A cleared flag means that a new load or an immediate Destroy came first.
  UMTD::Enqueue([this, alive = std::weak_ptr<int>(m_alive)] {
    if (alive.expired() || !std::exchange(m_isDestroyPending, false)) return;
    if (mi_clientAdUnit) mi_clientAdUnit->Destroy();
  });
}

// A native failure locks the price it was for. A house failure locks nothing and is sent as an
// event, except for a network error, the code Tick also gives a timed-out load. A local refusal
// does neither.
void ExampleAdUnit::ReportFailure(int _errorCode) {
  if (_errorCode == EAdUnitLoadFailed::kRefusedLocally) return;
  if (!m_isHouse) {
    SetLock(m_adUnitPrice);
    return;
  }
  if (_errorCode != EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR) SendLoadFailed(_errorCode);
}

// Price, rule and ad id are those of the latest Load, so an event about an ad has to be sent
// before the next Load overwrites them.
void ExampleAdUnit::SendShowing() const {
  if (INetRequest* net = NetRequest::_this()) {
    net->SendEventShowing(me_adNetworkType, me_adUnitType, static_cast<EAdUnitPrice>(m_adUnitPrice),
                          m_ruleId, m_vemuAdId);
  }
}

void ExampleAdUnit::SendClick() const {
  if (INetRequest* net = NetRequest::_this()) {
    net->SendEventClick(me_adNetworkType, me_adUnitType, static_cast<EAdUnitPrice>(m_adUnitPrice),
                        m_ruleId, m_vemuAdId);
  }
}

void ExampleAdUnit::SendLoaded() const {
  if (INetRequest* net = NetRequest::_this()) {
    net->SendEventLoaded(me_adNetworkType, me_adUnitType, static_cast<EAdUnitPrice>(m_adUnitPrice),
                         m_vemuAdId);
  }
}

void ExampleAdUnit::SendLoadFailed(int _errorCode) const {
  if (INetRequest* net = NetRequest::_this()) {
    net->SendEventLoadFailed(me_adNetworkType, me_adUnitType,
                             static_cast<EAdUnitPrice>(m_adUnitPrice), m_vemuAdId, _errorCode);
  }
}

void ExampleAdUnit::SendRewarded(bool _isIgnore) const {
  if (INetRequest* net = NetRequest::_this()) {
    // The reward data is fetched when the event is sent, not when the ad was shown.
    net->SendEventRewarded(Qurator::OnRewardDataCallback(), me_adNetworkType,
                           static_cast<EAdUnitPrice>(m_adUnitPrice), m_ruleId, m_vemuAdId,
                           _isIgnore);
  }
}

}  // namespace Vemu
