// The device information record (creation, the client identity with its stored fallback and the
// crash error, language codes), the platform's store addresses and ad-unit choice, and the
// settings read from the SDK centre's template.
#include <gtest/gtest.h>

#include <cstdlib>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/resources.h"
#include "engine/system/system.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/base/vemu_settings.h"
#include "sdk/net/db_local.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/platform.h"
#include "tests/support/temp_dir.h"

namespace Vemu {
namespace {

// Checks the device record, the platform's addresses and the settings, which meet through
// process-wide state: the store, the record, the system source and the current settings. SetUp
// builds the local store before a record exists, because OnCreate writes the client id to it and
// reads it back when none is reported. Tests that need a record create it themselves, with the
// package and store type they want to see. The VemuSettingsTest cases run without this fixture, so
// they undo their own global changes.
struct DevInfoTest : ::testing::Test {
  kg_test::TempDir dataDir;
  std::vector<std::string> crashErrors;

  void SetUp() override {
    engine::Preferences::SetDataDirectory(dataDir.Path());
    // With the values emptied first, the creation below counts as a first one, so the stored
    // client id starts out empty.
    engine::Preferences::DeleteAll();
    SdkSlots::ResetAll();
    dbLocal::Create();
    DevInfo::SetCrashError([this](std::string_view c, std::string_view m, std::string_view code,
                                  std::string_view text) {
      crashErrors.push_back(std::string(c) + "." + std::string(m) + " " + std::string(code) + " " +
                            std::string(text));
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to go before the fixture is destroyed.
    DevInfo::SetCrashError({});
    SdkSlots::ResetAll();
    VemuSettings::SetCurrent(VemuSettings{});
  }
};

TEST_F(DevInfoTest, CreatedOnceWithItsConstructionValues) {
  DevInfo::Create("com.rodozor.kg", EStoreType::_AMAZON);
  // A second creation is ignored: the package and the "3" below still come from the first call.
  DevInfo::Create("other", EStoreType::_HUAWEI);
  const IDevInfo& info = *DevInfo::_this();
  EXPECT_EQ(info.PACKAGE_NAME(), "com.rodozor.kg");
  EXPECT_EQ(info.STORE_TYPE(), "3");
  EXPECT_EQ(info.GENDER(), "O");
  EXPECT_EQ(info.YOB(), 0);
  EXPECT_EQ(info.CLIENT_TYPE(), 0);
  EXPECT_EQ(info.CLIENT_ID(), "");
  // This value stands only until OnCreate runs; an empty version passed there replaces it with an
  // empty string.
  EXPECT_EQ(info.OPERATING_SYSTEM_VERSION(), "-987");
  EXPECT_EQ(info.BUNDLE_CODE(), "");
}

TEST_F(DevInfoTest, ClientIdentityFallsBackToTheStoredOne) {
  DevInfo::Create("p", EStoreType::_GOOGLE_PLAY);
  DevInfo::_thisW()->OnCreate(3, "id-1", "Linux", "100");
  EXPECT_EQ(DevInfo::_this()->CLIENT_ID(), "id-1");
  EXPECT_EQ(dbLocal::_this()->_clientID(), "id-1");
  EXPECT_EQ(DevInfo::_this()->CLIENT_TYPE(), 3);
  EXPECT_EQ(DevInfo::_this()->OPERATING_SYSTEM_VERSION(), "Linux");
  EXPECT_EQ(DevInfo::_this()->BUNDLE_CODE(), "100");

  // Only the record is dropped. The store object lives on, so the id written by the first OnCreate
  // is still there to fall back on.
  DevInfo::Destroy();  // a later start: the plug-in reports no id
  DevInfo::Create("p", EStoreType::_GOOGLE_PLAY);
  DevInfo::_thisW()->OnCreate(3, "", "", "");
  EXPECT_EQ(DevInfo::_this()->CLIENT_ID(), "id-1");
  // The fallback covers the id alone: the other texts are taken as reported, even when empty.
  EXPECT_EQ(DevInfo::_this()->OPERATING_SYSTEM_VERSION(), "");
  EXPECT_TRUE(crashErrors.empty());
}

TEST_F(DevInfoTest, NoIdentityAnywhereSendsTheCrashError) {
  DevInfo::Create("p", EStoreType::_GOOGLE_PLAY);
  DevInfo::_thisW()->OnCreate(3, "", "Linux", "100");
  EXPECT_EQ(DevInfo::_this()->CLIENT_ID(), "");
  EXPECT_EQ(crashErrors, (std::vector<std::string>{"DevInfo.OnCreate 401 _clientId.Length = 0"}));
  // The report does not end OnCreate early: the client type is still recorded.
  EXPECT_EQ(DevInfo::_this()->CLIENT_TYPE(), 3);
}

TEST_F(DevInfoTest, LanguageCodesBySystemLanguage) {
  struct Case {
    int language;
    const char* code;
  };
  // Several codes (CZ, DK, GR, JP, UA) are country codes, not ISO 639 language codes, so a
  // standard locale table could not replace this mapping. Two numbers may share a code, as 40 and
  // 41 do, and a negative number gives EN.
  for (const Case c : {Case{0, "AF"}, Case{5, "EN"}, Case{7, "CZ"}, Case{8, "DK"}, Case{16, "GR"},
                       Case{22, "JP"}, Case{31, "HR"}, Case{38, "UA"}, Case{40, "ZH"},
                       Case{41, "ZH"}, Case{42, "EN"}, Case{43, "EN"}, Case{-1, "EN"}}) {
    EXPECT_STREQ(DevInfo::LanguageCode(c.language), c.code) << c.language;
  }
  DevInfo::Create("p", EStoreType::_GOOGLE_PLAY);
  // Set after the record was created, yet seen by the getters below: they ask the source when
  // called instead of keeping values from creation.
  DevInfo::SetSystemSource([] {
    DevInfoSystem s;
    s.systemLanguage = 31;
    s.screenWidth = 2400;
    return s;
  });
  EXPECT_EQ(DevInfo::_this()->DEVICE_LANGUAGE(), "HR");
  EXPECT_EQ(DevInfo::_this()->SCREEN_WIDTH(), 2400);
  DevInfo::SetSystemSource({});
}

TEST_F(DevInfoTest, WithoutASourceTheEngineSystemIsReadOnEveryCall) {
  DevInfo::Create("p", EStoreType::_GOOGLE_PLAY);
  DevInfo::ConnectEngineSystem();
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::string saved = std::getenv("LC_ALL") != nullptr ? std::getenv("LC_ALL") : "";
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  engine::Screen::SetSize(1080, 1920);
  const IDevInfo& info = *DevInfo::_this();
  EXPECT_EQ(info.DEVICE_LANGUAGE(), "DE");
  EXPECT_EQ(info.SCREEN_WIDTH(), 1080);
  EXPECT_EQ(info.SCREEN_HEIGHT(), 1920);
  EXPECT_EQ(info.SCREEN_ORIENTATION(), 1);
  // The maker depends on the machine running the test, so both outcomes are allowed for; an empty
  // one reads as "Desktop".
  EXPECT_EQ(info.MAKE(),
            engine::System::DeviceMaker().empty() ? "Desktop" : engine::System::DeviceMaker());
  // The window turns and the language changes: the next call sees it.
  ::setenv("LC_ALL", "uk_UA.UTF-8", 1);
  engine::Screen::SetSize(2000, 1000);
  // The same reference as before the change, so a getter that cached its first answer would fail
  // here. The language uk gives UA.
  EXPECT_EQ(info.DEVICE_LANGUAGE(), "UA");
  EXPECT_EQ(info.SCREEN_ORIENTATION(), 3);
  EXPECT_EQ(DevInfo::GetSystem().screenHeight, 1000);
  if (saved.empty()) {
    ::unsetenv("LC_ALL");
  } else {
    ::setenv("LC_ALL", saved.c_str(), 1);
  }
  engine::Screen::SetSize(1280, 720);
}

TEST_F(DevInfoTest, StoreAddressesFollowTheStoreType) {
  DevInfo::Create("com.rodozor.kg", EStoreType::_GOOGLE_PLAY);
  struct Case {
    EStoreType store;
    const char* rate;
    const char* site;
    const char* more;
  };
  const Case cases[] = {
      {EStoreType::_GOOGLE_PLAY, "market://details?id=com.rodozor.kg",
       "https://site/googlePlay/com.rodozor.kg", "market://search?q=pub:Rodo%20Zor%20%26%20Co"},
      {EStoreType::_HUAWEI, "https://hw/marketshare/app/Ccom.rodozor.kg",
       "https://site/huawei/com.rodozor.kg", "https://hw/marketshare/app/Ccom.rodozor.kg"},
      {EStoreType::_AMAZON, "https://amz/gp/product/com.rodozor.kg",
       "https://site/amazon/com.rodozor.kg",
       "https://amz/s?i=mobile-apps&rh=p_4%3ARodo%20Zor%20%26%20Co"},
      {EStoreType::_APPLE, "", "https://sitecom.rodozor.kg", ""},
  };
  // The record stays on Google Play throughout; the addresses change because the store type is
  // read from the current settings. The record supplies just the package name. In the developer's
  // name the space becomes %20 and the ampersand %26, since a bare ampersand would start a new
  // query parameter.
  for (const Case& c : cases) {
    VemuSettings s;
    s.me_storeType = c.store;
    s.m_urlHuaweiStore = "https://hw";
    s.m_urlAmazonStore = "https://amz";
    VemuSettings::SetCurrent(s);
    EXPECT_EQ(Platform::GetPathRateApp(), c.rate);
    EXPECT_EQ(Platform::GetUrlSite("https://site"), c.site);
    EXPECT_EQ(Platform::GetUrlMoreGames("Rodo Zor & Co"), c.more);
  }
}

TEST_F(DevInfoTest, TestBuildsUseTheDummyAdUnits) {
  VemuSettings s;
  auto dummy = std::make_shared<AdUnitsDummyAndroid>();
  dummy->m_admobAds.m_AppId = "test-app";
  s.m_adUnitsDummyAndroid = dummy;
  s.m_isTesting = true;
  VemuSettings::SetCurrent(s);
  EXPECT_EQ(Platform::GetAdUnitsData().GetAdmob()->GetAppId(), "test-app");
  s.m_isTesting = false;
  VemuSettings::SetCurrent(s);
  // The dummy units are still attached here, so the testing flag alone decides which set is used.
  EXPECT_EQ(Platform::GetAdUnitsData().GetAdmob()->GetAppId(), "");
  EXPECT_NE(Platform::GetAdUnitsData().GetHuAds(), nullptr);  // Android has Huawei
}

TEST(VemuSettingsTest, ReadsTheTemplatesComponentsAndKeepsDefaultsForTheRest) {
  // Fields from three components end up in one settings object. The banner gravity is given as 0,
  // which means TOP, while the default is BOTTOM: a zero in the template must not be mistaken for
  // a missing field.
  const nlohmann::json doc = nlohmann::json::parse(R"({"object": {"components": [
      {"type": "RodoZor", "m_isTesting": true, "m_rodoZorToken": "tok", "me_storeType": 1,
       "m_bannerIsUse": true, "me_bannerGravity": 0, "m_interstitialPeriodShow": 45},
      {"type": "VemuCenter", "m_developerName": "RodoZor"},
      {"type": "AdUnitsDummyAndroid", "m_huaweiAds": {"m_rewardHigh": "hw-reward"}}]}})");
  const VemuSettings s = VemuSettings::FromTemplate(doc);
  EXPECT_TRUE(s.m_isTesting);
  EXPECT_EQ(s.m_rodoZorToken, "tok");
  EXPECT_EQ(s.me_storeType, EStoreType::_HUAWEI);
  EXPECT_TRUE(s.m_bannerIsUse);
  EXPECT_FALSE(s.m_rewardIsUse);
  EXPECT_EQ(s.me_bannerGravity, EGravity::TOP);
  EXPECT_EQ(s.m_interstitialPeriodShow, 45);
  EXPECT_EQ(s.m_developerName, "RodoZor");
  EXPECT_EQ(s.me_contentRating, EContentRating::_CHILDREN);
  // Index 2 of the reward units holds the id given as m_rewardHigh.
  EXPECT_EQ(s.m_adUnitsDummyAndroid->GetHuAds()->GetUnitType(EAdUnitType::_REWARD)[2], "hw-reward");
  EXPECT_EQ(VemuSettings{}.me_bannerGravity, EGravity::BOTTOM);
}

TEST(VemuSettingsTest, TheBuildsTemplateLoadsAndABrokenOneNeverLogsTheToken) {
  const std::optional<VemuSettings> build = VemuSettings::LoadTemplate();
  ASSERT_TRUE(build.has_value());
  EXPECT_FALSE(build->m_adUnitsDummyAndroid->GetAdmob()->GetAppId().empty());

  std::vector<std::string> lines;
  // The sink refers to the local vector, so it is removed before the test ends. The text is
  // copied, as a view need not outlive the call.
  engine::Log::SetSink([&lines](engine::LogLevel, std::string_view, std::string_view text) {
    lines.emplace_back(text);
  });
  kg_test::TempDir root;
  // The stray x right after the token makes parsing fail beside the secret, where a parser message
  // quoting the nearby input would reveal it. The temporary stream closes at the end of the
  // statement, so the file is complete before it is loaded.
  std::ofstream(root.Path() / "broken.json") << R"({"object": {"m_rodoZorToken": "s3cr3t" x})";
  const std::filesystem::path old = engine::Resources::Root();
  engine::Resources::SetRoot(root.Path());
  EXPECT_FALSE(VemuSettings::LoadTemplate("broken").has_value());
  engine::Resources::SetRoot(old);
  engine::Log::SetSink({});
  // Without a logged line the loop below would pass without checking anything.
  ASSERT_FALSE(lines.empty());
  for (const std::string& l : lines) EXPECT_EQ(l.find("s3cr3t"), std::string::npos) << l;
}

}  // namespace
}  // namespace Vemu
