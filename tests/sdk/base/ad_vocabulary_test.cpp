// The advertising vocabulary: network and ad-unit-type lookups over their whole ranges and just
// outside them, gravities and build constants, and the per-network ad unit configuration.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/field_reader.h"
#include "sdk/base/ad_units_android.h"
#include "sdk/base/build_config.h"
#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/e_gravity.h"

namespace Vemu {
namespace {

// Pins down the numbers and texts of the ad enums, then the lookup of ad unit ids by type and
// price level. Raw integers are turned into enum values and must come back as themselves, or as
// -99 if they have no member. The id tests use two builders that derive each id from a tag, so a
// swapped network, type or level shows in the failing text. The same data is then filled in
// through SetDummyData and through JSON fields.
TEST(EAdNetworkTypeTest, KnownNumbersMapToThemselvesEverythingElseToError) {
  struct Case {
    int index;
    int expected;
    const char* text;
    // The member name does not fold unknown numbers into the error name: -1 gives "-1" here but
    // "error" as text. The number -99 is a real member, so it gives "_ERROR".
    const char* member;
  };
  const Case cases[] = {
      {-99, -99, "error", "_ERROR"},
      {-1, -99, "error", "-1"},
      {0, 0, "vemucrosspromotion", "_CROSS_PROMOTION"},
      {1, 1, "vemuexchange", "_EXCHANGE"},
      {2, 2, "vemuadvertising", "_VEMU_ADVERTISING"},
      {3, 3, "admob", "_ADMOB"},
      {4, 4, "facebook", "_FACEBOOK"},
      {5, 5, "unityads", "_UNITY_ADS"},
      {6, 6, "huads", "_HUADS"},
      {7, 7, "applovin", "_APPLOVIN"},
      {8, 8, "ironsource", "_IRON_SOURCE"},
      {9, 9, "gameoffers", "_GAME_OFFERS"},
      {10, -99, "error", "10"},
      {12, -99, "error", "12"},
  };
  for (const Case& c : cases) {
    // The cast lets numbers without an enumerator reach the lookups that take the enum.
    const auto raw = static_cast<EAdNetworkType::E>(c.index);
    EXPECT_EQ(EAdNetworkType::GetName(c.index), c.expected) << c.index;
    EXPECT_EQ(EAdNetworkType::GetIndex(raw), c.expected) << c.index;
    EXPECT_STREQ(EAdNetworkType::GetString(raw), c.text) << c.index;
    EXPECT_EQ(EAdNetworkType::GetMemberName(raw), c.member) << c.index;
  }
}

TEST(EAdUnitTypeTest, KnownNumbersMapToThemselvesEverythingElseToError) {
  struct Case {
    int index;
    int expected;
    const char* text;
  };
  // The valid numbers are not one unbroken range: -2 is a member, while its neighbours -3 and -1
  // map to the error. A plain check from zero upwards would lose it.
  for (const Case c : {Case{-99, -99, "Error"}, Case{-3, -99, "Error"}, Case{-2, -2, "SELECT"},
                       Case{-1, -99, "Error"}, Case{0, 0, "Banner"}, Case{1, 1, "Interstitial"},
                       Case{2, 2, "Reward"}, Case{3, 3, "gametop"}, Case{4, 4, "gamelist"},
                       Case{5, -99, "Error"}}) {
    const auto raw = static_cast<EAdUnitType::E>(c.index);
    EXPECT_EQ(EAdUnitType::GetName(c.index), c.expected) << c.index;
    EXPECT_EQ(EAdUnitType::GetIndex(raw), c.expected) << c.index;
    EXPECT_STREQ(EAdUnitType::GetString(raw), c.text) << c.index;
  }
}

TEST(AdVocabularyTest, GravitiesAndBuildConstants) {
  // Fixes the numeric values, so reordering the enumerators or inserting one among them fails
  // here.
  EXPECT_EQ(static_cast<int>(EGravity::TOP), 0);
  EXPECT_EQ(static_cast<int>(EGravity::BOTTOM), 1);
  EXPECT_EQ(static_cast<int>(EGravity::TOP_LEFT), 2);
  EXPECT_EQ(static_cast<int>(EGravity::TOP_RIGHT), 3);
  EXPECT_EQ(static_cast<int>(EGravity::BOTTOM_LEFT), 4);
  EXPECT_EQ(static_cast<int>(EGravity::BOTTOM_RIGHT), 5);
  EXPECT_EQ(BuildConfig::_MIN_REQUEST_PERIOD_ADUTIN, 37);
  EXPECT_EQ(BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_QURATOR, 55);
  EXPECT_EQ(BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_LOCAL, 34);
}

// Each field gets its own ending, the first letter for the type and the second for the level:
// Full("a") has "a-bm" as its medium banner.
AdUnitsDataFull Full(const std::string& tag) {
  AdUnitsDataFull d;
  d.m_AppId = tag + "-app";
  d.m_bannerLow = tag + "-bl";
  d.m_bannerMedium = tag + "-bm";
  d.m_bannerHigh = tag + "-bh";
  d.m_interstitialLow = tag + "-il";
  d.m_interstitialMedium = tag + "-im";
  d.m_interstitialHigh = tag + "-ih";
  d.m_rewardLow = tag + "-rl";
  d.m_rewardMedium = tag + "-rm";
  d.m_rewardHigh = tag + "-rh";
  return d;
}
// The conversion on return keeps the unit ids, but the result answers with an empty app id:
// Short("f") gives "" for that and "f-bm" for the medium banner.
AdUnitsDataShort Short(const std::string& tag) {
  return Full(tag);
}

TEST(AdUnitsDataTest, UnitIdsByTypeAndPriceLevel) {
  const AdUnitsDataFull full = Full("a");
  EXPECT_EQ(full.GetAppId(), "a-app");
  // The order is low, medium, high, so index 0 is the lowest price level and index 2 the highest.
  EXPECT_EQ(full.GetUnitType(EAdUnitType::_BANNER), (AdUnitIds{"a-bl", "a-bm", "a-bh"}));
  EXPECT_EQ(full.GetUnitType(EAdUnitType::_INTERSTITIAL), (AdUnitIds{"a-il", "a-im", "a-ih"}));
  EXPECT_EQ(full.GetUnitType(EAdUnitType::_REWARD), (AdUnitIds{"a-rl", "a-rm", "a-rh"}));
  // Types without ids of their own give three empty strings, so a caller can index the result
  // without checking the type first.
  for (const EAdUnitType::E other : {EAdUnitType::_GAME_TOP, EAdUnitType::_GAME_LIST,
                                     EAdUnitType::_SELECT, EAdUnitType::_ERROR}) {
    EXPECT_EQ(full.GetUnitType(other), (AdUnitIds{"", "", ""})) << other;
  }
  EXPECT_EQ(Short("f").GetAppId(), "");  // a network without app id
  EXPECT_EQ(Short("f").GetUnitType(EAdUnitType::_BANNER)[1], "f-bm");
}

TEST(AdUnitsDataTest, DummyDataSetsEveryNetworkTheBaseIgnoresHuawei) {
  AdUnitsiOS ios;
  // The arguments go by position: AdMob, Facebook, Unity, AppLovin, Huawei, ironSource. The tags
  // tell whether each one reached its own getter.
  ios.SetDummyData(Full("admob"), Short("fb"), Full("unity"), Short("lovin"), Short("hw"),
                   Full("iron"));
  EXPECT_EQ(ios.GetAdmob()->GetAppId(), "admob-app");
  EXPECT_EQ(ios.GetFacebook()->GetUnitType(EAdUnitType::_REWARD)[0], "fb-rl");
  EXPECT_EQ(ios.GetUnityAds()->GetAppId(), "unity-app");
  EXPECT_EQ(ios.GetAppLovin()->GetUnitType(EAdUnitType::_BANNER)[2], "lovin-bh");
  EXPECT_EQ(ios.GetIronSource()->GetAppId(), "iron-app");
  // The "hw" data passed above is dropped here and the getter gives null, whereas the Android
  // variant below stores it.
  EXPECT_EQ(ios.GetHuAds(), nullptr);

  AdUnitsDummyAndroid android;
  android.SetDummyData(Full("admob"), Short("fb"), Full("unity"), Short("lovin"), Short("hw"),
                       Full("iron"));
  ASSERT_NE(android.GetHuAds(), nullptr);
  EXPECT_EQ(android.GetHuAds()->GetUnitType(EAdUnitType::_INTERSTITIAL)[1], "hw-im");
  EXPECT_EQ(android.GetHuAds()->GetAppId(), "");
}

TEST(AdUnitsDataTest, LoadsFromTemplateFields) {
  // Leaves out most fields and some whole networks on purpose, to show what loading does with
  // gaps.
  const nlohmann::json fields = nlohmann::json::parse(R"({
      "m_admobAds": {"m_AppId": "ca-app", "m_bannerHigh": "ca-bh"},
      "m_facebookAds": {"m_AppId": "ignored", "m_rewardLow": "fb-rl"},
      "m_huaweiAds": {"m_bannerLow": "hw-bl"}})");
  AdUnitsAndroid units;
  units.Load(engine::FieldReader(fields, nullptr, "test"));
  EXPECT_EQ(units.GetAdmob()->GetAppId(), "ca-app");
  EXPECT_EQ(units.GetAdmob()->GetUnitType(EAdUnitType::_BANNER)[2], "ca-bh");
  // The app id in the JSON has no effect for a network of the short kind, though its unit ids are
  // read.
  EXPECT_EQ(units.GetFacebook()->GetAppId(), "");
  EXPECT_EQ(units.GetFacebook()->GetUnitType(EAdUnitType::_REWARD)[0], "fb-rl");
  EXPECT_EQ(units.GetHuAds()->GetUnitType(EAdUnitType::_BANNER)[0], "hw-bl");
  // Unity is absent from the JSON, yet its getter still gives an object, with an empty app id.
  EXPECT_EQ(units.GetUnityAds()->GetAppId(), "");
}

}  // namespace
}  // namespace Vemu
