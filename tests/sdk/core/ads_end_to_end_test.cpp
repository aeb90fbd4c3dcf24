// Advertising end to end in process: the real preloader and templates, the desktop plug-in's test
// ads, and the reference server with its two data sets. Outside kids mode (the shipped
// demonstration file) the banner shows and rotates, an interstitial covers a change of level and
// a reward is earned, each showing reported once with the fields of its event; with the defaults
// (kids mode) nothing is loaded and nothing is reported; offline the stored scenarios serve.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/ads/rodo_zor.h"
#include "tests/sdk/core/startup_fixture.h"

namespace kg_test {
namespace {

nlohmann::json DemoSettings() {
  std::ifstream in(std::string(KG_RESOURCE_DIR) + "/Vemu/ads-demo.json");
  return nlohmann::json::parse(in);
}

std::vector<std::string> Names(const refserver::RecordedRequest& _r) {
  std::vector<std::string> names;
  for (const refserver::FormField& f : _r.fields) names.push_back(f.name);
  return names;
}

struct AdsEndToEndTest : StartupFixture {
  refserver::RefServer nonKids{
      {.dataDir = refserver::RefServer::DefaultDataDir().parent_path() / "data-nonkids"}};

  void UseServerAt(refserver::RefServer& _server) {
    ASSERT_TRUE(_server.Start());
    const std::string base = _server.BaseUrl();
    Configure({{"_URL_QURATOR", base},
               {"_URL_QURATOR_RESERVE", base},
               {"_URL_SESSION", base},
               {"_URL_EVENT", base},
               {"_URL_CRASH_REPORT", base},
               {"_URL_EVENTS", base},
               {"m_rodoZorAccountId", "acc-1"},
               {"m_rodoZorToken", "tok-1"},
               {"m_allowLoopbackHttp", true}});
  }
  void TearDown() override {
    StartupFixture::TearDown();
    nonKids.Stop();
  }
  [[nodiscard]] std::vector<refserver::RecordedRequest> Events(refserver::RefServer& _server,
                                                               const std::string& _path,
                                                               const std::string& _type) const {
    std::vector<refserver::RecordedRequest> out;
    for (refserver::RecordedRequest& r : _server.Requests()) {
      if (r.path == _path && (_type.empty() || FieldOf(r, "AdTypeId") == _type)) {
        out.push_back(std::move(r));
      }
    }
    return out;
  }
  static Vemu::RodoZor& Ads() { return *Vemu::RodoZor::Instance(); }
};

TEST_F(AdsEndToEndTest, OutsideKidsModeEveryShowingIsReportedOnce) {
  Configure(DemoSettings());
  UseServerAt(nonKids);
  StartProgram();
  ASSERT_FALSE(Ads()._isKidsMode());

  // The banner after the fade-in.
  ASSERT_TRUE(RunUntil([&] { return !Events(nonKids, "/api/ETShow", "0").empty(); }, 20.0));

  // An interstitial at a change of level: before-showing around it, closed as shown.
  std::vector<std::string> calls;
  ASSERT_TRUE(RunUntil([&] { return Ads().IsInterstitialReady() == 6; }, 20.0));
  Ads().InterstitialShow([&calls](bool _b) { calls.push_back(_b ? "before" : "after"); },
                         [&calls](std::int32_t _s) { calls.push_back(std::to_string(_s)); });
  ASSERT_TRUE(RunUntil([&] { return calls.size() == 3; }, 20.0));
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "7"}));
  // A second change of level within the period: answered at once, nothing shown.
  Ads().InterstitialShow(nullptr,
                         [&calls](std::int32_t _s) { calls.push_back(std::to_string(_s)); });
  ASSERT_TRUE(RunUntil([&] { return calls.size() == 4; }));
  EXPECT_EQ(calls.back(), "4");

  // A reward, earned.
  ASSERT_TRUE(RunUntil([&] { return Ads().RewardIsReady() == 6; }, 20.0));
  std::string reward;
  Ads().RewardShow([&reward](bool _f, const std::string& _k,
                             const std::string& _v) { reward = std::to_string(_f) + _k + _v; },
                   "stars", "3");
  ASSERT_TRUE(RunUntil([&] { return !reward.empty(); }, 20.0));
  EXPECT_EQ(reward, "1stars3");

  // The banner rotates every 8 s of play: two showings of each AdMob rule, then the house rule,
  // whose pictures the server offers over plain http, which this configuration does not allow
  // (m_allowLoopbackHttp off): its icon step fails, reported with its creative.
  ASSERT_TRUE(RunUntil([&] { return !Events(nonKids, "/api/ETLoadFailed", "0").empty(); }, 30.0));
  const refserver::RecordedRequest failed = Events(nonKids, "/api/ETLoadFailed", "0").front();
  EXPECT_EQ(Names(failed), (std::vector<std::string>{
                               "Bundle", "GAID", "GaidType", "OSint", "AdNetworkId", "AdPriceLevel",
                               "VemuAdId", "BundleVer", "AdTypeId", "T", "SDKVerC", "ErrorType"}));
  EXPECT_EQ(FieldOf(failed, "VemuAdId"), "house-banner-7");
  EXPECT_EQ(FieldOf(failed, "ErrorType"), "111");
  ASSERT_TRUE(RunUntil([&] { return !Events(nonKids, "/api/ETReward", "").empty(); }));

  EXPECT_EQ(Events(nonKids, "/api/ETShow", "1").size(), 1u);
  EXPECT_EQ(Events(nonKids, "/api/ETShow", "2").size(), 1u);
  std::map<std::string, int> bannerRules;
  for (const refserver::RecordedRequest& r : Events(nonKids, "/api/ETShow", "")) {
    EXPECT_EQ(FieldOf(r, "AdNetworkId"), "3");
    EXPECT_EQ(Names(r), (std::vector<std::string>{"Bundle", "GAID", "GaidType", "OSint",
                                                  "AdNetworkId", "AdPriceLevel", "BundleVer",
                                                  "AdTypeId", "T", "SDKVerC", "RuleId"}));
    if (FieldOf(r, "AdTypeId") == "0") ++bannerRules[FieldOf(r, "RuleId")];
  }
  // The rules' own ids, each rule limited to two showings shown twice.
  EXPECT_EQ(bannerRules, (std::map<std::string, int>{{"1101", 2}, {"1102", 2}}));
  EXPECT_EQ(FieldOf(Events(nonKids, "/api/ETShow", "1").front(), "RuleId"), "1201");
  const refserver::RecordedRequest rewardEvent = Events(nonKids, "/api/ETReward", "").front();
  EXPECT_EQ(Names(rewardEvent),
            (std::vector<std::string>{"Bundle", "GAID", "GaidType", "OSint", "AdNetworkId",
                                      "AdPriceLevel", "BundleVer", "AdTypeId", "T", "SDKVerC",
                                      "RuleId", "RewardIgnore"}));
  EXPECT_EQ(FieldOf(rewardEvent, "RuleId"), "1301");
  EXPECT_EQ(FieldOf(rewardEvent, "RewardIgnore"), "0");
  // Native load failures are not reported; nothing failed to show.
  EXPECT_TRUE(Events(nonKids, "/api/ETShowError", "").empty());
}

