// The request layer against the reference server: what each request carries on the wire, the
// immediate requests, the init's single fall-back to the reserve, the serial queue (its order
// after an outage, its retry every 8.9 s of frame time, its cap), the session report that holds it
// back, and every failure (error status, hung server, corrupt gzip, empty answer) ending in the
// normal failure path rather than a stall.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/net/gzip.h"
#include "sdk/net/qurator.h"
#include "tests/sdk/net/net_fixture.h"

namespace Vemu {
namespace {

using refserver::FaultKind;

// One call of a receiver. An empty text is how the request layer reports failure; `extra` holds
// the ad unit type for the init, so a caller can tell which request was answered.
struct Answer {
  std::string text;
  std::any extra;
};

struct NetRequestTest : kg_test::NetFixture {
  // Grows with each answer until a test clears it, so its size also shows a callback that ran
  // twice or not at all.
  std::vector<Answer> answers;

  // The callback captures the fixture itself and appends while frames are stepped, so look at
  // `answers` after Settle() and not straight after the request.
  DL_OnReceive Receiver() {
    return [this](const std::string& _json, const std::any& _extra) {
      answers.push_back({_json, _extra});
    };
  }
  // Goes through the serial queue, so nothing has been sent when this returns. The id marks the
  // event so that its place and its repeats can be followed.
  void Loaded(const std::string& _vemuAdId) {
    Net().SendEventLoaded(EAdNetworkType::_CROSS_PROMOTION, EAdUnitType::_BANNER,
                          EAdUnitPrice::_HIGH, _vemuAdId);
  }
  // The creative ids of the ad events the server has received, in order.
  [[nodiscard]] std::vector<std::string> LoadedIds() const {
    // The server also records requests it answers with a fault, so an id appears once per attempt:
    // one failure and one retry give it twice.
    std::vector<std::string> ids;
    for (const auto& r : Requests("/api/ETAdLoaded")) ids.push_back(FieldOf(r, "VemuAdId"));
    return ids;
  }
  static std::string InitText() {
    return R"({"E":"","G":{"SessionPeriod":20},"R":{"I":true},"Q":[]})";
  }
};

TEST_F(NetRequestTest, InitOnTheWire) {
  ads.accountId = "acc 7&x";
  // The credentials are turned into a query when the layer is created, so a changed account id
  // takes effect only after it is made again.
  Start(Settings());
  AddFault("/api/init", FaultKind::Body, 0, 1, InitText());
  Net().QuratorInit(Receiver(), EAdUnitType::_SELECT, "0,1,3", 1);
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].text, InitText());
  // The ad unit type passed to the request comes back in `extra`; any_cast throws if another type
  // was stored.
  EXPECT_EQ(std::any_cast<EAdUnitType::E>(answers[0].extra), EAdUnitType::_SELECT);

  const auto sent = Requests("/api/init");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  // The recorded query has no leading "?" and is still escaped, which shows that the "&" in the
  // account id did not split it.
  EXPECT_EQ(sent[0].query, "id=acc%207%26x&token=tok-9");
  ASSERT_NE(sent[0].Header("Accept-Encoding"), nullptr);
  EXPECT_EQ(*sent[0].Header("Accept-Encoding"), "gzip");
  EXPECT_EQ(FieldNames(sent[0]),
            (std::vector<std::string>{"Bundle", "GAID", "GaidType", "OSint", "Test", "SDKVerC",
                                      "BundleVer", "H", "W", "ScreenOrientation", "Lang", "OSV",
                                      "Make", "Model", "AdTypeId", "ResetQueue", "AdTypeList"}));
  EXPECT_EQ(FieldOf(sent[0], "GAID"), "gaid-secret-1");
  EXPECT_EQ(FieldOf(sent[0], "AdTypeId"), "-2");
  EXPECT_EQ(FieldOf(sent[0], "AdTypeList"), "0,1,3");
  EXPECT_EQ(FieldOf(sent[0], "SDKVerC"), "6.1.4.3");
}

