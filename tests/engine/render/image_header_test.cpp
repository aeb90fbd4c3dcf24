// Picture sizes read from headers alone, for every format a download may come in, and the
// truncated or foreign inputs that must give nothing.
#include "engine/render/image_header.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Appends values of 0 to 255 one by one, so zero bytes are kept where a C string would end.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (const int v : values) s += static_cast<char>(v);
  return s;
}

TEST(ImageHeaderTest, SizesOfEachFormat) {
  struct Case {
    const char* name;
    std::string bytes;
    int width, height;
  };
  // PNG numbers are big-endian: 0, 0, 1, 0 is 256. The data stops right after the height, so the
  // size must be readable without the rest of the chunk.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + Bytes({0, 0, 0, 13}) + "IHDR" +
                          Bytes({0, 0, 1, 0, 0, 0, 0, 200});
  // The segment length of 4 counts its own two bytes, so two more are skipped before the 0xFF,
  // 0xC0 frame header. There the height (120) comes before the width (160).
  const std::string jpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0,  // APP0, skipped
                                  0xFF, 0xC0, 0, 11, 8, 0, 120, 0, 160, 3});
  // Little-endian: 0x40, 0x01 is 0x0140, or 320.
  const std::string gif = "GIF89a" + Bytes({0x40, 0x01, 0xF0, 0x00});
  // The width sits at offset 18. The height bytes are -10 in little-endian; a negative height
  // marks rows stored top-down, and the size reported is 10.
  std::string bmp = "BM" + std::string(16, '\0') + Bytes({10, 0, 0, 0, 0xF6, 0xFF, 0xFF, 0xFF});
  // This header stores each side minus one in three little-endian bytes: 0x013F is 319, giving
  // 320, and 0xEF is 239, giving 240.
  const std::string webp = "RIFF" + std::string(4, '\0') + "WEBPVP8X" + std::string(8, '\0') +
                           Bytes({0x3F, 0x01, 0x00, 0xEF, 0x00, 0x00}) + std::string(4, '\0');
  for (const Case& c :
       {Case{"png", png, 256, 200}, Case{"jpeg", jpeg, 160, 120}, Case{"gif", gif, 320, 240},
        Case{"bmp (top-down)", bmp, 10, 10}, Case{"webp", webp, 320, 240}}) {
    const auto size = ImageHeader::Peek(c.bytes);
    ASSERT_TRUE(size) << c.name;
    EXPECT_EQ(size->width, c.width) << c.name;
    EXPECT_EQ(size->height, c.height) << c.name;
  }
}

TEST(ImageHeaderTest, AGifFrameLargerThanItsScreenGivesTheFramesSize) {
  // 36 bytes: a 1 x 1 screen, a graphic-control extension, then a 60000 x 50000 frame at 10, 20.
  const std::string gif = "GIF89a" + Bytes({0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}) +
                          Bytes({0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}) +
                          Bytes({0x2C, 0x0A, 0x00, 0x14, 0x00, 0x60, 0xEA, 0x50, 0xC3, 0x00}) +
                          Bytes({0x02, 0x01, 0x00, 0x00, 0x3B});
  ASSERT_EQ(gif.size(), 36u);
  const auto size = ImageHeader::Peek(gif);
  ASSERT_TRUE(size.has_value());
  // The frame's offset counts as well: 10 + 60000 and 20 + 50000.
  EXPECT_EQ(size->width, 60010);
  EXPECT_EQ(size->height, 50020);
  // A second, small frame after a large one does not hide it; a stray block byte is refused.
  const std::string two = gif.substr(0, 35) + Bytes({0x2C, 0, 0, 0, 0, 0x01, 0x00, 0x01, 0x00, 0x00,
                                                     0x02, 0x01, 0x00, 0x00, 0x3B});
  // Cutting at 35 bytes drops the trailer 0x3B, so that a second frame of 1 x 1 can follow the
  // first.
  EXPECT_EQ(ImageHeader::Peek(two)->width, 60010);
  // 0x77 starts no known GIF block, and the result is empty even though a large frame was already
  // found.
  EXPECT_FALSE(ImageHeader::Peek(gif.substr(0, 35) + "\x77").has_value());
}

TEST(ImageHeaderTest, RealFileAndInputsWithoutASize) {
  EXPECT_TRUE(ImageHeader::Peek(kg_test::ReadFile(KG_TEST_DATA_DIR "/render/quadrants.png")));

  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + Bytes({0, 0, 0, 13}) + "IHDR";
  // In turn: empty, not a raster format, a PNG cut before its width, a PNG of width 0, a JPEG
  // segment whose length of 200 runs past the end, and a GIF without its screen size.
  for (const std::string& bad :
       {std::string(), std::string("<svg/>"), png, png + Bytes({0, 0, 0, 0, 0, 0, 0, 1}),
        Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 200}), std::string("GIF89a")}) {
    EXPECT_FALSE(ImageHeader::Peek(bad)) << bad.size();
  }
}

// The size a renderer gives the document unscaled, in whole pixels rounded up: the root's width
// and height in any absolute unit, a side it leaves open taken from the view box.
TEST(ImageHeaderTest, SvgRootSizeInWholePixels) {
  struct Case {
    const char* svg;
    int width;  // 0: no size read (the picture is refused)
    int height;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1440" height="620" viewBox="0 0 9 9">)",
       1440, 620},
      {"<?xml version='1.0'?>\n<svg\n  height = '50px'\n  width='100px'><rect width=\"7\"/>", 100,
       50},
      {R"(<svg viewBox="0 0 10 10" stroke-width="3" width="12" height="8">)", 12, 8},
      {R"(<svg width="10.5" height="8">)", 11, 8},
      {R"(<svg width="10mm" height="1in">)", 38, 96},
      {R"(<svg width="100%" height="100%">)", 0, 0},
      {R"(<svg width="100%" height="100%" viewBox="0,0,30,20">)", 30, 20},
      {R"(<svg viewBox="0 0 10 10"><rect width="4" height="4"/>)", 10, 10},
      {R"(<svg viewBox="0 0 60000 60000"/>)", 60000, 60000},
      {R"(<svg width="12" viewBox="0 0 60000 7">)", 12, 7},
      {R"(<svg width="1e300" height="8">)", 0, 0},
      {R"(<svg width="12furlongs" height="8">)", 0, 0},
      {R"(<svg viewBox="0 0 10">)", 0, 0},
      {R"(<svg width="0" height="8">)", 0, 0},
      {R"(<svgx width="10" height="8"><svg width="3" height="4">)", 3, 4},
      {R"(<svg width="10" height="8")", 0, 0},
      {"not a picture", 0, 0},
  };
  for (const Case& c : cases) {
    const auto size = ImageHeader::PeekSvg(c.svg);
    if (c.width == 0) {
      EXPECT_FALSE(size) << c.svg;
      continue;
    }
    ASSERT_TRUE(size) << c.svg;
    EXPECT_EQ(size->width, c.width) << c.svg;
    EXPECT_EQ(size->height, c.height) << c.svg;
  }
}

}  // namespace
}  // namespace engine
