// The curator: settings applied only without an error text, queues of types not in use dropped,
// the stored fallbacks after an unreadable answer, each network asked once, the hand-over held
// until every asked network has answered and until start-up has called the continuation, and
// network answers from plug-in threads brought to the main thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/base/ad_clock.h"
#include "sdk/base/umtd.h"
#include "sdk/net/qurator.h"
#include "sdk/net/thread_timer.h"
#include "tests/sdk/net/sdk_fixture.h"

namespace Vemu {
namespace {

using kg_test::FakeScenario;

// An answer with one queue per {type, networks}.
std::string Answer(const std::vector<std::pair<int, std::vector<int>>>& _queues,
                   const std::string& _error = "") {
  // Assembles the JSON by hand. "U" is numbered from 1 inside each queue, so ids repeat between
  // queues. Answer({{0, {3}}}) gives one queue with "A":0 holding one rule
  // {"U":1,"A":3,"L":-1,"S":5,"P":1}.
  std::string q;
  for (const auto& [type, networks] : _queues) {
    if (!q.empty()) q += ',';
    q += "{\"A\":" + std::to_string(type) + ",\"R\":[";
    for (std::size_t i = 0; i < networks.size(); ++i) {
      if (i > 0) q += ',';
      const std::string n = std::to_string(networks[i]);
      q += "{\"U\":" + std::to_string(i + 1) + ",\"A\":" + n + ",\"L\":-1,\"S\":5,\"P\":1";
      // A rule for network 0 is built into one rule per entry of "B". One entry keeps it at one
      // rule, so LastNetworks can be compared directly with the list passed in here.
      if (networks[i] == 0) q += R"(,"B":[{"Y":"c"}])";
      q += '}';
    }
    q += "]}";
  }
  // The error text is pasted in unescaped, so it must hold no quote or backslash. The period 25
  // differs from the 13 read before any settings are applied, which lets a test tell the two
  // apart.
  return R"({"G":{"SessionPeriod":25,"P":"https://img.example","RD":"https://click.example"},)"
         R"("R":{"I":true},"E":")" +
         _error + R"(","Q":[)" + q + "]}";
}

struct QuratorTest : kg_test::SdkFixture {
  kg_test::RecordingNet net;
  FakeScenario banner{EAdUnitType::_BANNER};
  FakeScenario interstitial{EAdUnitType::_INTERSTITIAL};
  FakeScenario reward{EAdUnitType::_REWARD};
  FakeScenario gameTop{EAdUnitType::_GAME_TOP};
  DL_OnDone continuation;
  int hookCalls = 0;

  // The base goes first because it resets the slots and creates the local store; the timer and the
  // curator are then set up on top of that clean state.
  void SetUp() override {
    SdkFixture::SetUp();
    ThreadTimer::Create();
    // The hook keeps the continuation instead of running it, so a test decides when start-up ends
    // and can look at the lists still being held.
    Qurator::Create([this](DL_OnDone _onDone) {
      ++hookCalls;
      continuation = std::move(_onDone);
    });
  }
  static Qurator& Q() { return *Qurator::_this(); }
  // Start-up has finished: the first hand-over goes on.
  void FinishStartUp() {
    // A missing continuation means the hook has not been called yet. A failed ASSERT leaves this
    // helper but not the test that called it, so the checks after it still run.
    ASSERT_TRUE(continuation);
    continuation();
  }
};

TEST_F(QuratorTest, FirstHandOverWaitsForStartUp) {
  // Network 2 answers inside OnInit, so the unfinished start-up is the one thing left to hold the
  // list back.
  core.answerAtOnce = {{2, true}};
  Q().OnInit(Answer({{0, {2}}}), EAdUnitType::_SELECT);
  EXPECT_TRUE(Q()._isInitDone());
  EXPECT_EQ(hookCalls, 1);
  EXPECT_TRUE(banner.lists.empty());
  EXPECT_TRUE(Q().HasWaitingRules(EAdUnitType::_BANNER));
  FinishStartUp();
  ASSERT_EQ(banner.lists.size(), 1u);
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{2}));
  EXPECT_EQ(banner.loads, 1);
  EXPECT_FALSE(Q().HasWaitingRules(EAdUnitType::_BANNER));

  // Later hand-overs go at once.
  Q().OnScenarioGet(Answer({{0, {1}}}), EAdUnitType::_BANNER, false);
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{1}));
  // The count stays at 1: the hook belongs to the first hand-over, and the fetch above reached the
  // banner without passing through it.
  EXPECT_EQ(hookCalls, 1);
}