TEST_F(NetRequestTest, EveryCommandGoesToItsPath) {
  Net().OnInstallRefferer("utm=1");
  Net().QuratorScenarioGet(Receiver(), EAdUnitType::_REWARD, 1);
  Net().SendSessionTime(13);
  // Lets the session report finish before the queued events are added, since a report in flight
  // holds them back.
  Settle();
  Loaded("");
  Net().SendEventLoadFailed(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, EAdUnitPrice::_LOW, "",
                            3);
  Net().SendEventShowing(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, EAdUnitPrice::_LOW, 5, "");
  Net().SendEventShowingError(EAdNetworkType::_ADMOB, 1, "", EAdUnitType::_BANNER, "oops");
  Net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, EAdUnitPrice::_LOW, 5, "");
  // The call names no ad unit type, yet the request carries AdTypeId "2"; the final true becomes
  // RewardIgnore "1".
  Net().SendEventRewarded(Receiver(), EAdNetworkType::_ADMOB, EAdUnitPrice::_MEDIUM, 8, "", true);
  Net().SendRateAppResult(Receiver(), 2);
  Net().CrashError("Cls", "Method", "401", "a&b");
  Settle();
  // The crash report is the one path here without the "/api" prefix.
  const std::vector<std::string> expected = {
      "/api/install",      "/api/gs",        "/api/session",     "/api/ETAdLoaded",
      "/api/ETLoadFailed", "/api/ETShow",    "/api/ETShowError", "/api/ETClick",
      "/api/ETReward",     "/api/ETRateApp", "/report"};
  std::vector<std::string> paths;
  for (const auto& r : Requests("")) paths.push_back(r.path);
  // Immediate requests can overtake queued ones, so arrival order is not compared. Sorting both
  // sides still catches a missing, extra or repeated request.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(paths, sorted);

  const auto crash = Requests("/report");
  ASSERT_EQ(crash.size(), 1u);
  EXPECT_EQ(FieldOf(crash[0], "Details"), "U_SDK: Cls: Method: ???");
  // An ampersand in the report text is replaced by "$" before sending, and the code comes first,
  // followed by a colon.
  EXPECT_EQ(FieldOf(crash[0], "Report"), "401: a$b");
  EXPECT_EQ(crash[0].query, "id=acc-7&token=tok-9");
  // Sent, with an empty value ("Accept-Encoding:"): present, so never curl's own, and never gzip.
  EXPECT_EQ(crash[0].RawHeader("Accept-Encoding"), std::optional<std::string>(""));

  const auto reward = Requests("/api/ETReward");
  ASSERT_EQ(reward.size(), 1u);
  EXPECT_EQ(FieldOf(reward[0], "AdTypeId"), "2");
  EXPECT_EQ(FieldOf(reward[0], "RewardIgnore"), "1");
  const auto rate = Requests("/api/ETRateApp");
  ASSERT_EQ(rate.size(), 1u);
  EXPECT_EQ(FieldOf(rate[0], "AdPriceLevel"), "2");
  EXPECT_EQ(FieldOf(rate[0], "RuleId"), "-1");
  EXPECT_EQ(FieldOf(rate[0], "VemuAdId"), "<none>");
  EXPECT_EQ(answers.size(), 3u);  // scenario fetch, reward and rate-app answer their callbacks

  // Nothing sent names the machine or its owner: the host name is in no field of any request.
  utsname names{};
  ASSERT_EQ(::uname(&names), 0);
  const std::string hostName = names.nodename;
  for (const auto& r : Requests("")) {
    for (const std::string& name : FieldNames(r)) {
      // A host name of one or two letters could turn up inside an ordinary value by chance, so the
      // substring check needs at least three.
      if (hostName.size() >= 3) {
        EXPECT_EQ(FieldOf(r, name).find(hostName), std::string::npos) << name;
      }
    }
    if (r.path == "/report") {
      EXPECT_NE(FieldOf(r, "Make"), hostName);
    }
  }
}

