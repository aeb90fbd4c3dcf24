// The ad units on fake clients, driven as their scenario drives them: the 37 s lock of a price
// level, the refusals by type, the callback table by type, the failure reports, and the guards
// against answers of dropped loads, clients freed inside their callbacks and answers that never
// come.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/ads/example_banner.h"
#include "sdk/ads/example_game_top.h"
#include "sdk/ads/example_interstitial.h"
#include "sdk/ads/example_reward.h"
#include "sdk/ads/house_loader_factory.h"
#include "sdk/base/e_ad_unit_load_failed.h"
#include "sdk/base/t_queue_ad_unit.h"
#include "sdk/base/umtd.h"
#include "tests/sdk/ads/ad_fakes.h"

namespace Vemu {
namespace {

using kg_test::AdEventNet;
using kg_test::FakeClients;
using kg_test::FakeClock;

// The scenario as the unit sees it: records what it is told.
struct FakeOwner final : IScenarioAdUnits {
  // "showing" and "failed" both come from OnShowing and differ by its flag; the order of entries
  // is part of what the tests compare.
  std::vector<std::string> calls;
  // The answer to IsServing for whichever unit asks. Setting it to false plays a scenario that
  // dropped the rule while its load was under way.
  bool serving = true;
  // Reaches the reward event through _isShowIgnore: true here appears there as "ignore=1".
  bool ignore = false;
  void OnShowing(bool _failed) override { calls.push_back(_failed ? "failed" : "showing"); }
  void RunLoadNextAdUnit() override { calls.push_back("next"); }
  [[nodiscard]] bool IsServing(const IExampleAdUnit&) const override { return serving; }
  void OnAdUnitLoaded() override { calls.push_back("loaded"); }
  // Records the enum's number, so expectations such as "status 7" depend on the order of
  // EAdUnitStatus.
  void OnShowStatus(EAdUnitStatus _s) override {
    calls.push_back("status " + std::to_string(static_cast<int>(_s)));
  }
  void OnRewardFinished(bool _f) override { calls.push_back(_f ? "earned" : "unearned"); }
  [[nodiscard]] bool _isShowIgnore() const override { return ignore; }
};

// Three non-empty ids, one per price level, so that units built with them pass the check that
// LocalFailures trips with missing or empty ids.
const ExampleAdUnit::AdUnitsId kIds = std::array<std::string, 3>{"low", "mid", "high"};

// The unit calls the owner back later, from client answers and from Tick, so the owner must
// outlive it; the tests declare the owner first for that reason.
std::unique_ptr<ExampleAdUnit> Make(EAdUnitType::E _type, EAdNetworkType::E _network,
                                    FakeOwner& _owner) {
  switch (_type) {
    case EAdUnitType::_BANNER:
      return std::make_unique<ExampleBanner>(_network, kIds, _owner);
    case EAdUnitType::_INTERSTITIAL:
      return std::make_unique<ExampleInterstitial>(_network, kIds, _owner);
    case EAdUnitType::_REWARD:
      return std::make_unique<ExampleReward>(_network, kIds, _owner);
    // Types other than the three above become a game top unit, which takes no ad unit ids.
    default:
      return std::make_unique<ExampleGameTop>(_network, _owner);
  }
}

// The member order matters: the world exists before the dispatcher taken from it, and the fake
// client maker is installed before a test builds its units. Units are locals of the test body, so
// TearDown drains the queue after they are gone but while the client records and the event
// recorder still live.
struct AdUnitTest : ::testing::Test {
  engine::World world;
  UMTD& dispatcher = world.CreateObject("UMTD").AddComponent<UMTD>();
  // The clock source reads the field now, so assigning to it changes the time for the units at
  // once.
  FakeClock clock;
  FakeClients clients;
  AdEventNet net;
  FakeOwner owner;
  // The first field is the creative's ad id, which comes back as "ad=ad-9" in the events of the
  // cross promotion network.
  RuleCrossData creative{TBlock{"ad-9", "c", "s", "i", "", "t", "d"}};
  void TearDown() override { dispatcher.Drain(); }  // the queue is process-wide
};

// The end of the lock is inclusive: after a failure at 43200 a load at 43237 is still refused and
// one at 43238 is accepted. Levels 1 and 0 accept a load after 5 s because the lock belongs to
// level 2 alone.
TEST_F(AdUnitTest, ANativeFailureLocksItsPriceLevelFor37Seconds) {
  struct Row {
    std::int64_t after;
    int price;
    bool refused;
  };
  // Failed at 12:00:00 at the high level.
  const std::vector<Row> rows = {
      {0, 2, true}, {37, 2, true}, {38, 2, false}, {5, 1, false}, {5, 0, false}};
  for (const Row& row : rows) {
    clock.now = 43200;
    FakeOwner fresh;
    auto unit = Make(EAdUnitType::_INTERSTITIAL, EAdNetworkType::_ADMOB, fresh);
    // Rows share one client record, since it is kept by type and network. The client made for the
    // new unit points the record's sink at that unit, and the calls have to be cleared by hand.
    auto& client = clients.Of(EAdUnitType::_INTERSTITIAL, EAdNetworkType::_ADMOB);
    unit->Load(2, 7, nullptr);
    FakeClients::Answer(client, [](IOnClientAdUnit& s) { s.OnFailedToLoad(3, "no fill"); });
    // A second failure during the lock does not extend it.
    clock.now = 43200 + 20;
    EXPECT_TRUE(unit->IsLock(2));
    clock.now = 43200 + row.after;
    // Drops what the first load and its failure told the owner, so that the comparison below sees
    // the second load alone.
    fresh.calls.clear();
    client.calls.clear();
    unit->Load(row.price, 8, nullptr);
    // A refused load never reaches _LOADING, yet the owner hears "failed" and "next" so that the
    // scenario can move on.
    EXPECT_EQ(unit->_eAdUnitStatus() == EAdUnitStatus::_LOADING, !row.refused) << row.after;
    EXPECT_EQ(fresh.calls, row.refused ? (std::vector<std::string>{"failed", "next"})
                                       : std::vector<std::string>{})
        << row.after;
    EXPECT_TRUE(net.events.empty());  // native failures are never reported
  }
}

// A full-screen unit refuses a load while it loads or shows, but one that is ready or has failed
// starts again. A banner accepts a new load even while loading.
TEST_F(AdUnitTest, RefusalsFailTheRuleAndLeaveTheUnitAsItWas) {
  struct Row {
    EAdUnitType::E type;
    const char* state;  // what the unit is doing when the new load comes
    bool refused;
  };
  const std::vector<Row> rows = {
      {EAdUnitType::_INTERSTITIAL, "loading", true}, {EAdUnitType::_INTERSTITIAL, "showing", true},
      {EAdUnitType::_INTERSTITIAL, "ready", false},  {EAdUnitType::_INTERSTITIAL, "failed", false},
      {EAdUnitType::_REWARD, "loading", true},       {EAdUnitType::_REWARD, "showing", true},
      {EAdUnitType::_BANNER, "loading", false},
  };
  for (const Row& row : rows) {
    FakeOwner fresh;
    auto unit = Make(row.type, EAdNetworkType::_UNITY_ADS, fresh);
    auto& client = clients.Of(row.type, EAdNetworkType::_UNITY_ADS);
    unit->Load(1, 1, nullptr);
    const std::string state = row.state;
    if (state != "loading") {
      // "ready" and "showing" both go through OnLoaded. "showing" adds just the Show call below,
      // without an OnShowing from the client, so the request to show is already enough to refuse a
      // load.
      FakeClients::Answer(client, [&](IOnClientAdUnit& s) {
        if (state == "failed") {
          s.OnFailedToLoad(1, "x");
        } else {
          s.OnLoaded();
        }
      });
      // Moves past the 37 s lock, so that the row tests the failed state and not the lock.
      if (state == "failed") clock.now += 40;
      if (state == "showing") unit->Show(5);
    }
    // Taken before the second load, because a refusal must leave the status exactly as it was
    // while still telling the owner of the failure.
    const EAdUnitStatus before = unit->_eAdUnitStatus();
    fresh.calls.clear();
    unit->Load(0, 2, nullptr);
    if (row.refused) {
      EXPECT_EQ(unit->_eAdUnitStatus(), before) << row.state;
      EXPECT_EQ(fresh.calls, (std::vector<std::string>{"failed", "next"})) << row.state;
    } else {
      EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_LOADING) << row.state;
    }
  }
}

// One full life of an ad per type: load, show, click, reward, close, gone.
TEST_F(AdUnitTest, CallbacksByType) {
  struct Row {
    EAdUnitType::E type;
    EAdNetworkType::E network;
    // What the owner hears: banner and game top report "loaded", the interstitial ends with a
    // status and the reward with its result. The game top is the one type here that does not ask
    // for the next unit.
    std::vector<std::string> owner;
    // Price 1 and rule 4 come from the Load below, except for the game top, which reports 0 for
    // both. ETAdLoaded and the creative's id appear for the cross promotion row and not for the
    // native ones, although the same creative is passed to each.
    std::vector<std::string> events;
  };
  const std::string nativeFields = " net=5 type=";
  const std::vector<Row> rows = {
      {EAdUnitType::_BANNER,
       EAdNetworkType::_UNITY_ADS,
       {"loaded", "showing", "next"},
       {"ETShow net=5 type=0 price=1 ad= rule=4", "ETClick net=5 type=0 price=1 ad= rule=4"}},
      {EAdUnitType::_INTERSTITIAL,
       EAdNetworkType::_UNITY_ADS,
       {"showing", "status 7", "next"},
       {"ETShow net=5 type=1 price=1 ad= rule=4", "ETClick net=5 type=1 price=1 ad= rule=4"}},
      {EAdUnitType::_REWARD,
       EAdNetworkType::_UNITY_ADS,
       {"showing", "earned", "next"},
       {"ETShow net=5 type=2 price=1 ad= rule=4", "ETClick net=5 type=2 price=1 ad= rule=4",
        "ETReward net=5 type=2 price=1 ad= rule=4 ignore=1"}},
      {EAdUnitType::_REWARD,
       EAdNetworkType::_CROSS_PROMOTION,
       {"showing", "earned", "next"},
       {"ETAdLoaded net=0 type=2 price=1 ad=ad-9", "ETShow net=0 type=2 price=1 ad=ad-9 rule=4",
        "ETClick net=0 type=2 price=1 ad=ad-9 rule=4",
        "ETReward net=0 type=2 price=1 ad=ad-9 rule=4 ignore=1"}},
      {EAdUnitType::_GAME_TOP,
       EAdNetworkType::_GAME_OFFERS,
       {"loaded"},
       {"ETShow net=9 type=3 price=0 ad= rule=0", "ETClick net=9 type=3 price=0 ad= rule=0"}},
  };
  for (const Row& row : rows) {
    FakeOwner fresh;
    // Makes the reward rows end in "ignore=1", which proves that the flag is read from the owner.
    fresh.ignore = true;
    net.events.clear();
    auto unit = Make(row.type, row.network, fresh);
    auto& client = clients.Of(row.type, row.network);
    unit->Load(1, 4, &creative);
    EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_LOADING);
    FakeClients::Answer(client, [](IOnClientAdUnit& s) { s.OnLoaded(); });
    EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_READY);
    EXPECT_EQ(unit->Show(6), EAdUnitStatus::_READY);
    // Each type gets the same five callbacks, including those that mean nothing to it: OnRewarded
    // on a banner must leave no trace. They run in a single Answer, so a Destroy made during the
    // sequence would count as inside a callback.
    FakeClients::Answer(client, [](IOnClientAdUnit& s) {
      s.OnShowing();
      s.OnClicked();
      s.OnRewarded();
      s.OnClosed();
      s.OnDestroy();
    });
    EXPECT_EQ(fresh.calls, row.owner) << EAdUnitType::GetString(row.type);
    EXPECT_EQ(net.events, row.events) << EAdUnitType::GetString(row.type);
    EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_NULL) << EAdUnitType::GetString(row.type);
    // Runs the queued work outside the client's callback. The counter stays 0 only if no client
    // was destroyed while one of its own callbacks was still on the stack.
    dispatcher.Drain();
    EXPECT_EQ(client.destroyedInsideCallback, 0);
  }
}

