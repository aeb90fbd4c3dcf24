// The showing scenarios on a fresh SDK (the local store with its fallback scenarios, the curator,
// stand-ins for the facade and the core) with fake clients, a recording request layer, a clock the
// test sets and a dispatcher the test drains. AdMob and Unity Ads have ad unit ids.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/base/rule_cross.h"
#include "sdk/base/rule_other.h"
#include "sdk/base/t_queue_ad_unit.h"
#include "sdk/base/umtd.h"
#include "sdk/base/vemu_settings.h"
#include "sdk/net/qurator.h"
#include "sdk/net/thread_timer.h"
#include "tests/sdk/ads/ad_fakes.h"
#include "tests/sdk/net/sdk_fixture.h"

namespace kg_test {

struct ScenarioFixture : SdkFixture {
  engine::World world;
  Vemu::UMTD& dispatcher = world.CreateObject("UMTD").AddComponent<Vemu::UMTD>();
  FakeClock clock;
  FakeClients clients;
  AdEventNet net;
  Vemu::VemuSettings saved = Vemu::VemuSettings::Current();

  void SetUp() override {
    SdkFixture::SetUp();
    Vemu::VemuSettings settings = saved;
    settings.m_isTesting = false;
    auto ids = std::make_shared<Vemu::AdUnitsAndroid>();
    for (Vemu::AdUnitsDataFull* n : {&ids->m_admobAds, &ids->m_unityAds}) {
      n->m_bannerLow = n->m_bannerMedium = n->m_bannerHigh = "banner-id";
      n->m_interstitialLow = n->m_interstitialMedium = n->m_interstitialHigh = "inter-id";
      n->m_rewardLow = n->m_rewardMedium = n->m_rewardHigh = "reward-id";
    }
    settings.m_adUnitsAndroid = ids;
    Vemu::VemuSettings::SetCurrent(settings);
    Vemu::ThreadTimer::Create();
    // The start-up has finished: hand-overs go through at once.
    Vemu::Qurator::Create([](Vemu::DL_OnDone _onDone) { _onDone(); });
  }
  void TearDown() override {
    dispatcher.Drain();
    SdkFixture::TearDown();
    Vemu::VemuSettings::SetCurrent(saved);
  }

  // A rule of a native or exchange network: {id, network, limit, count, show time, price}.
  static std::shared_ptr<Vemu::ARule> Rule(int _id, Vemu::EAdNetworkType::E _network,
                                           int _limit = -1, int _count = 0, int _showTime = 5,
                                           int _price = 1) {
    Vemu::TRules t;
    t.U = _id;
    t.A = _network;
    t.L = _limit;
    t.V = _count;
    t.S = _showTime;
    t.P = _price;
    auto rule = std::make_shared<Vemu::RuleOther>();
    rule->Set(_network, t);
    return rule;
  }
  static std::shared_ptr<Vemu::ARule> Cross(int _id, const std::string& _adId) {
    Vemu::TBlock block;
    block.Y = _adId;
    auto rule = std::make_shared<Vemu::RuleCross>();
    rule->Set(Vemu::EAdNetworkType::_CROSS_PROMOTION, _id, 5, block);
    return rule;
  }
  FakeClient::Shared& Client(Vemu::EAdUnitType::E _type, Vemu::EAdNetworkType::E _network) {
    return clients.Of(_type, _network);
  }
  // The client of `_type`/`_network` answers as given.
  void Answer(Vemu::EAdUnitType::E _type, Vemu::EAdNetworkType::E _network,
              const std::function<void(Vemu::IOnClientAdUnit&)>& _call) {
    FakeClients::Answer(Client(_type, _network), _call);
  }
};

}  // namespace kg_test