TEST_F(NetRequestTest, InstallSuccessClearsTheFirstStart) {
  // The fault applies once by default, so the first report fails and the second one succeeds.
  AddFault("/api/install", FaultKind::Status, 503);
  Net().OnInstallRefferer("");
  Settle();
  // The mark must survive a failure; clearing it on sending would lose the fact that the install
  // was never accepted.
  EXPECT_TRUE(Store()._firstStart());
  Net().OnInstallRefferer("ref");
  Settle();
  EXPECT_FALSE(Store()._firstStart());
  EXPECT_EQ(FieldOf(Requests("/api/install")[1], "UtmRaw"), "ref");
  EXPECT_EQ(FieldOf(Requests("/api/install")[0], "UtmRaw"), "<none>");
}

TEST_F(NetRequestTest, FailedInitFallsBackToTheReserveOnce) {
  // A bad status, an empty body, a cut-off or unrecognised gzip stream and a dropped connection
  // must all take the same path to the reserve.
  const struct {
    FaultKind kind;
    int number;
  } failures[] = {{FaultKind::Status, 503},
                  {FaultKind::Empty, 0},
                  {FaultKind::Truncated, 0},
                  {FaultKind::NotGzip, 0},
                  {FaultKind::Drop, 0}};
  for (const auto& failure : failures) {
    // Clears the recorded requests and the faults, so the counts below belong to this failure
    // alone.
    server.Reset();
    answers.clear();
    AddFault("/api/init", failure.kind, failure.number);
    Net().QuratorInit(Receiver(), EAdUnitType::_BANNER, "", 1);
    Settle();
    // The reserve is a plain GET with the account id in its path and no query, so the token is not
    // sent there.
    const auto reserve = Requests("/stat/init/0/acc-7");
    ASSERT_EQ(reserve.size(), 1u) << refserver::ToString(failure.kind);
    EXPECT_EQ(reserve[0].method, "GET");
    EXPECT_EQ(reserve[0].query, "");
    // The caller hears nothing of the failed first attempt: a single answer arrives, and it is the
    // reserve's.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].text.find("\"Q\""), std::string::npos);  // the reserve's copy
    EXPECT_EQ(std::any_cast<EAdUnitType::E>(answers[0].extra), EAdUnitType::_BANNER);
  }
}

TEST_F(NetRequestTest, FailedReserveAnswersEmptyOnce) {
  for (const FaultKind reserveFault : {FaultKind::Status, FaultKind::Empty, FaultKind::Truncated}) {
    server.Reset();
    answers.clear();
    AddFault("/api/init", FaultKind::Status, 500);
    AddFault("/stat/init/*", reserveFault, 500);
    // Without a type list: a reserve that answers nothing must still answer the caller.
    Net().QuratorInit(Receiver(), EAdUnitType::_INTERSTITIAL, "", 1);
    Settle();
    // Twenty seconds is more than two retry waits of the queue, so the counts of one below show
    // that neither the init nor the reserve is tried again.
    Advance(20.0f, 1.0f);
    EXPECT_EQ(Requests("/api/init").size(), 1u);
    EXPECT_EQ(Requests("/stat/init/0/acc-7").size(), 1u);
    ASSERT_EQ(answers.size(), 1u) << refserver::ToString(reserveFault);
    EXPECT_EQ(answers[0].text, "");
    EXPECT_EQ(std::any_cast<EAdUnitType::E>(answers[0].extra), EAdUnitType::_INTERSTITIAL);
  }
}

