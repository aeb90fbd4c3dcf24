// The ads facade with ad unit types off: every request is answered inside the call, and the
// settings that may change at run time change as asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/ads/rodo_zor.h"

namespace {

using Vemu::RodoZor;

// One RodoZor component in a private world is driven through its public calls, with its settings
// prepared in the fixture's own copy. A test edits that copy and calls Use, which hands it over
// and then runs Init; the table tests do so again for each row on the same component. Results are
// read back through the facade's getters, or through callbacks that append to a local list.
struct RodoZorTest : ::testing::Test {
  engine::World world;
  Vemu::VemuSettings settings;
  RodoZor& ads = world.CreateObject("vemuCenter").AddComponent<RodoZor>();

  void Use() {
    ads.SetSettings(settings);
    ads.Init();
  }
};

TEST_F(RodoZorTest, TypesNotInUseAnswerAtOnce) {
  Use();
  std::vector<std::string> calls;
  ads.InterstitialShow(
      [&calls](bool) { calls.push_back("before"); },
      [&calls](std::int32_t _status) { calls.push_back("closed " + std::to_string(_status)); });
  ads.RewardShow(
      [&calls](bool _isFinish, const std::string& _key, const std::string& _value) {
        calls.push_back("reward " + std::to_string(_isFinish) + " " + _key + " " + _value);
      },
      "coins", "5");
  ads.RewardShowIgnore(
      [&calls](bool _isFinish, const std::string&, const std::string&) {
        calls.push_back("ignore " + std::to_string(_isFinish));
      },
      "", "");
  ads.GameTopShow([&calls](bool) { calls.push_back("top before"); },
                  [&calls] { calls.push_back("top finish"); });
  ads.InterstitialShow(nullptr, nullptr);  // no callbacks: nothing to answer, nothing breaks
  ads.BannerShow();
  ads.BannerHide();
  // No dispatcher is drained before this check, so the answers must have come synchronously and in
  // call order. Neither "before" callback appears: with nothing to show, only the finishing one
  // runs. The reward's key and value come back unchanged beside a finish flag of 0.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"closed 1", "reward 0 coins 5", "ignore 0", "top finish"}));
  EXPECT_EQ(ads.IsInterstitialReady(), 1);
  EXPECT_EQ(ads.RewardIsReady(), 1);
  EXPECT_EQ(ads.RewardGetTimeToShowing(), 99);
  EXPECT_EQ(ads.BannerGetHeight(), 0.0f);
  EXPECT_EQ(Vemu::IRodoZor::_this(), &ads);
  EXPECT_EQ(Vemu::IRodoZorGet::_thisGet(), &ads);
}

TEST_F(RodoZorTest, RunTimeSettingsChangeAsAsked) {
  settings.m_interstitialPeriodShow = 60;
  Use();
  // Zero and negative periods are ignored rather than read as "no period", so the configured 60
  // survives both calls and only 90 replaces it.
  ads.InterstitialSetPeriodShow(0);
  ads.InterstitialSetPeriodShow(-5);
  EXPECT_EQ(ads._interstitialPeriodShow(), 60);
  ads.InterstitialSetPeriodShow(90);
  EXPECT_EQ(ads._interstitialPeriodShow(), 90);

  ads.BannerSetGravity(Vemu::EGravity::TOP);  // banners are off: the gravity is still kept
  EXPECT_EQ(ads._eBannerGravity(), Vemu::EGravity::TOP);
}

// The template's kids mode and rating are a floor the configuration may tighten, never loosen
// (unless the floor is switched off).
TEST_F(RodoZorTest, KidsModeAndRatingAreAFloor) {
  using Vemu::EContentRating;
  struct Case {
    bool floor;
    bool templateKids;
    EContentRating templateRating;
    bool serverKids;
    EContentRating serverRating;
    bool kids;
    EContentRating rating;
  };
  // With the floor on, the stricter side wins for each value: a _TEEN template against a server's
  // _ADULT stays _TEEN, while a server's _CHILDREN tightens it. In the last row the floor is off,
  // and the server's looser values replace the template's.
  const std::vector<Case> cases = {
      {true, true, EContentRating::_CHILDREN, false, EContentRating::_ADULT, true,
       EContentRating::_CHILDREN},
      {true, false, EContentRating::_TEEN, true, EContentRating::_CHILDREN, true,
       EContentRating::_CHILDREN},
      {true, false, EContentRating::_TEEN, false, EContentRating::_ADULT, false,
       EContentRating::_TEEN},
      {false, true, EContentRating::_CHILDREN, false, EContentRating::_ADULT, false,
       EContentRating::_ADULT},
  };
  for (const Case& c : cases) {
    settings.m_isKidsModeFloor = c.floor;
    settings.m_isKidsMode = c.templateKids;
    settings.me_contentRating = c.templateRating;
    // The row's template has to be in place before the setters run, because they measure the
    // server's values against it.
    Use();
    ads.SetKidsMode(c.serverKids);
    ads.SetContentRating(c.serverRating);
    EXPECT_EQ(ads._isKidsMode(), c.kids) << c.floor << c.templateKids;
    EXPECT_EQ(ads._eContentRating(), c.rating) << c.floor << c.templateKids;
  }
}

TEST_F(RodoZorTest, PackageNameByStoreFallsBackToTheAppsOwnIdentifier) {
  struct Case {
    Vemu::EStoreType store;
    std::string configured;
    std::string expected;
  };
  // For Google Play both "abcde" and a real name are tried: the first counts as not configured and
  // gives way to the app's identifier, as the empty string does for Amazon. The Huawei and Apple
  // ids are returned as configured, though they do not look like package names.
  const std::vector<Case> cases = {
      {Vemu::EStoreType::_GOOGLE_PLAY, "abcde", "com.own.app"},
      {Vemu::EStoreType::_GOOGLE_PLAY, "com.play.app", "com.play.app"},
      {Vemu::EStoreType::_AMAZON, "", "com.own.app"},
      {Vemu::EStoreType::_AMAZON, "com.amazon.app", "com.amazon.app"},
      {Vemu::EStoreType::_HUAWEI, "C1234", "C1234"},
      {Vemu::EStoreType::_APPLE, "id99", "id99"},
  };
  for (const Case& c : cases) {
    settings.me_storeType = c.store;
    settings.m_applicationIdentifier = "com.own.app";
    // All four store fields get the same text, so a row needs only its store and one string.
    settings.m_GooglePlay_PackageName = settings.m_Amazon_PackageName = settings.m_Huawei_AppID =
        settings.m_Apple_AppID = c.configured;
    Use();
    EXPECT_EQ(ads.GetPackageName(), c.expected) << c.configured;
  }
}

}  // namespace