TEST_F(AdsEndToEndTest, TheDefaultsLoadAndReportNoAd) {
  UseServer();  // the kids-mode data set
  StartProgram();
  EXPECT_TRUE(Vemu::RodoZor::Instance()->_isKidsMode());
  std::vector<std::string> calls;
  Ads().InterstitialShow(nullptr,
                         [&calls](std::int32_t _s) { calls.push_back(std::to_string(_s)); });
  EXPECT_EQ(calls, (std::vector<std::string>{"1"}));  // not in use
  (void)RunUntil([] { return false; }, 3.0);          // a few seconds of play
  for (const refserver::RecordedRequest& r : server.Requests()) {
    // The game top (3) and its list (4) are in use in kids mode; no other ad is.
    const std::string type = FieldOf(r, "AdTypeId");
    if (type == "3" || type == "4") continue;
    EXPECT_EQ(r.path.rfind("/api/ET", 0), std::string::npos) << r.path;
  }
}

TEST_F(AdsEndToEndTest, OfflineTheStoredScenariosServe) {
  Configure(DemoSettings());
  StartProgram();
  std::vector<std::string> calls;
  ASSERT_TRUE(RunUntil([&] { return Ads().IsInterstitialReady() == 6; }, 20.0));
  Ads().InterstitialShow(nullptr,
                         [&calls](std::int32_t _s) { calls.push_back(std::to_string(_s)); });
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 20.0));
  EXPECT_EQ(calls, (std::vector<std::string>{"7"}));
}

}  // namespace
}  // namespace kg_test