TEST_F(NetRequestTest, CorruptGzipIsAFailureNotAStall) {
  // Faults on the same path are used up in the order they were added: the first fetch gets the
  // truncated stream, the second the bad JSON.
  AddFault("/api/gs", FaultKind::Truncated);
  AddFault("/api/gs", FaultKind::BadJson);
  Net().QuratorScenarioGet(Receiver(), EAdUnitType::_BANNER, 1);
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].text, "");
  // A readable stream of text that is not JSON is handed on as it is (the parsers judge it).
  Net().QuratorScenarioGet(Receiver(), EAdUnitType::_BANNER, 1);
  Settle();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_NE(answers[1].text, "");
}

TEST_F(NetRequestTest, InflatedAnswersHaveASizeCap) {
  NetSettings settings = Settings();
  settings.m_maxAnswerBytes = 64;
  Start(settings);
  // The text is 6 + 200 + 2 = 208 bytes, but a run of spaces gzips to well under 64. The cap must
  // therefore count inflated bytes, or this answer would pass.
  AddFault("/api/gs", FaultKind::Body, 0, 1, R"({"Q":[)" + std::string(200, ' ') + "]}");
  Net().QuratorScenarioGet(Receiver(), EAdUnitType::_BANNER, 1);
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].text, "");
}

TEST_F(NetRequestTest, QueueKeepsItsOrderThroughAnOutage) {
  // A count of -1 keeps the fault in force until the server is reset.
  AddFault("/api/ETAdLoaded", FaultKind::Status, 503, -1);
  Loaded("a1");
  Loaded("a2");
  Net().CrashWarn("Cls", "M", "", "warn");
  Loaded("a3");
  Settle();
  // a1 stays at the head after its failure and blocks the entries behind it, which is what
  // preserves the order.
  EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"a1"}));
  Advance(8.5f);
  EXPECT_EQ(LoadedIds().size(), 1u);  // nothing else of the queue moves meanwhile
  // 8.5 + 0.5 = 9.0 s of frame time crosses the 8.9 s wait, so exactly one retry of a1 falls
  // between the two checks.
  Advance(0.5f);
  EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"a1", "a1"}));
  // An entry leaves the queue on success only: a1, a2, the warning and a3 are all still there.
  EXPECT_EQ(Net().QueuedCount(), 4u);

  server.Reset();  // the network is back
  // The second failure started a new wait, so another 9 s are needed. Once a1 gets through, the
  // others follow without a wait of their own.
  Advance(9.0f);
  EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"a1", "a2", "a3"}));
  const auto all = Requests("");
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2].path, "/report");  // between a2 and a3, as queued
  EXPECT_EQ(FieldOf(all[2], "Details"), "U_SDK: Cls: M: !!!");
  EXPECT_EQ(FieldOf(all[2], "Report"), "warn");
  EXPECT_EQ(Net().QueuedCount(), 0u);
}

TEST_F(NetRequestTest, HungServerIsTimedOutAndTheQueueMovesOn) {
  NetSettings settings = Settings();
  // The time-out of 0.3 s is real time and far below the 5000 ms delay, so the client gives up
  // long before the server answers.
  settings.m_totalTimeoutSeconds = 0.3;
  Start(settings);
  AddFault("/api/ETAdLoaded", FaultKind::Delay, 5000);
  Loaded("a1");
  Loaded("a2");
  // Bounded at 3 s, less than the server's delay: without the time-out the transfer would still be
  // active at the next check.
  Settle(3.0);
  EXPECT_EQ(Net().Client().ActiveCount(), 0u);
  EXPECT_EQ(Net().QueuedCount(), 2u);
  Advance(9.0f);
  // The timed-out attempt was recorded by the server too, hence a1 twice. The fault was used up by
  // it, so the retry succeeds and a2 follows.
  EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"a1", "a1", "a2"}));
  EXPECT_EQ(Net().QueuedCount(), 0u);

  // A hung init is timed out too and falls back to the reserve.
  AddFault("/api/init", FaultKind::Delay, 5000);
  Net().QuratorInit(Receiver(), EAdUnitType::_SELECT, "", 1);
  Settle(3.0);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_NE(answers[0].text, "");
}