TEST_F(QuratorTest, SettingsAreAppliedOnlyWithoutAnErrorText) {
  core.answerAtOnce = {{2, true}};
  Q().OnInit(Answer({{0, {2}}}, "x"), EAdUnitType::_SELECT);
  EXPECT_TRUE(Q()._isInitDone());
  // 13 is the period read while none has been stored, so seeing it here shows that the 25 in the
  // answer was skipped because of the error text "x".
  EXPECT_EQ(Store()._sessionPeriod(), 13);
  EXPECT_EQ(ThreadTimer::Instance()->_sessionSendPeriod(), 13);
  EXPECT_TRUE(views.domenUrlImage.empty());
  FinishStartUp();
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{2}));  // its scenarios are still read

  Q().OnInit(Answer({{0, {2}}}), EAdUnitType::_BANNER);
  EXPECT_EQ(Store()._sessionPeriod(), 25);
  EXPECT_EQ(ThreadTimer::Instance()->_sessionSendPeriod(), 25);
  EXPECT_EQ(views.domenUrlImage, "https://img.example");
  EXPECT_EQ(views.domenUrlClick, "https://click.example");

  // An unreadable answer counts as not done; an empty one leaves the flag.
  Q().OnInit("{", EAdUnitType::_BANNER);
  EXPECT_FALSE(Q()._isInitDone());
  // A readable answer sets the flag again first. The empty answer after it would show up as false
  // if it cleared the flag.
  Q().OnInit(Answer({}), EAdUnitType::_BANNER);
  Q().OnInit("", EAdUnitType::_BANNER);
  EXPECT_TRUE(Q()._isInitDone());
}

TEST_F(QuratorTest, EmptyInitStartsWithTheStoredFallbacks) {
  Q().OnInit("", EAdUnitType::_SELECT);
  EXPECT_FALSE(Q()._isInitDone());
  ASSERT_EQ(net.crashes.size(), 1u);
  EXPECT_EQ(net.crashes[0].methodName, "ParseScenario : _SELECT");
  // Several stored scenarios name network 3, yet it is asked for once.
  EXPECT_EQ(core.asked, (std::vector<int>{3}));  // the fallbacks are AdMob rules
  EXPECT_EQ(hookCalls, 0);
  // AdMob refused (a Huawei build): its rules are handed over anyway.
  Q().OnAddNetworkInit(EAdNetworkType::_ADMOB, false);
  // A refusal counts as an answer: it ends the wait for the network, and the rules go out all the
  // same.
  EXPECT_EQ(Q().NetworkStatus().at(EAdNetworkType::_ADMOB)._eAdNetworkInitStatus(),
            Qurator::EAdNetworkInitStatus::_REJECTED);
  FinishStartUp();
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{3}));
  EXPECT_EQ(interstitial.LastNetworks(), (std::vector<int>{3}));
  EXPECT_EQ(reward.LastNetworks(), (std::vector<int>{3}));
  EXPECT_EQ(banner.lists.back()[0]->GetShowTime(), 38);
  // There is no stored scenario for the game top, so the fallback leaves it without a list.
  EXPECT_TRUE(gameTop.lists.empty());
}

TEST_F(QuratorTest, HouseNetworksAreAnsweredAtOnceAndHandedOverInTheCall) {
  // Every network named below answers from inside AddNetworkInit, so the curator is called back
  // while its own OnInit is still running.
  core.answerAtOnce = {{0, true}, {1, true}, {2, true}, {9, true}};
  // The curator from SetUp holds its continuation back. It is replaced by one whose hook continues
  // at once, so the whole chain ends before OnInit returns.
  Qurator::Destroy();
  Qurator::Create([](DL_OnDone _onDone) { _onDone(); });
  Q().OnInit(Answer({{0, {0, 1}}, {1, {2}}, {3, {9}}}), EAdUnitType::_SELECT);
  EXPECT_EQ(core.asked, (std::vector<int>{0, 1, 2, 9}));
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{0, 1}));
  EXPECT_EQ(interstitial.LastNetworks(), (std::vector<int>{2}));
  EXPECT_EQ(gameTop.LastNetworks(), (std::vector<int>{9}));
  // _ERROR stands for no type waiting: the hand-over is complete.
  EXPECT_EQ(Q()._eAdUnitTypeWaiting(), EAdUnitType::_ERROR);
}