// Closing alone ends the show as "unearned", and the scenario still gets its "next", so a reward
// skipped by the player does not stall the loading.
TEST_F(AdUnitTest, ARewardClosedWithoutOnRewardedIsNotEarned) {
  auto unit = Make(EAdUnitType::_REWARD, EAdNetworkType::_ADMOB, owner);
  auto& client = clients.Of(EAdUnitType::_REWARD, EAdNetworkType::_ADMOB);
  unit->Load(0, 1, nullptr);
  FakeClients::Answer(client, [](IOnClientAdUnit& s) { s.OnLoaded(); });
  unit->Show(5);
  FakeClients::Answer(client, [](IOnClientAdUnit& s) {
    s.OnShowing();
    s.OnClosed();
    s.OnDestroy();
  });
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"showing", "unearned", "next"}));
}

// Locking and reporting are separate decisions. A native failure locks and stays silent, while the
// cross promotion interstitial reports and does not lock. For the game top the code decides: 2
// locks without a report, 1010 reports without a lock.
TEST_F(AdUnitTest, FailureReports) {
  struct Row {
    EAdUnitType::E type;
    EAdNetworkType::E network;
    int code;
    bool locked;
    std::vector<std::string> events;
  };
  const std::vector<Row> rows = {
      {EAdUnitType::_INTERSTITIAL, EAdNetworkType::_ADMOB, 3, true, {}},
      {EAdUnitType::_INTERSTITIAL,
       EAdNetworkType::_CROSS_PROMOTION,
       111,
       false,
       {"ETLoadFailed net=0 type=1 price=2 ad=ad-9 code=111"}},
      {EAdUnitType::_BANNER, EAdNetworkType::_CROSS_PROMOTION, 2, false, {}},
      {EAdUnitType::_GAME_TOP, EAdNetworkType::_GAME_OFFERS, 2, true, {}},
      {EAdUnitType::_GAME_TOP,
       EAdNetworkType::_GAME_OFFERS,
       1010,
       false,
       {"ETLoadFailed net=9 type=3 price=0 ad= code=1010"}},
  };
  for (const Row& row : rows) {
    FakeOwner fresh;
    net.events.clear();
    auto unit = Make(row.type, row.network, fresh);
    unit->Load(2, 4, &creative);
    FakeClients::Answer(clients.Of(row.type, row.network),
                        [&](IOnClientAdUnit& s) { s.OnFailedToLoad(row.code, "x"); });
    // The level is read back from the unit because a game top works at price 0 even though 2 was
    // passed to Load.
    EXPECT_EQ(unit->IsLock(unit->_adUnitPrice()), row.locked) << row.code;
    EXPECT_EQ(net.events, row.events) << row.code;
  }
}