TEST_F(NetRequestTest, QueueHoldsAtMost233) {
  AddFault("/api/ETAdLoaded", FaultKind::Status, 503, -1);
  // No frame is stepped in the loop, so nothing leaves the queue meanwhile. The last seven events,
  // a233 to a239, are refused; older entries are not pushed out for them.
  for (int i = 0; i < 240; ++i) Loaded("a" + std::to_string(i));
  EXPECT_EQ(Net().QueuedCount(), 233u);
  // Crash reports share the queue and its cap, so with 233 entries waiting both of these are
  // dropped.
  Net().CrashError("C", "M", "1", "x");
  Net().SendCrashReport("details", "error");
  EXPECT_EQ(Net().QueuedCount(), 233u);
  Settle();
  // Also erases the record of a0's failed attempt, so the 233 ids counted below are one successful
  // sending each.
  server.Reset();
  for (int i = 0; i < 3; ++i) Advance(9.0f, 1.0f);
  const std::vector<std::string> ids = LoadedIds();
  ASSERT_EQ(ids.size(), 233u);
  EXPECT_EQ(ids.front(), "a0");
  EXPECT_EQ(ids.back(), "a232");
  EXPECT_TRUE(Requests("/report").empty());
}

TEST_F(NetRequestTest, SessionReportHoldsBackTheQueue) {
  // The slow answer leaves 200 ms in which a queue that did not wait could send a1.
  AddFault("/api/session", FaultKind::Delay, 200);
  Net().SendSessionTime(13);
  Loaded("a1");
  world.Step(0.0f);
  Settle();
  const auto all = Requests("");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].path, "/api/session");
  EXPECT_EQ(FieldOf(all[0], "TimerSec"), "13");
  EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"a1"}));
}

TEST_F(NetRequestTest, QueueGoesOnAfterAFailedSessionReport) {
  AddFault("/api/session", FaultKind::Status, 503);
  Net().SendSessionTime(13);
  Loaded("a1");
  Settle();
  // A failed report makes the queue wait just as a failed entry of its own would: nothing at 8.5
  // s, a1 by 9.0 s.
  EXPECT_TRUE(LoadedIds().empty());
  Advance(8.5f);
  EXPECT_TRUE(LoadedIds().empty());
  Advance(0.5f);
  EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"a1"}));
  EXPECT_EQ(Requests("/api/session").size(), 1u);  // a session report is not retried
}

TEST_F(NetRequestTest, ImmediateRequestsDoNotWaitForTheQueue) {
  AddFault("/api/ETAdLoaded", FaultKind::Status, 503, -1);
  Loaded("a1");
  // a1 has failed by now and the queue is waiting for its retry, the state in which immediate
  // requests must still get through.
  Settle();
  Net().SendRateAppResult(Receiver(), 0);
  Net().QuratorScenarioGet(Receiver(), EAdUnitType::_BANNER, 1);
  Settle();
  EXPECT_EQ(answers.size(), 2u);
  // Settle() steps frames of no duration, so the wait has not advanced and a1 has not been
  // retried.
  EXPECT_EQ(LoadedIds().size(), 1u);
}

