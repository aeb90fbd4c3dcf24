// The showing scenarios on fake clients: rules counted and dropped, a long list of failing rules
// worked through without recursion, new rules asked for on the throttle, kids mode, the one open
// interstitial request, the period counted from a real showing, the banner's pause, and the
// reward and game-top requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/scenario_banner.h"
#include "sdk/ads/scenario_game_top.h"
#include "sdk/ads/scenario_interstitial.h"
#include "sdk/ads/scenario_reward.h"
#include "sdk/base/rule_game_top.h"
#include "tests/sdk/ads/scenario_fixture.h"

namespace Vemu {
namespace {

using kg_test::ScenarioFixture;
constexpr auto kAdmob = EAdNetworkType::_ADMOB;
constexpr auto kUnity = EAdNetworkType::_UNITY_ADS;
constexpr auto kInter = EAdUnitType::_INTERSTITIAL;
constexpr auto kBanner = EAdUnitType::_BANNER;
constexpr auto kReward = EAdUnitType::_REWARD;

struct ScenarioTest : ScenarioFixture {
  std::vector<std::string> calls;
  DL_OnBeforeShowing Before(const std::string& _name) {
    return [this, _name](bool _b) { calls.push_back(_name + " before " + std::to_string(_b)); };
  }
  DL_OnInterstitialClosed Closed(const std::string& _name) {
    return [this, _name](std::int32_t _s) {
      calls.push_back(_name + " closed " + std::to_string(_s));
    };
  }
  // The interstitial scenario with one ready AdMob ad.
  void ReadyInterstitial(ScenarioInterstitial& _s, int _limit = -1) {
    _s.SetScenario({Rule(4, kAdmob, _limit)});
    _s.RunLoadNextAdUnit();
    Answer(kInter, kAdmob, [](IOnClientAdUnit& c) { c.OnLoaded(); });
  }
  void ShowAndClose(EAdUnitType::E _type) {
    Answer(_type, kAdmob, [](IOnClientAdUnit& c) {
      c.OnShowing();
      c.OnClosed();
      c.OnDestroy();
    });
  }
};

TEST_F(ScenarioTest, ShowingsAreCountedAgainstTheRuleServed) {
  struct Row {
    std::shared_ptr<ARule> rule;
    int showingsKept;  // showings after which the rule is still in the list
  };
  const std::vector<Row> rows = {
      {Rule(1, kAdmob, 3, 2), 0},  // "L" 3, "V" 2: shown once more, then gone
      {Rule(1, kAdmob, 1, 0), 0},  {Rule(1, kAdmob, 2, 0), 1},
      {Rule(1, kAdmob, -1, 0), 5},  // no limit: never dropped
      {Cross(1, "c"), 0},           // a creative of the cross promotion: once
  };
  for (const Row& row : rows) {
    ScenarioInterstitial s;
    s.SetScenario({row.rule, Rule(2, kUnity)});
    s.RunLoadNextAdUnit();
    for (int i = 0; i < row.showingsKept; ++i) {
      s.OnShowing(false);
      EXPECT_EQ(s.RuleCount(), 2u);
    }
    s.OnShowing(false);
    EXPECT_EQ(s.RuleCount(), row.showingsKept >= 5 ? 2u : 1u);
  }
}

TEST_F(ScenarioTest, AShowingAfterANewListCountsAgainstNothingOfIt) {
  ScenarioInterstitial s;
  s.SetScenario({Rule(1, kAdmob, 1)});
  s.RunLoadNextAdUnit();
  const std::shared_ptr<ARule> fresh = Rule(2, kAdmob, 1);
  s.SetScenario({fresh});
  s.OnShowing(false);
  EXPECT_EQ(s.RuleCount(), 1u);
  EXPECT_EQ(fresh->GetCountShowingValue(), 0);
}

TEST_F(ScenarioTest, AUnitWithoutARuleServedOnlyReportsItsStatus) {
  ScenarioInterstitial s;
  ReadyInterstitial(s);
  s.SetScenario({Rule(5, kAdmob)});  // not yet started: the loader serves no rule
  Client(kInter, kAdmob).calls.clear();
  EXPECT_EQ(s.Loader().ShowAdUnitReady(), EAdUnitStatus::_READY);
  EXPECT_TRUE(Client(kInter, kAdmob).calls.empty());
}

TEST_F(ScenarioTest, ThousandsOfFailingRulesAreWorkedThroughInALoop) {
  Client(kInter, kAdmob).failAtOnce = 3;
  std::vector<std::shared_ptr<ARule>> rules;
  for (int i = 0; i < 20000; ++i) rules.push_back(Rule(i, kAdmob));
  ScenarioInterstitial s;
  s.SetScenario(std::move(rules));
  s.RunLoadNextAdUnit();
  EXPECT_EQ(s.RuleCount(), 0u);
  // One request to the network; the rest refused by the lock.
  EXPECT_EQ(Client(kInter, kAdmob).calls.size(), 1u);
}

TEST_F(ScenarioTest, NewRulesAreAskedForOnTheThrottle) {
  const std::int64_t start = clock.now;
  ScenarioBanner s;
  s.SetScenario({});
  clock.now = start + 20;
  s.RunLoadNextAdUnit();  // the stored scenarios are due at start + 34: a retry waits
  EXPECT_TRUE(s.IsRetryPending());
  EXPECT_TRUE(Client(kBanner, kAdmob).calls.empty());
  // Asked again meanwhile: reported once per process, not again.
  s.RunLoadNextAdUnit();
  s.RunLoadNextAdUnit();
  EXPECT_EQ(net.crashes, (std::vector<std::string>{"Scenario GetNewScenario TWO  421"}));
  clock.now = start + 34;
  s.Tick(clock.now);
  EXPECT_TRUE(Client(kBanner, kAdmob).calls.empty());
  clock.now = start + 35;
  s.Tick(clock.now);
  // The stored banner scenario: AdMob at the high level.
  EXPECT_EQ(Client(kBanner, kAdmob).calls, (std::vector<std::string>{"Load banner-id 2"}));
  EXPECT_TRUE(net.requests.empty());
}

TEST_F(ScenarioTest, AnAnswerWithoutAListIsAskedAgainAndTheScenarioNeverRunsDry) {
  ScenarioInterstitial s;
  s.SetScenario({});
  const std::int64_t start = clock.now;
  clock.now = start + 56;
  s.RunLoadNextAdUnit();  // the stored scenario first (due at start + 34)
  ASSERT_EQ(Client(kInter, kAdmob).calls.size(), 1u);
  // Its one rule fails: the list is dry, and the server is asked.
  Answer(kInter, kAdmob, [](IOnClientAdUnit& c) { c.OnFailedToLoad(3, "no fill"); });
  ASSERT_EQ(net.requests.size(), 1u);
  EXPECT_EQ(net.requests[0].what, "init");
  // No list for the interstitial: a retry waits on the throttle.
  net.requests[0].onReceive(R"({"G":{},"R":{"I":true},"E":"","Q":[]})", kInter);
  EXPECT_TRUE(s.IsRetryPending());
  for (int i = 0; i < 120 && net.requests.size() < 2; ++i) s.Tick(++clock.now);
  ASSERT_EQ(net.requests.size(), 2u);
  // A second answer without a list: the stored scenario at once.
  Client(kInter, kAdmob).calls.clear();
  net.requests[1].onReceive(R"({"G":{},"R":{"I":true},"E":"","Q":[]})", kInter);
  EXPECT_EQ(Client(kInter, kAdmob).calls, (std::vector<std::string>{"Load inter-id 2"}));
}

TEST_F(ScenarioTest, KidsModeLoadsNoNativeAdAndAnswersTheInterstitialWithNine) {
  ads.kidsMode = true;
  ScenarioBanner banner;
  banner.SetScenario({Rule(1, kAdmob)});
  banner.RunLoadNextAdUnit();
  banner.Show();
  ScenarioInterstitial inter;
  inter.SetScenario({Rule(1, kAdmob)});
  inter.RunLoadNextAdUnit();
  inter.Show(Before("a"), Closed("a"));
  EXPECT_TRUE(calls.empty());  // always through the dispatcher
  dispatcher.Drain();
  EXPECT_EQ(calls, (std::vector<std::string>{"a closed 9"}));
  ScenarioReward reward;
  reward.SetScenario({Rule(1, kAdmob), Cross(2, "house-ad")});
  reward.RunLoadNextAdUnit();
  EXPECT_TRUE(Client(kBanner, kAdmob).calls.empty());
  EXPECT_TRUE(Client(kInter, kAdmob).calls.empty());
  EXPECT_TRUE(Client(kReward, kAdmob).calls.empty());
  EXPECT_EQ(Client(kReward, EAdNetworkType::_CROSS_PROMOTION).calls,
            (std::vector<std::string>{"LoadHouse 0 house-ad 2"}));
}

TEST_F(ScenarioTest, OneInterstitialRequestAtATime) {
  ScenarioInterstitial s;
  ReadyInterstitial(s);
  s.Show(Before("a"), Closed("a"));
  s.Show(Before("b"), Closed("b"));  // while a is up
  dispatcher.Drain();
  EXPECT_EQ(calls, (std::vector<std::string>{"a before 1", "b closed 4"}));
  ShowAndClose(kInter);
  dispatcher.Drain();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a before 1", "b closed 4", "a before 0", "a closed 7"}));
}

TEST_F(ScenarioTest, ACallerMayAskAgainFromInsideItsClosedCallback) {
  ScenarioInterstitial s;
  s.SetScenario({Rule(4, kAdmob)});
  s.RunLoadNextAdUnit();  // still loading
  s.Show(Before("a"), [this, &s](std::int32_t _status) {
    calls.push_back("a closed " + std::to_string(_status));
    s.Show(Before("b"), Closed("b"));
  });
  dispatcher.Drain();
  EXPECT_EQ(calls, (std::vector<std::string>{"a closed 2", "b closed 2"}));
}

TEST_F(ScenarioTest, ThePeriodCountsFromAnInterstitialThatReallyShowed) {
  ads.interstitialPeriod = 60;
  ScenarioInterstitial s;
  ReadyInterstitial(s);
  s.Show(Before("a"), Closed("a"));
  // The ad never shows: the watchdog ends the request.
  s.Tick(clock.now + 5);
  dispatcher.Drain();
  EXPECT_EQ(calls, (std::vector<std::string>{"a before 1", "a before 0", "a closed 8"}));
  calls.clear();
  Answer(kInter, kAdmob, [](IOnClientAdUnit& c) { c.OnLoaded(); });
  s.Show(Before("b"), Closed("b"));  // no period: nothing was shown
  ShowAndClose(kInter);
  dispatcher.Drain();
  Answer(kInter, kAdmob, [](IOnClientAdUnit& c) { c.OnLoaded(); });
  clock.now += 59;
  s.Show(Before("c"), Closed("c"));
  dispatcher.Drain();
  clock.now += 1;
  s.Show(Before("d"), Closed("d"));
  dispatcher.Drain();
  EXPECT_EQ(calls, (std::vector<std::string>{"b before 1", "b before 0", "b closed 7", "c closed 4",
                                             "d before 1"}));
}

TEST_F(ScenarioTest, ABannerLoadedDuringAPauseWaitsForItsEnd) {
  ScenarioBanner s;
  s.SetScenario({Rule(1, kAdmob)});
  s.Show();  // the game asked for it; not yet loaded
  s.SetPause(true);
  Answer(kBanner, kAdmob, [](IOnClientAdUnit& c) { c.OnLoaded(); });
  EXPECT_EQ(Client(kBanner, kAdmob).calls, (std::vector<std::string>{"Load banner-id 1", "Hide"}));
  s.SetPause(false);
  EXPECT_EQ(Client(kBanner, kAdmob).calls.back(), "Show 5");
  EXPECT_TRUE(s._isShowing());
  // Kids mode switched on hides it.
  s.OnKidsMode(true);
  EXPECT_FALSE(s._isShowing());
  EXPECT_EQ(Client(kBanner, kAdmob).calls.back(), "Destroy");
}

TEST_F(ScenarioTest, ASecondRewardRequestEndsTheFirstUnearned) {
  ScenarioReward s;
  s.SetScenario({Rule(1, kAdmob)});
  s.RunLoadNextAdUnit();
  Answer(kReward, kAdmob, [](IOnClientAdUnit& c) { c.OnLoaded(); });
  auto finished = [this](const std::string& _name) {
    return [this, _name](bool _f, const std::string& _k, const std::string& _v) {
      calls.push_back(_name + " " + std::to_string(_f) + " " + _k + _v);
    };
  };
  s.Show(finished("a"), false, "k", "1");
  s.Show(finished("b"), false, "k", "2");
  Answer(kReward, kAdmob, [](IOnClientAdUnit& c) {
    c.OnShowing();
    c.OnRewarded();
    c.OnClosed();
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"a 0 k1", "b 1 k2"}));
}

TEST_F(ScenarioTest, TheGameTopOutsideKidsModeFinishesAtOnce) {
  ScenarioGameTop s;
  TRules game;
  game.Y = "g";
  s.SetScenario({std::make_shared<RuleGameTop>(game)});
  s.RunLoadNextAdUnit();
  int finished = 0;
  s.Show(Before("top"), [&finished] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Client(EAdUnitType::_GAME_TOP, EAdNetworkType::_GAME_OFFERS).calls.empty());
}

}  // namespace
}  // namespace Vemu
