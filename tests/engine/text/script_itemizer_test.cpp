// Decoding UTF-8, splitting lines into script runs, display order of right-to-left text and the
// places where wrapping may break a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/script_itemizer.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

TEST(Utf8, RoundTripsEveryPlane) {
  const std::u32string text = U"A\u00E9\u0416\u0645\u4F60\U0001F600";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
}

TEST(Utf8, MalformedBytesBecomeOneReplacementEach) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  const std::vector<Case> cases = {
      {"a\xFF"
       "b",
       U"a\uFFFDb"},        // impossible byte
      {"\xC3", U"\uFFFD"},  // truncated at the end
      {"\xE4\xBD"
       "x",
       U"\uFFFD\uFFFDx"},                                 // truncated before a letter
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes.size();
}

std::vector<Script> Scripts(const std::vector<ScriptRun>& runs) {
  std::vector<Script> out;
  for (const ScriptRun& r : runs) out.push_back(r.script);
  return out;
}

TEST(ScriptItemizer, CommonCharactersJoinTheRunAroundThem) {
  const auto runs = ItemizeScripts(U"Hi, \u043C\u0438\u0440! \u4F60\u597D\u3002");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(Scripts(runs), (std::vector<Script>{Script::Latin, Script::Cyrillic, Script::Han}));
  EXPECT_EQ(runs[0].count, 4);  // "Hi, "
  EXPECT_EQ(runs[1].count, 5);  // "мир! "
  EXPECT_EQ(runs[2].count, 3);
  // Leading punctuation takes the script of the first letter.
  EXPECT_EQ(Scripts(ItemizeScripts(U"\u00BF\u0645")), (std::vector<Script>{Script::Arabic}));
}

TEST(ScriptItemizer, MarksStayWithTheirLetter) {
  // Thai vowel above, Devanagari virama, a combining acute on a Latin letter.
  for (const std::u32string& text :
       {std::u32string(U"\u0E2A\u0E27\u0E31\u0E2A"),
        std::u32string(U"\u0928\u092E\u0938\u094D\u0924\u0947"), std::u32string(U"e\u0301a")}) {
    EXPECT_EQ(ItemizeScripts(text).size(), 1u);
  }
}

TEST(ScriptItemizer, DigitsInRightToLeftTextReadLeftToRight) {
  // "עם 123 אנשים": Hebrew, the number, Hebrew again.
  const std::u32string text = U"\u05E2\u05DD 123 \u05D0\u05E0\u05E9\u05D9\u05DD";
  ASSERT_TRUE(IsRightToLeftParagraph(text));
  const auto runs = ItemizeScripts(text);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(runs[0].rightToLeft);
  EXPECT_FALSE(runs[1].rightToLeft);
  EXPECT_EQ(runs[1].count, 3);
  EXPECT_TRUE(runs[2].rightToLeft);
  // Display: the last Hebrew word leftmost, the number, then the first word on the right.
  EXPECT_EQ(VisualRunOrder(runs), (std::vector<int>{2, 1, 0}));
}

TEST(ScriptItemizer, DisplayOrderFollowsTheParagraphDirection) {
  struct Case {
    std::u32string text;
    std::vector<Script> leftToRight;
  };
  const std::vector<Case> cases = {
      // Left-to-right paragraph: Latin first, the Arabic run to its right.
      {U"Hi \u0645\u0631\u062D\u0628\u0627", {Script::Latin, Script::Arabic}},
      // Right-to-left paragraph: the Latin word that follows the Arabic one stands to its left.
      {U"\u0645\u0631\u062D\u0628\u0627 Hi", {Script::Latin, Script::Arabic}},
      // Two right-to-left runs around a Latin word in a right-to-left paragraph.
      {U"\u05D0 abc \u05D1", {Script::Hebrew, Script::Latin, Script::Hebrew}},
      {U"abc", {Script::Latin}},
  };
  for (const Case& c : cases) {
    const auto runs = ItemizeScripts(c.text);
    std::vector<Script> shown;
    for (const int i : VisualRunOrder(runs)) shown.push_back(runs[i].script);
    EXPECT_EQ(shown, c.leftToRight);
  }
  const auto runs = ItemizeScripts(U"\u05D0 abc \u05D1");
  EXPECT_EQ(VisualRunOrder(runs), (std::vector<int>{2, 1, 0}));
}

TEST(LineBreaking, BreakOpportunities) {
  struct Case {
    std::u32string text;
    int index;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {U"ab", 1, false},            // inside a word
      {U"\u4F60\u597D", 1, true},   // between Chinese characters
      {U"\u3053\u3093", 1, true},   // between kana
      {U"\u4F60\u3002", 1, false},  // never before a closing full stop
      {U"\u300C\u4F60", 1, false},  // never after an opening bracket
      {U"\u0E2A\u0E27", 1, true},   // between Thai letters
      {U"\u0E2A\u0E31", 1, false},  // never before a Thai vowel mark
      {U"\u0E40\u0E2A", 1, false},  // never after a leading Thai vowel
      {U"well-known", 5, true},     // after a hyphen
      {U"\uC548\uB155", 1, false},  // Korean breaks at spaces only
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanBreakBefore(c.text, c.index), c.allowed) << EncodeUtf8(c.text);
  }
}

}  // namespace
}  // namespace engine
