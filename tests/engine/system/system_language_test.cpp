// The system language from the locale: a table of locale names, and which variable decides.
#include "engine/system/system_language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/system/system.h"

namespace engine {
namespace {

using L = SystemLanguage;

TEST(SystemLanguageTest, LocaleNamesMapToTheLanguageNumbers) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  // The first entry names its type so that the type of the list can be deduced; the others can
  // then be bare braces. Among them, a script outranks a region: zh_HK is Traditional but
  // zh_Hans_HK Simplified. Case does not matter, a hyphen works like an underscore, and the older
  // codes iw and in still count.
  for (const Case& c : {
           Case{"af_ZA.UTF-8", L::Afrikaans},
           {"ar_EG.UTF-8", L::Arabic},
           {"eu_ES.UTF-8", L::Basque},
           {"be_BY.UTF-8", L::Belarusian},
           {"bg_BG.UTF-8", L::Bulgarian},
           {"ca_ES.UTF-8@valencia", L::Catalan},
           {"zh", L::Chinese},
           {"cs_CZ.UTF-8", L::Czech},
           {"da_DK.UTF-8", L::Danish},
           {"nl_BE.UTF-8", L::Dutch},
           {"en_US.UTF-8", L::English},
           {"en_GB", L::English},
           {"et_EE.UTF-8", L::Estonian},
           {"fo_FO.UTF-8", L::Faroese},
           {"fi_FI.UTF-8", L::Finnish},
           {"fr_CA.UTF-8", L::French},
           {"de_AT.UTF-8", L::German},
           {"el_GR.UTF-8", L::Greek},
           {"he_IL.UTF-8", L::Hebrew},
           {"iw_IL", L::Hebrew},
           {"hu_HU.UTF-8", L::Hungarian},
           {"is_IS.UTF-8", L::Icelandic},
           {"id_ID.UTF-8", L::Indonesian},
           {"in_ID", L::Indonesian},
           {"it_IT.UTF-8", L::Italian},
           {"ja_JP.UTF-8", L::Japanese},
           {"ko_KR.UTF-8", L::Korean},
           {"lv_LV.UTF-8", L::Latvian},
           {"lt_LT.UTF-8", L::Lithuanian},
           {"nb_NO.UTF-8", L::Norwegian},
           {"nn_NO.UTF-8", L::Norwegian},
           {"no_NO", L::Norwegian},
           {"pl_PL.UTF-8", L::Polish},
           {"pt_BR.UTF-8", L::Portuguese},
           {"ro_RO.UTF-8", L::Romanian},
           {"ru_RU.UTF-8", L::Russian},
           {"sr_RS.UTF-8", L::SerboCroatian},
           {"sr_RS@latin", L::SerboCroatian},
           {"hr_HR.UTF-8", L::SerboCroatian},
           {"bs_BA.UTF-8", L::SerboCroatian},
           {"sk_SK.UTF-8", L::Slovak},
           {"sl_SI.UTF-8", L::Slovenian},
           {"es_MX.UTF-8", L::Spanish},
           {"sv_SE.UTF-8", L::Swedish},
           {"th_TH.UTF-8", L::Thai},
           {"tr_TR.UTF-8", L::Turkish},
           {"uk_UA.UTF-8", L::Ukrainian},
           {"vi_VN.UTF-8", L::Vietnamese},
           {"zh_CN.UTF-8", L::ChineseSimplified},
           {"zh_SG.GB2312", L::ChineseSimplified},
           {"zh-Hans", L::ChineseSimplified},
           {"zh_Hans_HK", L::ChineseSimplified},
           {"zh_TW.UTF-8", L::ChineseTraditional},
           {"zh_HK.UTF-8", L::ChineseTraditional},
           {"zh-Hant-TW", L::ChineseTraditional},
           {"ZH_tw", L::ChineseTraditional},
           {"hi_IN.UTF-8", L::Hindi},
           {"C", L::Unknown},
           {"C.UTF-8", L::Unknown},
           {"POSIX", L::Unknown},
           {"", L::Unknown},
           {"tlh_XX", L::Unknown},
           {"ga_IE.UTF-8", L::Unknown},
           {"_US", L::Unknown},
       }) {
    // The quotes make the empty name visible in a failure message.
    EXPECT_EQ(SystemLocale::FromLocaleName(c.locale), c.expected) << '"' << c.locale << '"';
  }
  // Pins the numbers themselves, so moving or inserting an enumerator fails here even while the
  // names still map correctly.
  EXPECT_EQ(static_cast<int>(L::Afrikaans), 0);
  EXPECT_EQ(static_cast<int>(L::ChineseSimplified), 40);
  EXPECT_EQ(static_cast<int>(L::Unknown), 43);
}

TEST(SystemLanguageTest, LcAllThenLcMessagesThenLangDecideAndEmptyOnesAreSkipped) {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // An optional keeps a variable that was unset apart from one that was empty. The text is copied
  // because the pointer from getenv may not survive the setenv calls below.
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i) {
    if (const char* v = std::getenv(names[i])) saved[i] = v;
  }
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    SystemLanguage expected;
  };
  // In the third row the first two are set but empty, and LANG decides as if they were unset. In
  // the fourth LANG is "C", which names no language.
  for (const Case& c :
       {Case{"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", L::German},
        Case{nullptr, "fr_FR.UTF-8", "ja_JP.UTF-8", L::French},
        Case{"", "", "ja_JP.UTF-8", L::Japanese}, Case{nullptr, nullptr, "C", L::Unknown},
        Case{nullptr, nullptr, nullptr, L::Unknown}}) {
    const char* values[] = {c.all, c.messages, c.lang};
    for (int i = 0; i < 3; ++i) {
      // Null removes the variable and an empty string sets it to nothing; the table needs both
      // states.
      values[i] != nullptr ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
    }
    // The answer changes from row to row, so the environment must be read on each call and not
    // remembered. A failed EXPECT lets the loop go on, so the restoring below is still reached.
    EXPECT_EQ(System::Language(), c.expected) << SystemLocale::Name();
  }
  // The environment belongs to the whole process, so later tests would otherwise see the last
  // row's values.
  for (int i = 0; i < 3; ++i) {
    saved[i] ? ::setenv(names[i], saved[i]->c_str(), 1) : ::unsetenv(names[i]);
  }
}

}  // namespace
}  // namespace engine