// The banner is hidden at once, but its client is still running the callback that failed, so
// Destroy is queued and comes with Drain. The unit ends at _NULL, not at _FAILED.
TEST_F(AdUnitTest, ABannerFailingInsideItsCallbackIsDestroyedOnlyAfterIt) {
  auto unit = Make(EAdUnitType::_BANNER, EAdNetworkType::_ADMOB, owner);
  auto& client = clients.Of(EAdUnitType::_BANNER, EAdNetworkType::_ADMOB);
  unit->Load(0, 1, nullptr);
  FakeClients::Answer(client, [](IOnClientAdUnit& s) { s.OnFailedToLoad(3, "no fill"); });
  EXPECT_EQ(client.calls.back(), "Hide");
  dispatcher.Drain();
  EXPECT_EQ(client.destroyedInsideCallback, 0);
  EXPECT_EQ(client.calls.back(), "Destroy");
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"failed", "next"}));
  EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_NULL);
}

// These failures are found before a client is asked for anything: the owner hears of them within
// Load and the client record stays without calls.
TEST_F(AdUnitTest, LocalFailures) {
  struct Row {
    EAdUnitType::E type;
    EAdNetworkType::E network;
    ExampleAdUnit::AdUnitsId ids;
    bool withCreative;
    bool noClient;
    // The code the row stands for. Rows with kNoHouseLoader also check the reported event; the
    // others use it as a label in the failure output.
    int code;
  };
  const std::vector<Row> rows = {
      // A network without ad unit ids, or with an empty one, is an invalid request.
      {EAdUnitType::_INTERSTITIAL, EAdNetworkType::_FACEBOOK, std::nullopt, false, false, 1},
      {EAdUnitType::_INTERSTITIAL, EAdNetworkType::_FACEBOOK,
       std::array<std::string, 3>{"", "", ""}, false, false, 1},
      // A house network without its loader, or a house rule without a creative.
      {EAdUnitType::_INTERSTITIAL, EAdNetworkType::_VEMU_ADVERTISING, kIds, false, false,
       kNoHouseLoader},
      {EAdUnitType::_INTERSTITIAL, EAdNetworkType::_CROSS_PROMOTION, kIds, true, true,
       kNoHouseLoader},
  };
  for (const Row& row : rows) {
    FakeOwner fresh;
    std::unique_ptr<ExampleAdUnit> unit;
    if (row.noClient) {  // a house network whose loader cannot be made
      // An empty pointer from the maker stands for a loader that cannot be made. It replaces the
      // fixture's fake maker for the rest of the test, which is why the row using it comes last.
      ClientAdUnitFactory::SetMaker([](EAdUnitType::E, EAdNetworkType::E, IOnClientAdUnit&) {
        return std::unique_ptr<IClientAdUnit>();
      });
    }
    unit = std::make_unique<ExampleInterstitial>(row.network, row.ids, fresh);
    if (row.noClient) {
      ClientAdUnitFactory::SetMaker([](EAdUnitType::E, EAdNetworkType::E, IOnClientAdUnit&) {
        return std::unique_ptr<IClientAdUnit>();
      });
    }
    unit->Load(1, 3, row.withCreative ? &creative : nullptr);
    EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_FAILED) << row.code;
    EXPECT_EQ(fresh.calls, (std::vector<std::string>{"failed", "next"})) << row.code;
    // Of creates an empty record when no client was made, so the count is 0 in that case too.
    EXPECT_EQ(clients.Of(row.type, row.network).calls.size(), 0u) << row.code;
    if (row.code == kNoHouseLoader) {
      ASSERT_FALSE(net.events.empty());
      EXPECT_NE(net.events.back().find("code=100"), std::string::npos);
    }
  }
}

