// Shaping for real with SDL_ttf and the system fonts: each script finds a face that has its
// letters, Arabic joins, right-to-left runs are reversed for display, pictures have ink, and the
// advances add up to the width.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/sdl/sdl_font_backend.h"
#include "engine/text/utf8.h"
#include "tests/support/temp_dir.h"

namespace engine::sdl {
namespace {

// Coverage of the picture: pixels with any ink.
int InkPixels(const Image& image) {
  int count = 0;
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) count += image.rgba[i] > 0 ? 1 : 0;
  return count;
}

float Sum(const std::vector<float>& v) {
  return std::accumulate(v.begin(), v.end(), 0.0f);
}

class SdlFontBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { backend = new SdlFontBackend(); }
  static void TearDownTestSuite() {
    delete backend;
    backend = nullptr;
  }
  static ShapedLine Shape(const std::string& text, const std::string& language = {},
                          bool rasterize = true, int pixels = 48) {
    return backend->Shape(text, FontSpec{"", language}, pixels, rasterize);
  }
  static SdlFontBackend* backend;
};
SdlFontBackend* SdlFontBackendTest::backend = nullptr;

struct ScriptCase {
  const char* label;
  const char* text;
  const char* language;
  const char* font;  // face every run of the text must come from
};

TEST_F(SdlFontBackendTest, EachScriptFindsAFaceWithAllItsLetters) {
  ASSERT_TRUE(backend->IsValid());
  const ScriptCase cases[] = {
      {"Latin", "Einstellungen \xC3\xA9t\xC3\xA9", "", "Comfortaa-Bold"},
      {"Cyrillic", "\xD0\x9D\xD0\xB0\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB9\xD0\xBA\xD0\xB8", "",
       "Comfortaa-Bold"},
      {"Greek", "\xCE\xA1\xCF\x85\xCE\xB8\xCE\xBC\xCE\xAF\xCF\x83\xCE\xB5\xCE\xB9\xCF\x82", "",
       "Comfortaa-Bold"},
      {"Arabic", "\xD8\xA7\xD9\x84\xD8\xA5\xD8\xB9\xD8\xAF\xD8\xA7\xD8\xAF\xD8\xA7\xD8\xAA", "",
       "NotoSansArabic-Bold"},
      {"Hebrew", "\xD7\x94\xD7\x92\xD7\x93\xD7\xA8\xD7\x95\xD7\xAA", "", "NotoSansHebrew-Bold"},
      {"Thai",
       "\xE0\xB8\x81\xE0\xB8\xB2\xE0\xB8\xA3\xE0\xB8\x95\xE0\xB8\xB1\xE0\xB9\x89\xE0\xB8"
       "\x87\xE0\xB8\x84\xE0\xB9\x88\xE0\xB8\xB2",
       "", "NotoSansThai-Bold"},
      {"Hindi",
       "\xE0\xA4\xB8\xE0\xA5\x87\xE0\xA4\x9F\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\x97\xE0\xA5"
       "\x8D\xE0\xA4\xB8",
       "", "NotoSansDevanagari-Bold"},
      {"Chinese", "\xE8\xAE\xBE\xE7\xBD\xAE", "", "NotoSansCJK-Bold#2"},
      {"Traditional", "\xE8\xA8\xAD\xE5\xAE\x9A", "zh-Hant", "NotoSansCJK-Bold#3"},
      {"Japanese", "\xE8\xA8\xAD\xE5\xAE\x9A\xE3\x81\xA8\xE3\x81\xAF", "", "NotoSansCJK-Bold#0"},
      {"Korean", "\xEC\x84\xA4\xEC\xA0\x95", "", "NotoSansCJK-Bold#1"},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.label);
    const ShapedLine line = Shape(c.text, c.language);
    EXPECT_EQ(line.missingGlyphs, 0);
    ASSERT_FALSE(line.runs.empty());
    for (const ShapedRun& run : line.runs) EXPECT_EQ(run.font, c.font);
    ASSERT_TRUE(line.image.IsValid());
    EXPECT_GT(InkPixels(line.image), 50);
    EXPECT_GT(line.width, 20.0f);
    EXPECT_EQ(line.advances.size(), DecodeUtf8(c.text).size());
    EXPECT_NEAR(Sum(line.advances), line.width, 0.01f);
    // The picture holds the pen's whole stretch.
    EXPECT_GE(static_cast<float>(line.image.width) + 2.0f, line.width);
  }
}

