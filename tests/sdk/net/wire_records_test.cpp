// The wire protocol's answers: the configuration answer applied only without an error text, the
// reward caps, the rate-app and analytics answers, and the scenario answer with its filtering by
// the ad unit types in use, its fallbacks when it cannot be read and the rules built from it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "sdk/base/e_ad_unit_price.h"
#include "sdk/base/rule_cross_data.h"
#include "sdk/net/t_events.h"
#include "sdk/net/t_qurator_init.h"
#include "sdk/net/t_qurator_reward.h"
#include "sdk/net/t_qurator_scenario.h"
#include "sdk/net/t_rate.h"
#include "tests/sdk/net/sdk_fixture.h"

namespace Vemu {
namespace {

// A full configuration answer. The sizes run from 1 to 8 so that two swapped fields would show up
// in a comparison, "V" is empty to cover a missing domain, and "E" must stay empty for the
// settings to be applied.
constexpr const char* kInit = R"({
  "G": {"P": "https://img.example", "RD": "https://click.example", "V": "",
        "SessionPeriod": 25, "K": 1, "CR": 2,
        "Banner_IO_Screen_H": 1, "Banner_IO_Screen_W": 2, "Banner_Icon_H": 3,
        "Banner_Screen_H": 4, "Banner_Screen_W": 5,
        "Inter_Icon_H": 6, "Inter_Screen_H": 7, "Inter_Screen_W": 8},
  "R": {"I": false, "D": 4, "S": 1, "N": 1700000100},
  "A": {"N": 1, "Q": 2, "R": 3},
  "E": "",
  "Q": []})";

// The recording request layer takes its slot for the length of a test, so that reports made while
// parsing can be counted.
struct WireRecordsTest : kg_test::SdkFixture {
  kg_test::RecordingNet net;
};

TEST_F(WireRecordsTest, RefusedDomainsAreNotStored) {
  // Stored beforehand so that a refused image domain can be told from one that is cleared: the old
  // value has to survive.
  Store()._domenUrlImage("https://img.example");
  std::string init = kInit;
  // The counts are the lengths of the texts searched for: 19 and 21 characters for the two
  // addresses and 7 for the "V" pair with its empty value.
  init.replace(init.find("https://img.example"), 19, "https://evil.example/x");
  init.replace(init.find("https://click.example"), 21, "http://click.example");
  init.replace(init.find("\"V\": \"\""), 7, "\"V\": \"https://video.example\"");
  // A refused domain does not make the answer fail. The others are judged separately, and the
  // video domain is still stored.
  ASSERT_TRUE(TQurator_Init::Parse(init));
  EXPECT_EQ(Store()._domenUrlImage(), "https://img.example");
  EXPECT_EQ(Store()._domenUrlClick(), "");
  EXPECT_EQ(Store()._domenUrlVideo(), "https://video.example");
}

TEST_F(WireRecordsTest, InitAnswerIsAppliedInFull) {
  ASSERT_TRUE(TQurator_Init::Parse(kInit));
  EXPECT_EQ(Store()._sessionPeriod(), 25);
  EXPECT_EQ(Store()._domenUrlImage(), "https://img.example");
  EXPECT_EQ(Store()._domenUrlClick(), "https://click.example");
  EXPECT_EQ(Store()._domenUrlVideo(), "");  // an empty domain is not stored
  EXPECT_EQ(engine::Preferences::GetInt("mk_rewardCountPerDayMax"), 4);
  EXPECT_EQ(engine::Preferences::GetInt("mk_rewardCountShowing24"), 1);
  EXPECT_EQ(engine::Preferences::GetInt("mk_rewardNextShowAvailable"), 1700000100);
  // The sizes arrive in the order banner IO screen height and width, icon height, screen height
  // and width, not in an order given by the JSON object.
  EXPECT_EQ(views.bannerSizes, (std::vector<float>{1, 2, 3, 4, 5}));
  EXPECT_EQ(views.interSizes, (std::vector<float>{6, 7, 8}));
  EXPECT_EQ(core.contentRatings, (std::vector<int>{2}));
  EXPECT_TRUE(ads.kidsMode);
  EXPECT_EQ(TRate::_QID, -1);  // the rate-app settings are not applied by the init
}