TEST_F(QuratorTest, HandOverWaitsForEveryNetworkAndEachIsAskedOnce) {
  core.answerAtOnce = {{3, true}};
  Q().OnInit(Answer({{0, {3}}, {1, {4}}}), EAdUnitType::_SELECT);
  // Both networks are asked in one pass, in the order the queues name them. Network 3 has answered
  // by now; network 4 alone holds the hand-over.
  EXPECT_EQ(core.asked, (std::vector<int>{3, 4}));
  EXPECT_EQ(hookCalls, 0);  // Facebook has not answered
  Q().OnAddNetworkInit(EAdNetworkType::_FACEBOOK, true);
  FinishStartUp();
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{3}));
  EXPECT_EQ(interstitial.LastNetworks(), (std::vector<int>{4}));

  // A later init naming the same networks asks for none of them again.
  Q().OnInit(Answer({{1, {4, 3}}}), EAdUnitType::_INTERSTITIAL);
  EXPECT_EQ(core.asked, (std::vector<int>{3, 4}));
  EXPECT_EQ(interstitial.LastNetworks(), (std::vector<int>{4, 3}));

  // A network still waiting is not asked again either, and the hand-over waits for it.
  Q().OnInit(Answer({{0, {5}}}), EAdUnitType::_BANNER);
  Q().OnInit(Answer({{2, {5}}}), EAdUnitType::_REWARD);
  EXPECT_EQ(core.asked, (std::vector<int>{3, 4, 5}));
  // The one list is still {3} from start-up. The list naming network 5 is held until that network
  // answers.
  EXPECT_EQ(banner.lists.size(), 1u);
  Q().OnAddNetworkInit(EAdNetworkType::_UNITY_ADS, true);
  EXPECT_EQ(reward.LastNetworks(), (std::vector<int>{5}));
}

TEST_F(QuratorTest, QueuesOfTypesNotInUseAreDropped) {
  ads.rewardIsUse = false;
  core.answerAtOnce = {{2, true}};
  // Type 2 is switched off above and type 4 is not a type in use, so of the three queues the
  // banner's is the one left.
  Q().OnInit(Answer({{2, {2}}, {4, {2}}, {0, {2}}}), EAdUnitType::_SELECT);
  FinishStartUp();
  EXPECT_TRUE(reward.lists.empty());
  EXPECT_FALSE(Q().HasWaitingRules(EAdUnitType::_REWARD));
  EXPECT_EQ(banner.lists.size(), 1u);
}

TEST_F(QuratorTest, ANewerListReplacesOneWaiting) {
  core.answerAtOnce = {{2, true}};
  // An answer without queues gets start-up out of the way and leaves the scenarios with no list,
  // so later counts start from nothing.
  Q().OnInit(Answer({}), EAdUnitType::_SELECT);
  FinishStartUp();

  // A banner fetch whose answer also holds an interstitial queue (and a second banner queue).
  Q().OnScenarioGet(Answer({{0, {2}}, {0, {1}}, {1, {1}}}), EAdUnitType::_BANNER, false);
  // Of two queues for the same type in one answer the first is taken: {2}, not {1}.
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{2}));
  // The fetch was made for the banner, so the interstitial queue that came along is kept waiting
  // and not handed over.
  EXPECT_TRUE(interstitial.lists.empty());
  EXPECT_TRUE(Q().HasWaitingRules(EAdUnitType::_INTERSTITIAL));
  // The interstitial's own, newer answer replaces the list that waited.
  Q().OnScenarioGet(Answer({{1, {2}}}), EAdUnitType::_INTERSTITIAL, false);
  EXPECT_EQ(interstitial.LastNetworks(), (std::vector<int>{2}));
  EXPECT_FALSE(Q().HasWaitingRules(EAdUnitType::_INTERSTITIAL));
}