TEST_F(SdlFontBackendTest, ArabicLettersJoin) {
  // "مرحبا": joined, the letters' connected forms are narrower than the five isolated ones.
  const std::u32string word = U"\u0645\u0631\u062D\u0628\u0627";
  const ShapedLine joined = Shape(EncodeUtf8(word), {}, false);
  float isolated = 0;
  for (const char32_t cp : word)
    isolated += Shape(EncodeUtf8(std::u32string(1, cp)), {}, false).width;
  EXPECT_LT(joined.width, 0.9f * isolated);
  ASSERT_EQ(joined.runs.size(), 1u);
  EXPECT_TRUE(joined.runs[0].rightToLeft);
  EXPECT_EQ(joined.runs[0].script, Script::Arabic);
}

TEST_F(SdlFontBackendTest, RightToLeftRunsAreShownInDisplayOrder) {
  // Hebrew, a Latin word, Hebrew: the paragraph reads right to left, so the second Hebrew word is
  // leftmost and the first rightmost; the Latin word keeps its own order in the middle.
  const ShapedLine line = Shape("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D abc \xD7\x98\xD7\x95\xD7\x91");
  EXPECT_EQ(line.missingGlyphs, 0);
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_EQ(line.runs[0].start, 9);
  EXPECT_EQ(line.runs[1].script, Script::Latin);
  EXPECT_FALSE(line.runs[1].rightToLeft);
  EXPECT_EQ(line.runs[2].start, 0);
  EXPECT_TRUE(line.runs[2].rightToLeft);
  EXPECT_NEAR(Sum(line.advances), line.width, 0.01f);
}

TEST_F(SdlFontBackendTest, MixedScriptsShareOneLine) {
  // English, Russian, Arabic, Thai, Chinese and Hindi in one line, each in its own face.
  const ShapedLine line = Shape(
      "Hi \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"
      " \xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5 \xE4\xBD\xA0\xE5"
      "\xA5\xBD \xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87");
  EXPECT_EQ(line.missingGlyphs, 0);
  std::vector<std::string> fonts;
  for (const ShapedRun& run : line.runs) fonts.push_back(run.font);
  for (const char* face : {"Comfortaa-Bold", "NotoSansArabic-Bold", "NotoSansThai-Bold",
                           "NotoSansCJK-Bold#2", "NotoSansDevanagari-Bold"}) {
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), face), fonts.end()) << face;
  }
  EXPECT_NEAR(Sum(line.advances), line.width, 0.01f);
  EXPECT_TRUE(line.image.IsValid());
}

TEST_F(SdlFontBackendTest, CharactersNoFontHasAreLeftOut) {
  // U+0378 is unassigned: it is dropped rather than drawn as a box, and adds nothing.
  const ShapedLine with = Shape(
      "ab\xCD\xB8"
      "cd",
      {}, false);
  const ShapedLine without = Shape("abcd", {}, false);
  EXPECT_EQ(with.missingGlyphs, 1);
  EXPECT_FLOAT_EQ(with.advances[2], 0.0f);
  EXPECT_NEAR(with.width, without.width, 0.5f);
}

TEST_F(SdlFontBackendTest, MetricsAndWidthsScaleWithThePixelSize) {
  const FontMetrics small = backend->Metrics({}, 20);
  const FontMetrics large = backend->Metrics({}, 80);
  EXPECT_GT(small.ascent, 0.0f);
  EXPECT_GT(small.descent, 0.0f);
  EXPECT_GE(small.lineHeight, small.ascent + small.descent - 1.0f);
  EXPECT_NEAR(large.lineHeight / small.lineHeight, 4.0f, 0.3f);
  const float w20 = Shape("Settings", {}, false, 20).width;
  const float w80 = Shape("Settings", {}, false, 80).width;
  EXPECT_NEAR(w80 / w20, 4.0f, 0.3f);
}

