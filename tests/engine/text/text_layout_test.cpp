// Layout of lines with exact fake metrics: widths as sums of advances, explicit breaks, line
// spacing, the nine anchors, alignment and wrapping.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/text/text_layout.h"
#include "tests/engine/text/text_fakes.h"

namespace engine {
namespace {

using testing::FakeFontBackend;

// 10 measuring pixels per em and 1 local unit per em: an ordinary character is 0.5 wide, a blank
// 0.25; ascent 0.8, descent 0.2, line height 1.25.
TextLayoutSettings Settings(std::string text) {
  TextLayoutSettings s;
  s.text = std::move(text);
  s.em = 1.0f;
  s.measurePixels = 10;
  return s;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayout Build(const TextLayoutSettings& s) {
    TextLayout layout;
    layout.Build(&backend, s);
    return layout;
  }
  std::vector<std::string> LineTexts(const TextLayoutSettings& s) {
    const TextLayout layout = Build(s);
    std::vector<std::string> out;
    for (const auto& l : layout.Lines()) out.push_back(l.text);
    return out;
  }
  FakeFontBackend backend;
};

TEST_F(TextLayoutTest, WidthIsTheWidestLineAndAdvancesAddUpToIt) {
  const TextLayout layout = Build(Settings("ab c\nabcdef\r\nx"));
  ASSERT_EQ(layout.Lines().size(), 3u);
  EXPECT_FLOAT_EQ(layout.Lines()[0].width, 1.75f);
  EXPECT_FLOAT_EQ(layout.Lines()[1].width, 3.0f);
  EXPECT_FLOAT_EQ(layout.Width(), 3.0f);
  // One advance per code point, the breaks ("\n", "\r\n") counting nothing.
  ASSERT_EQ(layout.Advances().size(), 14u);
  const auto& a = layout.Advances();
  EXPECT_FLOAT_EQ(std::accumulate(a.begin(), a.begin() + 4, 0.0f), layout.Lines()[0].width);
  EXPECT_FLOAT_EQ(a[4], 0.0f);
  EXPECT_FLOAT_EQ(a[11] + a[12], 0.0f);
  EXPECT_FLOAT_EQ(std::accumulate(a.begin(), a.end(), 0.0f), 1.75f + 3.0f + 0.5f);
}

TEST_F(TextLayoutTest, MissingCharactersAddNothing) {
  EXPECT_FLOAT_EQ(Build(Settings("a\uFFFFb")).Width(), 1.0f);
}

TEST_F(TextLayoutTest, HeightGrowsByTheSpacedLineHeight) {
  TextLayoutSettings s = Settings("a");
  EXPECT_FLOAT_EQ(Build(s).Height(), 1.0f);  // ascent + descent
  s.text = "a\nb\nc";
  EXPECT_FLOAT_EQ(Build(s).Height(), 1.0f + 2 * 1.25f);
  s.lineSpacing = 2.0f;
  const TextLayout spaced = Build(s);
  EXPECT_FLOAT_EQ(spaced.Height(), 1.0f + 2 * 2.5f);
  EXPECT_FLOAT_EQ(spaced.Lines()[0].baseline - spaced.Lines()[1].baseline, 2.5f);
  s.text = "";
  EXPECT_FLOAT_EQ(Build(s).Height(), 0.0f);
  EXPECT_TRUE(Build(s).Lines().empty());
  s.text = "a\n";  // a trailing break opens an empty line
  EXPECT_EQ(Build(s).Lines().size(), 2u);
}

TEST_F(TextLayoutTest, AnchorsPlaceTheBlockAroundTheOrigin) {
  // "abcd" is 2 wide and 1 high (ascent 0.8).
  struct Case {
    TextAnchor anchor;
    float left;
    float top;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},        {TextAnchor::UpperCenter, -1, 0},
      {TextAnchor::UpperRight, -2, 0},      {TextAnchor::MiddleLeft, 0, 0.5f},
      {TextAnchor::MiddleCenter, -1, 0.5f}, {TextAnchor::MiddleRight, -2, 0.5f},
      {TextAnchor::LowerLeft, 0, 1},        {TextAnchor::LowerCenter, -1, 1},
      {TextAnchor::LowerRight, -2, 1},
  };
  for (const Case& c : cases) {
    TextLayoutSettings s = Settings("abcd");
    s.anchor = c.anchor;
    const TextLayout layout = Build(s);
    EXPECT_FLOAT_EQ(layout.Left(), c.left) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(layout.Top(), c.top) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(layout.Lines()[0].x, c.left);
    EXPECT_FLOAT_EQ(layout.Lines()[0].baseline, c.top - 0.8f);
  }
}

TEST_F(TextLayoutTest, AlignmentLinesUpShorterLinesWithinTheBlock) {
  TextLayoutSettings s = Settings("abcd\nab");  // widths 2 and 1
  s.anchor = TextAnchor::UpperCenter;           // block from -1 to 1
  const float expected[] = {-1.0f, -0.5f, 0.0f};
  for (int a = 0; a < 3; ++a) {
    s.alignment = static_cast<TextAlignment>(a);
    const TextLayout layout = Build(s);
    EXPECT_FLOAT_EQ(layout.Lines()[0].x, -1.0f);
    EXPECT_FLOAT_EQ(layout.Lines()[1].x, expected[a]) << a;
  }
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndKeepsEveryLineInTheBox) {
  TextLayoutSettings s = Settings("one two three four five six");
  s.wrapWidth = 4.0f;  // eight letters
  const TextLayout layout = Build(s);
  std::vector<std::string> lines;
  for (const auto& l : layout.Lines()) {
    lines.push_back(l.text);
    EXPECT_LE(l.width, s.wrapWidth);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three", "four", "five six"}));
  // The box is the wrap width wide whatever its lines: an upper-centre box is centred.
  s.anchor = TextAnchor::UpperCenter;
  EXPECT_FLOAT_EQ(Build(s).Left(), -2.0f);
}

TEST_F(TextLayoutTest, WrapCutsAWordLongerThanTheBoxAndBreaksChineseAnywhere) {
  TextLayoutSettings s = Settings("abcdefghij");
  s.wrapWidth = 2.0f;  // four letters
  EXPECT_EQ(LineTexts(s), (std::vector<std::string>{"abcd", "efgh", "ij"}));

  s.text = "\u4F60\u597D\u4E16\u754C\u4F60\u597D\u3002";  // the full stop stays with its word
  s.wrapWidth = 1.6f;                                     // three characters
  EXPECT_EQ(LineTexts(s),
            (std::vector<std::string>{"\u4F60\u597D\u4E16", "\u754C\u4F60", "\u597D\u3002"}));
}

TEST_F(TextLayoutTest, WrappedParagraphsKeepTheirExplicitBreaks) {
  TextLayoutSettings s = Settings("aaaa aaaa\n\nbb");
  s.wrapWidth = 2.5f;
  const TextLayout layout = Build(s);
  ASSERT_EQ(layout.Lines().size(), 4u);  // two wrapped, one empty, one
  EXPECT_EQ(layout.Lines()[2].text, "");
  EXPECT_EQ(layout.Lines()[3].firstChar, 11);
}

TEST_F(TextLayoutTest, WithoutABackEndEverythingIsEmpty) {
  TextLayout layout;
  layout.Build(nullptr, Settings("abc"));
  EXPECT_TRUE(layout.Lines().empty());
  EXPECT_FLOAT_EQ(layout.Width(), 0.0f);
  EXPECT_EQ(layout.Advances().size(), 3u);
}

}  // namespace
}  // namespace engine