TEST_F(WireRecordsTest, InitAnswerWithAnErrorTextChangesNothingButCountsAsRead) {
  std::string answer = kInit;
  answer.replace(answer.find(R"("E": "")"), 7, R"("E": "x")");
  ASSERT_TRUE(TQurator_Init::Parse(answer));
  // These are the values read when nothing has been stored: 13 for the period and -1 for the daily
  // maximum.
  EXPECT_EQ(Store()._sessionPeriod(), 13);
  EXPECT_EQ(Store()._domenUrlImage(), "");
  EXPECT_EQ(engine::Preferences::GetInt("mk_rewardCountPerDayMax"), -1);
  EXPECT_TRUE(views.bannerSizes.empty());
  EXPECT_TRUE(core.contentRatings.empty());
  EXPECT_FALSE(ads.kidsMode);
}

TEST_F(WireRecordsTest, UnreadableInitAnswersFailWithoutAReport) {
  for (const char* answer :
       {"", "not json", "[1,2]", R"({"G":{}})", R"({"R":{}})", R"({"G":1,"R":{}})"}) {
    // Both "G" and "R" have to be present and "G" has to be an object; a text that is no JSON, or
    // an array, fails as well.
    EXPECT_FALSE(TQurator_Init::Parse(answer)) << answer;
  }
  EXPECT_TRUE(TQurator_Init::Parse(R"({"G":{},"R":{"I":true}})"));
  EXPECT_EQ(Store()._sessionPeriod(), 10);  // an absent period is stored at its floor
  // Reading the configuration reports nothing. The scenario part of the same answer makes its own
  // report, so an unreadable init leads to one and not two.
  EXPECT_TRUE(net.crashes.empty());
}

TEST_F(WireRecordsTest, RewardCapsAreStoredUnlessIgnored) {
  // "I":true means leave the stored caps alone. The numbers 3 of 3 would otherwise use up the
  // rewards, as the same answer with "I":false does next.
  TQurator_Reward::Parse(R"({"I":true,"D":3,"S":3,"N":0})")->Apply();
  EXPECT_TRUE(Store()._isRewardAvailable());
  TQurator_Reward::Parse(R"({"I":false,"D":3,"S":3,"N":0})")->Apply();
  EXPECT_FALSE(Store()._isRewardAvailable());
  // An unreadable answer gives no value, so there is nothing to apply, and it leaves one report.
  EXPECT_FALSE(TQurator_Reward::Parse("{oops").has_value());
  ASSERT_EQ(net.crashes.size(), 1u);
  EXPECT_EQ(net.crashes[0].className, "TQurator_Reward");
  EXPECT_EQ(net.crashes[0].methodName, "Parse");
  EXPECT_EQ(net.crashes[0].code, "401");
}

TEST_F(WireRecordsTest, RateAnswerKeepsItsValues) {
  EXPECT_TRUE(TRate::Parse(R"({"N":100,"Q":7,"R":0})"));
  EXPECT_EQ(TRate::_RATE_APP_TIME_SHOW_NEXT, 100);
  EXPECT_EQ(TRate::_QID, 7);
  // "R":0 is not taken as it is: the minimum becomes 2.
  EXPECT_EQ(TRate::_MIN_COUNT_STAR_FOR_SHOW, 2);
  EXPECT_TRUE(TRate::Parse(R"({"R":4})"));
  // An answer replaces all the values. The missing "Q" goes back to -1 and does not keep the 7
  // from before.
  EXPECT_EQ(TRate::_QID, -1);
  EXPECT_EQ(TRate::_MIN_COUNT_STAR_FOR_SHOW, 4);
  EXPECT_FALSE(TRate::Parse(""));
  // A failed parse leaves the static values as the last good answer set them.
  EXPECT_EQ(TRate::_MIN_COUNT_STAR_FOR_SHOW, 4);
  ASSERT_EQ(net.crashes.size(), 1u);
  EXPECT_EQ(net.crashes[0].className, "TRate");
}

TEST_F(WireRecordsTest, EventsAnswerCountsTakenEvents) {
  EXPECT_EQ(TEvents::Parse(R"({"Result":2})"), 2);
  // 1e30 does not fit an int, so the count is held at the largest int instead of being converted
  // out of range.
  EXPECT_EQ(TEvents::Parse(R"({"Result":1e30})"), std::numeric_limits<int>::max());
  // A missing "Result" counts as 0 without a report. The unreadable text after it also gives 0 but
  // is reported, hence the single crash below.
  EXPECT_EQ(TEvents::Parse(R"({})"), 0);
  EXPECT_EQ(TEvents::Parse("nope"), 0);
  ASSERT_EQ(net.crashes.size(), 1u);
  EXPECT_EQ(net.crashes[0].className, "TEvents");
  EXPECT_EQ(net.crashes[0].code, "401");
}