TEST_F(SdlFontBackendTest, OneOpenFacePerFileServesEverySize) {
  const ShapedLine first = Shape("Settings", {}, true, 33);
  const std::size_t open = backend->OpenFontCount();
  // Other sizes, one after another and back, reuse the open face: the count stays and each size
  // measures and draws as if it had a face of its own.
  const ShapedLine large = Shape("Settings", {}, true, 66);
  const ShapedLine again = Shape("Settings", {}, true, 33);
  for (int px = 10; px < 10 + 2 * static_cast<int>(SdlFontBackend::kMaxOpenFonts); ++px) {
    (void)Shape("sizes", {}, false, px);
  }
  EXPECT_EQ(backend->OpenFontCount(), open);
  EXPECT_NEAR(large.width / first.width, 2.0f, 0.1f);
  EXPECT_NEAR(static_cast<float>(large.image.height) / static_cast<float>(first.image.height), 2.0f,
              0.15f);
  EXPECT_FLOAT_EQ(again.width, first.width);
  EXPECT_EQ(again.image.rgba, first.image.rgba);
}

TEST_F(SdlFontBackendTest, GlyphsSitOnTheReportedBaseline) {
  // An "x" first, then letters whose accents reach above the ascent or below the descent, which
  // make the picture taller: the x's lowest ink row stays just above the baseline.
  for (const char* text : {"x", "x\xE1\xBB\x86", "x\xC4\xBB", "x\xE1\xBA\xBE\xE1\xBB\x86"}) {
    SCOPED_TRACE(text);
    const ShapedLine line = Shape(text, {}, true, 64);
    ASSERT_TRUE(line.image.IsValid());
    const int x0 = static_cast<int>(line.originX);
    const int x1 = x0 + static_cast<int>(line.advances[0]) - 2;
    int lowest = -1;
    for (int y = 0; y < line.image.height; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (line.image.rgba[(static_cast<std::size_t>(y) * line.image.width + x) * 4 + 3] > 128) {
          lowest = y;
        }
      }
    }
    EXPECT_NEAR(static_cast<float>(lowest + 1), line.baseline, 1.0f);
  }
}

TEST_F(SdlFontBackendTest, EmptyAndBlankLines) {
  const ShapedLine empty = Shape("");
  EXPECT_FLOAT_EQ(empty.width, 0.0f);
  EXPECT_FALSE(empty.image.IsValid());
  const ShapedLine blank = Shape("   ");
  EXPECT_GT(blank.width, 0.0f);
  EXPECT_EQ(InkPixels(blank.image), 0);
}

TEST(SdlFontCatalog, ProgramFontsComeBeforeTheDesktopsAndUnknownNamesFallBack) {
  const kg_test::TempDir temp;
  const std::filesystem::path& dir = temp.Path();
  std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                             dir / "Playful.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  {
    SdlFontBackend own({dir});
    const ShapedLine line = own.Shape("Hello", FontSpec{"Playful", ""}, 32, false);
    ASSERT_EQ(line.runs.size(), 1u);
    EXPECT_EQ(line.runs[0].font, "Playful");
    // A name that is nowhere: the text still shows, in the first fallback face.
    const ShapedLine fallback = own.Shape("Hello", FontSpec{"NoSuchFace", ""}, 32, false);
    ASSERT_EQ(fallback.runs.size(), 1u);
    EXPECT_EQ(fallback.runs[0].font, "NotoSans-Regular");
    EXPECT_EQ(fallback.missingGlyphs, 0);
  }
  {
    // Without the desktop's fonts only the program's own are found.
    SdlFontBackend alone({dir}, /*systemFonts=*/false);
    EXPECT_EQ(alone.Shape("Hello", FontSpec{"Playful", ""}, 32, false).runs[0].font, "Playful");
    EXPECT_TRUE(alone.Shape("Hello", FontSpec{"NotoSans-Regular", ""}, 32, false).runs.empty());
  }
  {
    // Made without starting its loads (a window's first frame): the first text starts them.
    SdlFontBackend later({dir}, /*systemFonts=*/true, /*startNow=*/false);
    const ShapedLine line = later.Shape("Hello", FontSpec{"NoSuchFace", ""}, 32, false);
    ASSERT_EQ(line.runs.size(), 1u);
    EXPECT_EQ(line.runs[0].font, "NotoSans-Regular");
  }
}