// The unit asks the owner on each answer whether its rule is still served. If not, it returns to
// _NULL without telling the owner, and its client is destroyed later from the queue, outside the
// callback.
TEST_F(AdUnitTest, AnAnswerForARuleNoLongerServedIsDropped) {
  auto unit = Make(EAdUnitType::_INTERSTITIAL, EAdNetworkType::_ADMOB, owner);
  auto& client = clients.Of(EAdUnitType::_INTERSTITIAL, EAdNetworkType::_ADMOB);
  unit->Load(0, 1, nullptr);
  owner.serving = false;  // the rule was dropped meanwhile
  FakeClients::Answer(client, [](IOnClientAdUnit& s) { s.OnLoaded(); });
  EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_NULL);
  dispatcher.Drain();
  EXPECT_EQ(client.calls.back(), "Destroy");
  EXPECT_EQ(client.destroyedInsideCallback, 0);
  EXPECT_TRUE(owner.calls.empty());
  // A late answer once the unit no longer loads changes nothing either.
  FakeClients::Answer(client, [](IOnClientAdUnit& s) { s.OnFailedToLoad(3, "late"); });
  // The record keeps its sink after Destroy and the unit is still alive, so the late failure does
  // reach it. It must neither change the status nor lock level 0.
  EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_NULL);
  EXPECT_FALSE(unit->IsLock(0));
}