TEST_F(QuratorTest, ANetworkThatNeverAnswersIsRejectedAfterTenSeconds) {
  std::int64_t now = 1000;
  AdClock::SetSource([&now] { return now; });
  Q().OnInit(Answer({}), EAdUnitType::_SELECT);
  FinishStartUp();
  Q().OnInit(Answer({{0, {7}}}), EAdUnitType::_BANNER);
  ASSERT_EQ(core.asked, (std::vector<int>{7}));
  // The network was asked at 1000. At 1009 nine seconds have passed and it may still answer; at
  // 1010 the limit is reached and it is rejected, which releases the banner list.
  Q().CheckNetworkInitTimeouts(now + 9);
  EXPECT_TRUE(banner.lists.empty());
  Q().CheckNetworkInitTimeouts(now + 10);
  EXPECT_EQ(Q().NetworkStatus().at(EAdNetworkType::_APPLOVIN)._eAdNetworkInitStatus(),
            Qurator::EAdNetworkInitStatus::_REJECTED);
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{7}));
  AdClock::SetSource({});
}

TEST_F(QuratorTest, AFetchAsksForNoNetwork) {
  Q().OnInit(Answer({}), EAdUnitType::_SELECT);
  FinishStartUp();
  Q().OnScenarioGet(Answer({{0, {8}}}), EAdUnitType::_BANNER, false);
  // Unlike OnInit, a fetch starts no network and waits for none: network 8 was not asked for, yet
  // its rule is handed over.
  EXPECT_TRUE(core.asked.empty());
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{8}));
}

TEST_F(QuratorTest, AFetchDoesNotForgetAnInitWaitingForItsNetworks) {
  Q().OnInit(Answer({}), EAdUnitType::_SELECT);
  FinishStartUp();
  Q().OnInit(Answer({{1, {7}}}), EAdUnitType::_INTERSTITIAL);
  // The banner fetch is delivered while the interstitial init still waits for network 7. It must
  // not overwrite that wait, or the later answer would release nothing.
  Q().OnScenarioGet(Answer({{0, {2}}}), EAdUnitType::_BANNER, false);
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{2}));
  EXPECT_TRUE(interstitial.lists.empty());
  Q().OnAddNetworkInit(EAdNetworkType::_APPLOVIN, true);
  EXPECT_EQ(interstitial.LastNetworks(), (std::vector<int>{7}));
}

TEST_F(QuratorTest, AStrayNetworkAnswerKeepsTheStartUpHook) {
  // No init has run, so there is nothing to hand over. If this answer used up the one-time hook,
  // the first real hand-over would no longer wait for start-up.
  Q().OnAddNetworkInit(EAdNetworkType::_ADMOB, true);
  EXPECT_EQ(hookCalls, 0);
  core.answerAtOnce = {{2, true}};
  Q().OnInit(Answer({{0, {2}}}), EAdUnitType::_SELECT);
  EXPECT_EQ(hookCalls, 1);
}

TEST_F(QuratorTest, NetworkAnswersFromPlugInThreadsRunOnTheMainThread) {
  engine::World world;
  engine::GameObject& object = world.CreateObject("dispatcher");
  object.AddComponent<UMTD>();
  Qurator::Destroy();
  Qurator::Create([](DL_OnDone _onDone) { _onDone(); });
  Q().OnInit(Answer({{0, {3}}}), EAdUnitType::_SELECT);
  ASSERT_EQ(core.asked, (std::vector<int>{3}));

  std::thread plugIn([] { Qurator::_this()->OnAddNetworkInit(EAdNetworkType::_ADMOB, true); });
  // After the join the call has certainly returned. The status still being _WAITING_ANSWER
  // therefore shows that the work was passed on, not merely late; world.Step() then carries it
  // out.
  plugIn.join();
  EXPECT_TRUE(banner.lists.empty());
  EXPECT_EQ(Q().NetworkStatus().at(EAdNetworkType::_ADMOB)._eAdNetworkInitStatus(),
            Qurator::EAdNetworkInitStatus::_WAITING_ANSWER);
  world.Step();
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{3}));
}

TEST_F(QuratorTest, RewardAnswer) {
  Q().OnRewardData("", {});
  ASSERT_EQ(net.crashes.size(), 1u);
  EXPECT_EQ(net.crashes[0].className, "Qurator");
  EXPECT_EQ(net.crashes[0].methodName, "OnRewardData");
  EXPECT_EQ(net.crashes[0].code, "403");
  EXPECT_EQ(net.crashes[0].message, "_json.Length = 0");
  // "D" is the daily maximum and "S" the number already shown: 3 of 3 are used, so no reward is
  // available.
  Q().OnRewardData(R"({"I":false,"D":3,"S":3,"N":0})", {});
  EXPECT_FALSE(Store()._isRewardAvailable());
}

}  // namespace
}  // namespace Vemu