// Without Noto CJK, Chinese, Japanese and Korean texts show in WenQuanYi Micro Hei.
TEST(SdlFontCatalog, CjkTextsFallBackOnASmallerFaceWithoutNotoCjk) {
  const std::filesystem::path wqy = "/usr/share/fonts/truetype/wqy";
  SdlFontCatalog catalog({wqy}, /*systemFonts=*/false);
  const std::vector<FontFace> chain = catalog.Chain("", CjkRegion::Japanese);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0].name, "wqy-microhei");
  SdlFontBackend backend({wqy}, /*systemFonts=*/false);
  for (const char* text : {"日本語", "한국어", "简体中文", "ようちえん"}) {
    const ShapedLine line = backend.Shape(text, FontSpec{"", "ja"}, 32, false);
    ASSERT_FALSE(line.runs.empty()) << text;
    EXPECT_EQ(line.runs[0].font, "wqy-microhei") << text;
    EXPECT_EQ(line.missingGlyphs, 0) << text;
  }
  // With Noto CJK there, it is the one used.
  SdlFontCatalog desktop({});
  const std::vector<FontFace> full = desktop.Chain("", CjkRegion::Korean);
  ASSERT_FALSE(full.empty());
  EXPECT_EQ(full.back().name, "NotoSansCJK-Bold#1");
}

TEST(SdlFontCatalog, LanguageTagsPickTheRegion) {
  EXPECT_EQ(CjkRegionForLanguage("ja"), CjkRegion::Japanese);
  EXPECT_EQ(CjkRegionForLanguage("ko-KR"), CjkRegion::Korean);
  EXPECT_EQ(CjkRegionForLanguage("zh"), CjkRegion::SimplifiedChinese);
  EXPECT_EQ(CjkRegionForLanguage("zh_Hans_CN"), CjkRegion::SimplifiedChinese);
  EXPECT_EQ(CjkRegionForLanguage("zh-Hant"), CjkRegion::TraditionalChinese);
  EXPECT_EQ(CjkRegionForLanguage("zh-TW"), CjkRegion::TraditionalChinese);
  EXPECT_EQ(CjkRegionForLanguage("zh-HK"), CjkRegion::HongKong);
  EXPECT_EQ(CjkRegionForLanguage("en"), std::nullopt);
}

TEST_F(SdlFontBackendTest, AWorkerBackEndDrawsWhatTheMainOneDrawsWhileBothShape) {
  const FontBackend::Factory factory = backend->WorkerFactory();
  ASSERT_TRUE(factory);
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"Einstellungen", ""},
      {"\xD8\xA7\xD9\x84\xD8\xA5\xD8\xB9\xD8\xAF\xD8\xA7\xD8\xAF\xD8\xA7\xD8\xAA", ""},
      {"\xE8\xAE\xBE\xE7\xBD\xAE", "zh-Hans"},
      {"\xE0\xB8\x95\xE0\xB8\xB1\xE0\xB9\x89\xE0\xB8\x87\xE0\xB8\x84\xE0\xB9\x88\xE0\xB8\xB2", ""}};
  std::vector<ShapedLine> there(lines.size());
  // Faces open and close on both threads at once: the library is shared.
  std::thread worker([&] {
    const std::unique_ptr<FontBackend> own = factory();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      there[i] = own->Shape(lines[i].first, FontSpec{"", lines[i].second}, 37, true);
    }
  });
  std::vector<ShapedLine> here;
  for (const auto& [text, language] : lines) here.push_back(Shape(text, language, true, 37));
  worker.join();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(there[i].image.width, here[i].image.width) << i;
    EXPECT_EQ(there[i].image.height, here[i].image.height) << i;
    EXPECT_EQ(there[i].image.rgba, here[i].image.rgba) << i;
    EXPECT_FLOAT_EQ(there[i].width, here[i].width) << i;
    EXPECT_GT(InkPixels(here[i].image), 0) << i;
  }
}

}  // namespace
}  // namespace engine::sdl