TEST_F(WireRecordsTest, ScenarioQueuesOfTypesNotInUseAreDropped) {
  ads.rewardIsUse = false;
  const std::vector<TQueueAdUnit> queues = TQurator_Scenario::ParseScenario(
      EAdUnitType::_SELECT,
      R"({"Q":[{"A":2,"R":[]},{"A":1,"R":[]},{"A":4,"R":[]},{"A":0},{"A":-1,"R":[]}]})", false);
  // Of the five queues, 2 is switched off, while 4 and -1 are no types in use. Those for 1 and 0
  // are left, in the order of the answer.
  ASSERT_EQ(queues.size(), 2u);
  EXPECT_EQ(queues[0].A, 1);
  EXPECT_TRUE(queues[0].R.has_value());
  EXPECT_EQ(queues[1].A, 0);
  // A queue without "R" stays distinct from one with an empty "R": the first has no value, the
  // second an empty list.
  EXPECT_FALSE(queues[1].R.has_value());
  EXPECT_TRUE(net.crashes.empty());
}

TEST_F(WireRecordsTest, UnreadableScenarioAnswerFallsBackToTheStoredScenarios) {
  ads.interstitialIsUse = false;
  const std::string answer = R"({"X":1})";
  const std::vector<TQueueAdUnit> queues =
      TQurator_Scenario::ParseScenario(EAdUnitType::_BANNER, answer, false);
  // The fallback covers every type in use that has a stored scenario, not just the banner that was
  // asked for.
  ASSERT_EQ(queues.size(), 2u);  // banner and reward; the interstitial is not in use
  EXPECT_EQ(queues[0].A, 0);
  ASSERT_TRUE(queues[0].R && queues[0].R->size() == 1);
  EXPECT_EQ((*queues[0].R)[0].S, 38);
  EXPECT_EQ((*queues[0].R)[0].A, 3);
  EXPECT_EQ(queues[1].A, 2);
  ASSERT_EQ(net.crashes.size(), 1u);
  EXPECT_EQ(net.crashes[0].className, "TQurator_Scenario");
  EXPECT_EQ(net.crashes[0].methodName, "ParseScenario : _BANNER");
  EXPECT_EQ(net.crashes[0].code, "402");
  // The report carries the length of the answer: {"X":1} has 7 characters.
  EXPECT_NE(net.crashes[0].message.find(" :: _json.count = 7"), std::string::npos);

  // Asked for the stored scenarios: no report. The game top has no stored scenario.
  EXPECT_EQ(TQurator_Scenario::ParseScenario(EAdUnitType::_REWARD, "", true).size(), 2u);
  EXPECT_TRUE(TQurator_Scenario::ParseScenario(EAdUnitType::_GAME_TOP, "", true).empty());
  EXPECT_EQ(net.crashes.size(), 1u);
}