// Time limits are checked in Tick, against the time passed in, so the test can probe both sides of
// a limit without moving the clock. The load limit is inclusive: still loading at 29 s, failed at
// 30 s.
TEST_F(AdUnitTest, NothingWaitsForEver) {
  // A load without an answer fails as a network error after 30 s.
  auto unit = Make(EAdUnitType::_INTERSTITIAL, EAdNetworkType::_ADMOB, owner);
  auto& client = clients.Of(EAdUnitType::_INTERSTITIAL, EAdNetworkType::_ADMOB);
  unit->Load(0, 1, nullptr);
  unit->Tick(clock.now + 29);
  EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_LOADING);
  unit->Tick(clock.now + 30);
  EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_FAILED);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"failed", "next"}));

  struct Row {
    // Selects the limit under test: without OnShowing the 5 s limit for the start applies, with it
    // the show time plus 120 s.
    bool showingSeen;
    std::int64_t stillOpen;
    std::int64_t ended;
  };
  // Show time 6 s: no OnShowing within 5 s, or no close within 6 + 120 s.
  for (const Row row : {Row{false, 4, 5}, Row{true, 125, 126}}) {
    // Moves from 43200 to 43300 and then to 43400, well clear of a 37 s lock that the timed-out
    // load may have left on level 0.
    clock.now += 100;
    owner.calls.clear();
    net.events.clear();
    unit->Load(0, 2, nullptr);
    FakeClients::Answer(client, [](IOnClientAdUnit& s) { s.OnLoaded(); });
    unit->Show(6);
    if (row.showingSeen) {
      FakeClients::Answer(client, [](IOnClientAdUnit& s) { s.OnShowing(); });
    }
    // With a show time of 6 s the second limit is 6 + 120 = 126: still open at 125, ended at 126.
    // In the first row the same step is 4 and 5.
    unit->Tick(clock.now + row.stillOpen);
    EXPECT_TRUE(unit->IsShowOpen());
    unit->Tick(clock.now + row.ended);
    EXPECT_FALSE(unit->IsShowOpen());
    EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_NULL);
    EXPECT_EQ(owner.calls.back(), "next");
    // The status comes just before "next", so the owner learns how the show ended before it is
    // told to load again.
    EXPECT_EQ(owner.calls[owner.calls.size() - 2], "status 8");
    EXPECT_EQ(net.events.back(), "ETShowError net=3 type=1 price=0 ad=");
    // The ad that closes after all is ignored.
    owner.calls.clear();
    // The timeout has already sent "next"; if this late close were accepted, the scenario would be
    // moved on twice for one ad.
    FakeClients::Answer(client, [](IOnClientAdUnit& s) {
      s.OnClosed();
      s.OnDestroy();
    });
    EXPECT_TRUE(owner.calls.empty());
  }
}

}  // namespace
}  // namespace Vemu
