// Stand-ins around the ad units and scenarios: a client ad unit that records what it is asked and
// answers when the test says, a request layer that records the ad events and keeps the scenario
// requests' callbacks, and a clock the test sets.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/client_ad_unit_factory.h"
#include "sdk/base/ad_clock.h"
#include "sdk/base/i_client_ad_unit.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/base/rule_cross_data.h"
#include "sdk/net/i_net_request.h"
#include "sdk/net/net_request.h"

namespace kg_test {

using namespace Vemu;

// One client per ad unit: what it was asked, in order, and its unit's sink to answer through.
struct FakeClient final : IClientAdUnit {
  struct Shared {
    std::vector<std::string> calls;
    IOnClientAdUnit* sink = nullptr;
    // Answers a Load at once, inside the call, with this code (none: answer later).
    std::optional<int> failAtOnce;
    bool inCallback = false;  // a test sets it while it calls the sink
    int destroyedInsideCallback = 0;
  };
  std::shared_ptr<Shared> s;
  FakeClient(std::shared_ptr<Shared> _s, IOnClientAdUnit& _sink) : s(std::move(_s)) {
    s->sink = &_sink;
  }
  void SetGravity(EGravity _g) override {
    s->calls.push_back("SetGravity " + std::to_string(static_cast<int>(_g)));
  }
  void Load(std::string_view _id, int _price) override {
    s->calls.push_back("Load " + std::string(_id) + " " + std::to_string(_price));
    if (s->failAtOnce) s->sink->OnFailedToLoad(*s->failAtOnce, "at once");
  }
  void Load(int _network, const RuleCrossData& _data, int _ruleId) override {
    s->calls.push_back("LoadHouse " + std::to_string(_network) + " " + _data._vemuAdId() + " " +
                       std::to_string(_ruleId));
    if (s->failAtOnce) s->sink->OnFailedToLoad(*s->failAtOnce, "at once");
  }
  void Show(int _time) override { s->calls.push_back("Show " + std::to_string(_time)); }
  void Hide() override { s->calls.push_back("Hide"); }
  void Destroy() override {
    s->calls.push_back("Destroy");
    if (s->inCallback) ++s->destroyedInsideCallback;
  }
};

// Makes every client a FakeClient, one record per network and type, while it lives.
struct FakeClients {
  std::map<std::pair<int, int>, std::shared_ptr<FakeClient::Shared>> byUnit;
  FakeClients() {
    ClientAdUnitFactory::SetMaker(
        [this](EAdUnitType::E _type, EAdNetworkType::E _network, IOnClientAdUnit& _sink) {
          auto& shared = byUnit[{_type, _network}];
          if (!shared) shared = std::make_shared<FakeClient::Shared>();
          return std::make_unique<FakeClient>(shared, _sink);
        });
  }
  ~FakeClients() { ClientAdUnitFactory::SetMaker({}); }
  FakeClient::Shared& Of(EAdUnitType::E _type, EAdNetworkType::E _network) {
    auto& shared = byUnit[{_type, _network}];
    if (!shared) shared = std::make_shared<FakeClient::Shared>();
    return *shared;
  }
  // Calls the sink as the client would, marking the call as inside the client's callback.
  static void Answer(FakeClient::Shared& _c, const std::function<void(IOnClientAdUnit&)>& _call) {
    _c.inCallback = true;
    _call(*_c.sink);
    _c.inCallback = false;
  }
};

// The clock, set by the test.
struct FakeClock {
  std::int64_t now = 43200;  // "12:00:00"
  FakeClock() {
    AdClock::SetSource([this] { return now; });
  }
  ~FakeClock() { AdClock::SetSource({}); }
};

// Records ad events as "ETShow net=3 type=1 price=2 rule=7 ad=" and keeps the scenario requests.
class AdEventNet final : public INetRequest {
 public:
  std::vector<std::string> events;
  std::vector<std::string> crashes;
  struct Request {
    std::string what;
    EAdUnitType::E type;
    DL_OnReceive onReceive;
  };
  std::vector<Request> requests;

  AdEventNet() { NetRequest::Set_this(this); }
  ~AdEventNet() override { NetRequest::Set_this(nullptr); }

  static std::string Fields(EAdNetworkType::E _n, int _type, int _price, std::string_view _ad) {
    return " net=" + std::to_string(_n) + " type=" + std::to_string(_type) +
           " price=" + std::to_string(_price) + " ad=" + std::string(_ad);
  }
  void OnInstallRefferer(std::string_view) override {}
  void QuratorInit(DL_OnReceive _on, EAdUnitType::E _type, std::string_view, int) override {
    requests.push_back({"init", _type, std::move(_on)});
  }
  void QuratorScenarioGet(DL_OnReceive _on, EAdUnitType::E _type, int) override {
    requests.push_back({"gs", _type, std::move(_on)});
  }
  void SendSessionTime(int) override {}
  void SendEventLoaded(EAdNetworkType::E _n, EAdUnitType::E _t, EAdUnitPrice _p,
                       std::string_view _ad) override {
    events.push_back("ETAdLoaded" + Fields(_n, _t, static_cast<int>(_p), _ad));
  }
  void SendEventLoadFailed(EAdNetworkType::E _n, EAdUnitType::E _t, EAdUnitPrice _p,
                           std::string_view _ad, int _code) override {
    events.push_back("ETLoadFailed" + Fields(_n, _t, static_cast<int>(_p), _ad) +
                     " code=" + std::to_string(_code));
  }
  void SendEventShowing(EAdNetworkType::E _n, EAdUnitType::E _t, EAdUnitPrice _p, int _rule,
                        std::string_view _ad) override {
    events.push_back("ETShow" + Fields(_n, _t, static_cast<int>(_p), _ad) +
                     " rule=" + std::to_string(_rule));
  }
  void SendEventShowingError(EAdNetworkType::E _n, int _p, std::string_view _ad, EAdUnitType::E _t,
                             std::string_view) override {
    events.push_back("ETShowError" + Fields(_n, _t, _p, _ad));
  }
  void SendEventClick(EAdNetworkType::E _n, EAdUnitType::E _t, EAdUnitPrice _p, int _rule,
                      std::string_view _ad) override {
    events.push_back("ETClick" + Fields(_n, _t, static_cast<int>(_p), _ad) +
                     " rule=" + std::to_string(_rule));
  }
  void SendEventRewarded(DL_OnReceive, EAdNetworkType::E _n, EAdUnitPrice _p, int _rule,
                         std::string_view _ad, bool _ignore) override {
    events.push_back("ETReward" + Fields(_n, 2, static_cast<int>(_p), _ad) +
                     " rule=" + std::to_string(_rule) + " ignore=" + std::to_string(_ignore));
  }
  void SendRateAppResult(DL_OnReceive, int) override {}
  void CrashError(std::string_view _c, std::string_view _m, std::string_view _code,
                  std::string_view) override {
    crashes.push_back(std::string(_c) + " " + std::string(_m) + " " + std::string(_code));
  }
  void CrashWarn(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  void SendCrashReport(std::string_view, std::string_view) override {}
  void SetEventsUID(Dl_OnEvents, std::string_view) override {}
  void AddEvents(std::string_view, std::string_view, std::string_view, float) override {}
};

}  // namespace kg_test