TEST_F(WireRecordsTest, RulesAreBuiltByTheNetworkFlags) {
  // With Facebook off, rule 7 goes. Rule 6 with limit 0 goes too, as do rules 8 and 9 with
  // networks 12 and 9. Rule 5 gives one, rule 10 one for each of its three "B" entries and rule 11
  // one: 1 + 3 + 1 = 5.
  ads.facebook = false;
  std::string error;
  const auto answer = TQurator_Scenario::Read(R"({"Q":[{"A":1,"R":[
      {"U":5,"A":3,"L":-1,"V":0,"S":3,"P":1},
      {"U":6,"A":3,"L":0,"S":3},
      {"U":7,"A":4,"L":1},
      {"U":8,"A":12,"L":1},
      {"U":9,"A":9,"L":1},
      {"U":10,"A":0,"L":1,"S":15,"B":[{"Y":"c1","S":"/p1.png"},{"Y":"c2"},{"Y":"c3"}]},
      {"U":11,"A":2,"L":3,"V":2,"S":4,"P":0}]}]})",
                                              error);
  ASSERT_TRUE(answer) << error;
  const auto rules = TQurator_Scenario::CreateRulesInScenario(answer->Q[0]);
  ASSERT_EQ(rules.size(), 5u);
  EXPECT_EQ(rules[0]->GetAdNetworkType(), EAdNetworkType::_ADMOB);
  EXPECT_EQ(rules[0]->GetRuleId(), 5);
  EXPECT_EQ(rules[0]->GetAdUnitPrice(), 1);
  EXPECT_EQ(rules[0]->GetRuleCrossData(), nullptr);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(rules[i]->GetAdNetworkType(), EAdNetworkType::_CROSS_PROMOTION);
    EXPECT_EQ(rules[i]->GetRuleId(), 10);
    EXPECT_EQ(rules[i]->GetShowTime(), 15);
    // Rule 10 has no "P", and a missing price level is taken as _HIGH.
    EXPECT_EQ(rules[i]->GetAdUnitPrice(), static_cast<int>(EAdUnitPrice::_HIGH));
    EXPECT_EQ(rules[i]->GetCountShowingLimit(), 1);
    ASSERT_NE(rules[i]->GetRuleCrossData(), nullptr);
  }
  EXPECT_EQ(rules[1]->GetRuleCrossData()->_vemuAdId(), "c1");
  EXPECT_EQ(rules[1]->GetRuleCrossData()->_urlScreen(), "/p1.png");
  EXPECT_EQ(rules[3]->GetRuleCrossData()->_vemuAdId(), "c3");
  EXPECT_EQ(rules[4]->GetAdNetworkType(), EAdNetworkType::_VEMU_ADVERTISING);
  EXPECT_TRUE(rules[4]->IsHaveSomethingToShow());  // limit 3, shown 2

  ads.crossPromotion = false;
  // The answer is read once and the flags are looked at when rules are built, so the same queue
  // now gives 5 - 3 = 2.
  EXPECT_EQ(TQurator_Scenario::CreateRulesInScenario(answer->Q[0]).size(), 2u);
}

// The price level picks one of three ad unit ids: a rule outside them is dropped when built.
TEST_F(WireRecordsTest, RulesWithAPriceLevelOutsideTheIdsAreDropped) {
  std::string error;
  const auto answer = TQurator_Scenario::Read(R"({"Q":[{"A":0,"R":[
      {"U":1,"A":3,"L":-1,"P":3},{"U":2,"A":4,"L":-1,"P":-1},{"U":3,"A":3,"L":-1,"P":2}]}]})",
                                              error);
  ASSERT_TRUE(answer) << error;
  const auto rules = TQurator_Scenario::CreateRulesInScenario(answer->Q[0]);
  // Levels 3 and -1 are dropped and 2 is kept. Each dropped rule leaves a report, which makes the
  // two counted below.
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0]->GetRuleId(), 3);
  ASSERT_EQ(net.crashes.size(), 2u);
  EXPECT_EQ(net.crashes[0].code, "403");
}

TEST_F(WireRecordsTest, GameTopRulesNeedGameOffers) {
  std::string error;
  const auto answer = TQurator_Scenario::Read(
      R"({"Q":[{"A":3,"R":[{"A":0,"L":0,"Y":"g1","C":"/c","I":"/i","T":"Title","iP":1,"iB":0},
                             {"Y":"g2"}]}]})",
      error);
  ASSERT_TRUE(answer);
  const auto rules = TQurator_Scenario::CreateRulesInScenario(answer->Q[0]);
  ASSERT_EQ(rules.size(), 2u);
  // In a game top queue the network is _GAME_OFFERS although the rule itself says "A":0. A missing
  // "U" becomes the id -1, and "L":0 becomes the limit -1 here, whereas a limit of 0 drops a rule
  // in an interstitial queue.
  EXPECT_EQ(rules[0]->GetAdNetworkType(), EAdNetworkType::_GAME_OFFERS);
  EXPECT_EQ(rules[0]->GetRuleId(), -1);
  EXPECT_EQ(rules[0]->GetCountShowingLimit(), -1);
  EXPECT_EQ(rules[0]->GetRuleCrossData()->_urlIcon(), "/i");
  EXPECT_EQ(rules[0]->GetRuleCrossData()->_isPayed(), 1);
  ads.gameOffers = false;
  EXPECT_TRUE(TQurator_Scenario::CreateRulesInScenario(answer->Q[0]).empty());
}

}  // namespace
}  // namespace Vemu