TEST_F(NetRequestTest, InitAnswerWithAnErrorChangesNothingButItsScenariosAreRead) {
  kg_test::FakeScenario banner(EAdUnitType::_BANNER);
  // Network 2 is the one named by "A":2 in the rule below, so the rule can reach the banner
  // scenario.
  core.answerAtOnce = {{2, true}};
  Qurator::Destroy();
  Qurator::Create([](DL_OnDone _onDone) { _onDone(); });
  // With "E" not empty, the values under "G" and "R" must be ignored, and they differ from the
  // current ones so that applying them would show: a session period of 99 against 13, rewards off
  // against on. The rule under "Q" is still used.
  AddFault("/api/init", FaultKind::Body, 0, 1,
           R"({"E":"x","G":{"SessionPeriod":99,"K":1,"CR":2,"P":"https://img.example"},)"
           R"("R":{"I":false,"D":1,"S":1,"N":0},"Q":[{"A":0,"R":[{"U":4,"A":2,"L":-1,"S":9}]}]})");
  Net().QuratorInit(Qurator::OnInitCallback(), EAdUnitType::_SELECT, "0", 1);
  Settle();
  // An error text does not make the init fail; it counts as done because an answer arrived and was
  // read.
  EXPECT_TRUE(Qurator::_this()->_isInitDone());
  EXPECT_EQ(Store()._sessionPeriod(), 13);
  EXPECT_EQ(Store()._domenUrlImage(), "");
  EXPECT_TRUE(Store()._isRewardAvailable());
  EXPECT_FALSE(ads.kidsMode);
  EXPECT_TRUE(core.contentRatings.empty());
  ASSERT_EQ(banner.lists.size(), 1u);
  EXPECT_EQ(banner.lists[0][0]->GetRuleId(), 4);
  EXPECT_EQ(banner.lists[0][0]->GetShowTime(), 9);
  // Destroyed while the local fake scenario still exists, since locals go only at the end of the
  // test.
  Qurator::Destroy();
}

TEST_F(NetRequestTest, OutageOfTheWholeStartUpGivesTheFallbackRules) {
  kg_test::FakeScenario banner(EAdUnitType::_BANNER);
  kg_test::FakeScenario interstitial(EAdUnitType::_INTERSTITIAL);
  kg_test::FakeScenario reward(EAdUnitType::_REWARD);
  core.answerAtOnce = {{3, true}};
  Qurator::Destroy();
  Qurator::Create([](DL_OnDone _onDone) { _onDone(); });
  // The wildcard fails every path until the reset, so the init, its reserve and the crash report
  // that follows all fail.
  AddFault("*", FaultKind::Status, 503, -1);
  Net().QuratorInit(Qurator::OnInitCallback(), EAdUnitType::_SELECT, "0,1,2", 1);
  Settle();
  EXPECT_FALSE(Qurator::_this()->_isInitDone());
  // With no rules from any server, each of the three listed types is given network 3, the one the
  // fake core answers for.
  EXPECT_EQ(banner.LastNetworks(), (std::vector<int>{3}));
  EXPECT_EQ(interstitial.LastNetworks(), (std::vector<int>{3}));
  EXPECT_EQ(reward.LastNetworks(), (std::vector<int>{3}));
  // The curator's crash report waits in the queue for the network to come back.
  EXPECT_EQ(Net().QueuedCount(), 1u);
  server.Reset();
  // The report failed during Settle(), so 9 s of frame time take it past the 8.9 s wait and it is
  // sent once.
  Advance(9.0f, 1.0f);
  const auto crash = Requests("/report");
  ASSERT_EQ(crash.size(), 1u);
  EXPECT_EQ(FieldOf(crash[0], "Details"), "U_SDK: TQurator_Scenario: ParseScenario : _SELECT: ???");
  Qurator::Destroy();
}

}  // namespace
}  // namespace Vemu

namespace Vemu {
namespace {

// Offline (no server address at all) a queued report is let go rather than retried all session.
TEST_F(NetRequestTest, OfflineQueuedReportsAreLetGo) {
  // Default settings hold no addresses, while the reference server keeps running and would record
  // anything sent to it.
  Start(NetSettings{});
  Net().SendEventShowing(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, EAdUnitPrice::_HIGH, 0, "");
  Net().CrashError("Scenario", "Test", "1", "x");
  // Both are accepted into the queue at first; letting go happens on the frames stepped next.
  EXPECT_EQ(Net().QueuedCount(), 2u);
  // One second is well short of the 8.9 s retry wait, so an empty queue means the entries were
  // dropped and not held for another try.
  Advance(1.0f);
  EXPECT_EQ(Net().QueuedCount(), 0u);
  EXPECT_TRUE(Requests("").empty());
}

}  // namespace
}  // namespace Vemu
