// The text table read forgivingly: rows ending in LF or CRLF, bad header cells skipped, short
// rows as empty texts, the first of a repeated key kept, keys built from their categories.
#include "sdk/views/locale_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Vemu {
namespace {

TEST(LocaleTableTest, HeaderMapsEachLanguageToItsFirstColumnAndSkipsCellsThatAreNotNumbers) {
  const std::map<int, int> columns =
      LocaleTable::ParseHeader("cat\tkey\t10\tRussian\t 30 \t10\t1x\t22\r\n");
  EXPECT_EQ(columns, (std::map<int, int>{{10, 2}, {30, 4}, {22, 7}}));
}

TEST(LocaleTableTest, TextsFollowTheirCategoryInEitherLineEnding) {
  for (const std::string eol : {"\n", "\r\n"}) {
    const std::string table = "c\tk\t10\t30" + eol + "Quit" + eol + "\ttitle1\tBye\tПока" + eol +
                              "\tempty\t\t" + eol + "Gate\textra cells are not read" + eol +
                              "\ttitle1\tFor parents\tДля родителей" + eol;
    const auto russian = LocaleTable::ParseTexts(table, 3);
    EXPECT_EQ(russian.at("Quittitle1"), "Пока") << "eol " << eol.size();
    EXPECT_EQ(russian.at("Gatetitle1"), "Для родителей");
    EXPECT_EQ(russian.at("Quitempty"), "");
    EXPECT_EQ(russian.count("Gateextra cells are not read"), 0u);
  }
}

TEST(LocaleTableTest, ShortRowsGiveEmptyTextsAndTheFirstOfARepeatedKeyWins) {
  const std::string table =
      "c\tk\t10\t30\nSettings\n\tmusic\tMusic\n\tsound\tSound\tЗвук\n\tsound\tNoise\tШум\n\n";
  const auto russian = LocaleTable::ParseTexts(table, 3);
  EXPECT_EQ(russian.at("Settingsmusic"), "");
  EXPECT_EQ(russian.at("Settingssound"), "Звук");
  EXPECT_EQ(russian.size(), 2u);
}

TEST(LocaleTableTest, TextRowsBeforeAnyCategoryHaveNoPrefix) {
  const auto english = LocaleTable::ParseTexts(
      "\xEF\xBB\xBF"
      "c\tk\t10\n\tok\tOK\n",
      2);
  EXPECT_EQ(english.at("ok"), "OK");
}

}  // namespace
}  // namespace Vemu
