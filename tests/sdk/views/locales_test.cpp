// The start language and the switch, against a small table and flag folder of the test's own.
#include "sdk/views/locales.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <memory>

#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/prefs/preferences.h"
#include "engine/render/image_decoder.h"
#include "engine/resources/resources.h"
#include "tests/support/temp_dir.h"

namespace kg_test {
namespace {

// Runs Locales against a table and flag folder written afresh into temporary directories, with
// preferences of their own. Locales is one shared instance that picks its language when created,
// from the stored language, then the system one, then English. A test therefore puts any stored
// language in place first and calls Start, which sets the system locale and creates the instance.
// After that it works through the ILocales interface.
struct LocalesTest : ::testing::Test {
  TempDir data;
  TempDir resources;
  // Captured while the fixture is constructed, before SetUp replaces the root, so that TearDown
  // can put it back.
  std::filesystem::path oldRoot = engine::Resources::Root();

  void SetUp() override {
    // The flags are SVG files, so a decoder is in place before any Locales is created.
    engine::ImageDecoder::SetCurrent(std::make_shared<engine::sdl::SdlImageDecoder>());
    engine::Preferences::SetDataDirectory(data.Path());
    engine::Preferences::DeleteAll();
    engine::Resources::SetRoot(resources.Path());
    const auto languages = resources.Path() / "Vemu/Views/Languages";
    std::filesystem::create_directories(languages / "iconFlag");
    // English, German and Japanese have columns; Russian has one but no flag; French a flag but
    // no column; the "x" cell and the unnamed flag are skipped.
    std::ofstream(languages / "Localelanguage.txt")
        << "cat\tkey\t10\t15\tx\t22\t30\r\nGate\r\n\ttitle1\tFor parents\tFür "
           "Eltern\t\t保護者の方へ\tДля "
           "родителей\r\n";
    for (const char* flag : {"10_en", "15_de", "22_ja", "14_fr", "flag"}) {
      std::ofstream(languages / "iconFlag" / (std::string(flag) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width="36" height="24"><rect width="36" height="24"/></svg>)";
    }
    // Drops an instance left from earlier, which would not have read the folder written above.
    Vemu::Locales::Destroy();
  }
  void TearDown() override {
    Vemu::Locales::Destroy();
    // The environment belongs to the whole process, so the locale set by Start must not reach
    // later tests.
    unsetenv("LC_ALL");
    engine::Resources::SetRoot(oldRoot);
    engine::ImageDecoder::SetCurrent(nullptr);
    (void)engine::Preferences::Flush();
  }
  static Vemu::ILocales& Start(const char* _systemLocale) {
    setenv("LC_ALL", _systemLocale, 1);
    Vemu::Locales::Create();
    return *Vemu::ILocales::_this();
  }
};

TEST_F(LocalesTest, OnlyLanguagesWithAColumnAndAFlagAreOffered) {
  const auto& offered = Start("de_DE.UTF-8").languagesAvailable();
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered.at(10).languageIndex(), 2);
  EXPECT_EQ(offered.at(15).languageIndex(), 3);
  // The index is the table column counted from 0. The skipped "x" cell still occupies column 4,
  // which puts 22 at 5.
  EXPECT_EQ(offered.at(22).languageIndex(), 5);
  EXPECT_NE(Vemu::ILocales::_this()->GetLanguageFlag(22), nullptr);
  EXPECT_EQ(Vemu::ILocales::_this()->GetLanguageFlag(30), nullptr);
}

TEST_F(LocalesTest, FirstRunChoosesAnOfferedSystemLanguageAndStoresIt) {
  // Austria's locale still finds German: the language part decides, not the region.
  auto& locales = Start("de_AT.UTF-8");
  EXPECT_EQ(locales.GetLanguage(), 15);
  EXPECT_EQ(locales.GetLocale("Gatetitle1"), "Für Eltern");
  EXPECT_EQ(engine::Preferences::GetInt(Vemu::Locales::mk_language, -1), 15);
}

TEST_F(LocalesTest, UnknownOrUnofferedSystemLanguagesAndStaleStoredOnesStartInEnglish) {
  for (const char* system : {"C", "ru_RU.UTF-8", "fr_FR.UTF-8"}) {
    // Each round stores the language it ended with, and a stored language wins over the system's,
    // so both the instance and the preferences are cleared.
    Vemu::Locales::Destroy();
    engine::Preferences::DeleteAll();
    EXPECT_EQ(Start(system).GetLanguage(), 10) << system;
  }
  Vemu::Locales::Destroy();
  engine::Preferences::SetInt(Vemu::Locales::mk_language, 30);  // offered by an older table
  // The stale 30 leads to English even though the system's Japanese is on offer, and the stored
  // value is corrected to 10.
  EXPECT_EQ(Start("ja_JP.UTF-8").GetLanguage(), 10);
  EXPECT_EQ(engine::Preferences::GetInt(Vemu::Locales::mk_language, -1), 10);
}

TEST_F(LocalesTest, AStoredLanguageWinsOverTheSystemLanguage) {
  engine::Preferences::SetInt(Vemu::Locales::mk_language, 22);
  EXPECT_EQ(Start("de_DE.UTF-8").GetLanguage(), 22);
}

TEST_F(LocalesTest, SwitchingLoadsTheNewTextsAndAnUnofferedLanguageChangesNothing) {
  auto& locales = Start("en_GB.UTF-8");
  EXPECT_EQ(locales.SetLanguageActive(22), 22);
  EXPECT_EQ(locales.GetLocale("Gatetitle1"), "保護者の方へ");
  EXPECT_EQ(engine::Preferences::GetInt(Vemu::Locales::mk_language, -1), 22);
  // The return value is the language in force afterwards, so a refused switch answers with the
  // current 22.
  EXPECT_EQ(locales.SetLanguageActive(30), 22);
  EXPECT_EQ(locales.GetLocale("Gatetitle1"), "保護者の方へ");
  // A key without a text comes back as itself.
  EXPECT_EQ(locales.GetLocale("Gatemissing"), "Gatemissing");
}

}  // namespace
}  // namespace kg_test
