// The SDL render device drawing offscreen: a sprite through the whole render path checked pixel
// by pixel, tint and alpha, clipping, texture bookkeeping, PNG round trips, SVG rasterizing, and a
// window renderer on the dummy video driver following the window's size and choosing how its
// software frames reach the screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/platform/sdl/sdl_image_writer.h"
#include "engine/platform/sdl/sdl_render_device.h"
#include "engine/render/camera.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace engine::sdl {
namespace {

using Rgba = std::array<int, 4>;

Rgba PixelAt(const Image& image, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

void ExpectColor(const Image& image, int x, int y, Rgba expected, int tolerance = 2) {
  const Rgba got = PixelAt(image, x, y);
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(got[c], expected[c], tolerance)
        << "pixel (" << x << ", " << y << ") channel " << c << ": got " << got[0] << " " << got[1]
        << " " << got[2] << " " << got[3];
  }
}

constexpr Rgba kRed{0xFF, 0x5A, 0x5F, 255}, kGreen{0x2E, 0xC4, 0xB6, 255},
    kBlue{0x3A, 0x86, 0xFF, 255}, kYellow{0xFF, 0xD2, 0x3F, 255}, kWall{0xFF, 0xE3, 0xB3, 255};

struct OffscreenTest : ::testing::Test {
  World world;
  std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::CreateOffscreen(320, 240);
  RenderSystem system{*device};
  GameObject& object = world.CreateObject("sprite");
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();

  void SetUp() override {
    Resources::SetRoot(KG_TEST_DATA_DIR "/render");
    ImageDecoder::SetCurrent(std::make_shared<SdlImageDecoder>());
    GameObject& cam = world.CreateObject("cam");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetBackgroundColor(*Color::Parse("#FFE3B3"));  // 80 px per unit
  }
  Image Frame() {
    system.Render(world);
    return device->ReadPixels();
  }
};

TEST_F(OffscreenTest, DrawsASpriteUprightWhereTheCameraSeesIt) {
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->IsSoftware());
  EXPECT_EQ(device->OutputWidth(), 320);
  // The 32 px quadrant image at 32 px per unit: 80 x 80 screen pixels around (160, 120).
  renderer.SetSprite(Sprite::Create(Texture::Load("quadrants"), {0.5f, 0.5f}, 32));
  const Image frame = Frame();
  ASSERT_TRUE(frame.IsValid());
  ASSERT_EQ(frame.width, 320);
  ExpectColor(frame, 130, 90, kRed);
  ExpectColor(frame, 190, 90, kGreen);
  ExpectColor(frame, 130, 150, kBlue);
  ExpectColor(frame, 190, 150, kYellow);
  ExpectColor(frame, 115, 120, kWall);  // just outside the sprite
  ExpectColor(frame, 160, 205, kWall);

  renderer.SetFlipX(true);
  const Image flipped = Frame();
  ExpectColor(flipped, 130, 90, kGreen);
  ExpectColor(flipped, 190, 150, kBlue);
}

TEST_F(OffscreenTest, VectorArtIsDrawnAtTheScreensDensity) {
  renderer.SetSprite(Sprites::Load("halves"));     // 0.5 x 0.25 units: 40 x 20 px here
  object.GetTransform().SetLocalScale({4, 4, 1});  // 160 x 80 px
  const Image frame = Frame();
  EXPECT_GE(renderer.GetSprite()->GetTexture()->RasterHeight(), 80);
  ExpectColor(frame, 100, 120, kRed);
  ExpectColor(frame, 220, 120, kBlue);
  ExpectColor(frame, 81, 81, kWall, 40);  // the rounded corner leaves the background
}

TEST_F(OffscreenTest, TintAndAlphaBlendOverTheBackground) {
  renderer.SetSprite(Sprite::Create(Texture::Load("quadrants"), {0.5f, 0.5f}, 32));
  renderer.SetColor({1, 1, 1, 0.5f});
  const Image frame = Frame();
  // Half of yellow over the warm wall.
  ExpectColor(frame, 190, 150, {(0xFF + 0xFF) / 2, (0xD2 + 0xE3) / 2, (0x3F + 0xB3) / 2, 255}, 3);
  renderer.SetColor({0, 0, 0, 1});
  ExpectColor(Frame(), 190, 150, {0, 0, 0, 255});
}

TEST_F(OffscreenTest, ClipCutsDrawsAndReadPixelsSeesTheWholeFrame) {
  device->Clear({0, 0, 0, 1});
  device->SetClip(PixelRect{10, 20, 30, 40});
  const Color white{1, 1, 1, 1};
  const Vertex quad[4] = {
      {0, 0, 0, 0, white}, {320, 0, 1, 0, white}, {320, 240, 1, 1, white}, {0, 240, 0, 1, white}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  device->DrawTriangles(kNoTexture, quad, 4, indices, 6);
  const Image frame = device->ReadPixels();
  ExpectColor(frame, 10, 20, {255, 255, 255, 255});
  ExpectColor(frame, 39, 59, {255, 255, 255, 255});
  ExpectColor(frame, 40, 30, {0, 0, 0, 255});
  ExpectColor(frame, 5, 5, {0, 0, 0, 255});
  device->SetClip(std::nullopt);
}

// Draws are queued and copied in runs, but what is drawn later still covers what came before:
// rectangle copies, queued triangles of one texture and untextured triangles keep their order.
TEST_F(OffscreenTest, QueuedDrawsKeepTheirOrder) {
  Image red, blue;
  for (Image* image : {&red, &blue}) {
    image->width = image->height = 4;
    image->rgba.assign(64, 255);
  }
  for (int i = 0; i < 16; ++i) {
    red.rgba[i * 4 + 1] = red.rgba[i * 4 + 2] = 0;
    blue.rgba[i * 4] = blue.rgba[i * 4 + 1] = 0;
  }
  const TextureId r = device->CreateTexture(red);
  const TextureId b = device->CreateTexture(blue);
  const Color white{1, 1, 1, 1};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  const auto rect = [&](TextureId texture, float x0, float x1, float turn) {
    // `turn` skews one corner so that the quad is no rectangle and goes as triangles.
    const Vertex quad[4] = {{x0 + turn, 0, 0, 0, white},
                            {x1, 0, 1, 0, white},
                            {x1, 240, 1, 1, white},
                            {x0, 240, 0, 1, white}};
    device->DrawTriangles(texture, quad, 4, indices, 6);
  };
  device->Clear({0, 0, 0, 1});
  rect(r, 0, 200, 0);       // a copy
  rect(b, 100, 300, 0.5f);  // triangles over it
  rect(b, 250, 320, 0);     // a copy of the same texture: the run above is sent first
  rect(r, 280, 320, 1.0f);  // triangles again
  const int untextured[6] = {0, 1, 2, 0, 2, 3};
  const Vertex dark[4] = {{0, 0, 0, 0, {0, 0, 0, 1}},
                          {20, 0, 0, 0, {0, 0, 0, 1}},
                          {20, 20, 0, 0, {0, 0, 0, 1}},
                          {0, 20, 0, 0, {0, 0, 0, 1}}};
  device->DrawTriangles(kNoTexture, dark, 4, untextured, 6);
  const Image frame = device->ReadPixels();
  ExpectColor(frame, 50, 120, {255, 0, 0, 255});
  ExpectColor(frame, 150, 120, {0, 0, 255, 255});
  ExpectColor(frame, 260, 120, {0, 0, 255, 255});
  ExpectColor(frame, 300, 120, {255, 0, 0, 255});
  ExpectColor(frame, 10, 10, {0, 0, 0, 255});
  device->DestroyTexture(r);
  device->DestroyTexture(b);
}

// A picture with no transparent pixel is copied unblended, yet still fades with its alpha,
// whether it goes as a rectangle copy or as triangles.
TEST_F(OffscreenTest, AnOpaquePictureCoversAtFullAlphaAndBlendsBelowIt) {
  Image blue;
  blue.width = blue.height = 4;
  blue.rgba.assign(64, 255);
  for (int i = 0; i < 16; ++i) blue.rgba[i * 4] = blue.rgba[i * 4 + 1] = 0;
  const TextureId b = device->CreateTexture(blue);
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  const auto draw = [&](float alpha, float turn) {
    const Color tint{1, 1, 1, alpha};
    const Vertex quad[4] = {
        {turn, 0, 0, 0, tint}, {320, 0, 1, 0, tint}, {320, 240, 1, 1, tint}, {0, 240, 0, 1, tint}};
    device->DrawTriangles(b, quad, 4, indices, 6);
  };
  struct Case {
    float alpha;
    float turn;  // 0: a rectangle copy; otherwise triangles
    Rgba expected;
  };
  for (const Case& c : {Case{1.0f, 0.0f, {0, 0, 255, 255}}, Case{1.0f, 0.5f, {0, 0, 255, 255}},
                        Case{0.5f, 0.0f, {128, 0, 128, 255}}, Case{0.5f, 0.5f, {128, 0, 128, 255}},
                        Case{0.0f, 0.5f, {255, 0, 0, 255}}}) {
    device->Clear({1, 0, 0, 1});
    draw(c.alpha, c.turn);
    ExpectColor(device->ReadPixels(), 160, 120, c.expected, 3);
  }
  device->DestroyTexture(b);
}

// A backdrop rasterized at a fractional size is opaque but for a partly covered last column and
// row: its body is copied, its edges still blend.
TEST_F(OffscreenTest, APictureOpaqueButForItsEdgesKeepsThemBlended) {
  Image edged;
  edged.width = edged.height = 8;
  edged.rgba.assign(256, 255);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      std::uint8_t* p = &edged.rgba[(y * 8 + x) * 4];
      p[0] = p[1] = 0;                            // blue
      if (x == 7) p[2] = p[3] = 0;                // a clear column, black under it
      if (y == 7 && x < 7) p[2] = 0, p[3] = 128;  // a half-covered row of black
    }
  }
  const TextureId t = device->CreateTexture(edged);
  const Color white{1, 1, 1, 1};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  const Vertex quad[4] = {{100, 100, 0, 0, white},
                          {108, 100, 1, 0, white},
                          {108, 108, 1, 1, white},
                          {100, 108, 0, 1, white}};
  device->Clear({1, 0, 0, 1});
  device->DrawTriangles(t, quad, 4, indices, 6);
  const Image frame = device->ReadPixels();
  ExpectColor(frame, 103, 103, {0, 0, 255, 255});
  ExpectColor(frame, 107, 103, {255, 0, 0, 255});
  ExpectColor(frame, 103, 107, {127, 0, 0, 255}, 3);
  device->DestroyTexture(t);
}

// A nine-slice stretched by the software renderer: its corners copied as they are, its middle
// of one colour filled, its top and bottom (rows of one colour each) and its sides (columns of
// one colour each) stretched along their length, the partly covered row still blended.
TEST_F(OffscreenTest, ANineSliceStretchesItsEdgesAndMiddle) {
  constexpr std::uint8_t kHalf = 128;
  Image sliced;
  sliced.width = sliced.height = 6;
  sliced.rgba.resize(6 * 6 * 4);
  const auto set = [&](int x, int y, Rgba c) {
    for (int k = 0; k < 4; ++k) sliced.rgba[(y * 6 + x) * 4 + k] = static_cast<std::uint8_t>(c[k]);
  };
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool midX = x >= 2 && x < 4, midY = y >= 2 && y < 4;
      Rgba c = kRed;  // corners
      if (midX && midY) c = {0, 255, 0, 255};
      if (midX && y == 0) c = {0, 0, 255, 255};
      if (midX && y == 1) c = {0, 0, 255, kHalf};
      if (midX && y >= 4) c = kYellow;
      if (midY && !midX) c = x % 2 == 0 ? Rgba{255, 0, 255, 255} : Rgba{0, 0, 0, 255};
      set(x, y, c);
    }
  }
  set(0, 0, {0, 0, 0, 0});
  const TextureId t = device->CreateTexture(sliced);
  const float xs[4] = {100, 102, 198, 200}, ys[4] = {50, 52, 148, 150};
  const float uvs[4] = {0, 2.0f / 6, 4.0f / 6, 1};
  Vertex grid[16];
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) grid[j * 4 + i] = {xs[i], ys[j], uvs[i], uvs[j], {1, 1, 1, 1}};
  }
  int indices[54], n = 0;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const int tl = j * 4 + i, tr = tl + 1, bl = tl + 4, br = bl + 1;
      for (int k : {tl, tr, br, tl, br, bl}) indices[n++] = k;
    }
  }
  device->Clear({1, 1, 1, 1});
  device->DrawTriangles(t, grid, 16, indices, 54);
  const Image frame = device->ReadPixels();
  ExpectColor(frame, 100, 50, {255, 255, 255, 255});  // the corner's clear pixel
  ExpectColor(frame, 101, 51, kRed);
  ExpectColor(frame, 199, 149, kRed);
  for (int x : {102, 150, 197}) {
    ExpectColor(frame, x, 50, {0, 0, 255, 255});
    ExpectColor(frame, x, 51, {127, 127, 255, 255}, 3);
    ExpectColor(frame, x, 149, kYellow);
  }
  for (int y : {52, 100, 147}) {
    ExpectColor(frame, 100, y, {255, 0, 255, 255});
    ExpectColor(frame, 101, y, {0, 0, 0, 255});
    ExpectColor(frame, 198, y, {255, 0, 255, 255});
    for (int x : {102, 150, 197}) ExpectColor(frame, x, y, {0, 255, 0, 255});
  }
  ExpectColor(frame, 99, 100, {255, 255, 255, 255});
  ExpectColor(frame, 200, 100, {255, 255, 255, 255});
  device->DestroyTexture(t);
}

TEST_F(OffscreenTest, KeepsTexturesByIdAndRefusesInvalidOnes) {
  const Image pixel{1, 1, {255, 0, 0, 255}};
  const TextureId a = device->CreateTexture(pixel);
  const TextureId b = device->CreateTexture(pixel);
  EXPECT_NE(a, kNoTexture);
  EXPECT_NE(a, b);
  EXPECT_EQ(device->CreateTexture(Image{}), kNoTexture);
  EXPECT_EQ(device->CreateTexture(Image{1 << 20, 1, std::vector<std::uint8_t>(4u << 20)}),
            kNoTexture);
  EXPECT_EQ(device->TextureCount(), 2);
  device->DestroyTexture(a);
  device->DestroyTexture(a);  // twice, and unknown ids, are ignored
  device->DestroyTexture(999);
  EXPECT_EQ(device->TextureCount(), 1);
  EXPECT_EQ(device->CreateTexture(pixel), a) << "freed ids are reused";
  const Vertex v[3] = {};
  const int i[3] = {0, 1, 2};
  device->DrawTriangles(999, v, 3, i, 3);  // logged once, nothing drawn
}

TEST(SdlImage, PngRoundTripsThroughMemoryAndFile) {
  Image image{3, 2, {}};
  for (int p = 0; p < 6; ++p) {
    image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(p * 40), 10, 200,
                                         static_cast<std::uint8_t>(255 - p * 30)});
  }
  const auto bytes = EncodePng(image);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->substr(1, 3), "PNG");
  SdlImageDecoder decoder;
  const Image back = decoder.Decode(*bytes, "memory");
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.rgba, image.rgba);

  const kg_test::TempDir temp;
  const std::filesystem::path& dir = temp.Path();
  ASSERT_TRUE(SavePng(image, dir / "shot.png"));
  EXPECT_FALSE(SavePng(Image{}, dir / "invalid.png"));
  EXPECT_FALSE(SavePng(image, dir / "no" / "such" / "dir.png"));
  EXPECT_FALSE(EncodePng(Image{}).has_value());
  EXPECT_EQ(decoder.Decode(kg_test::ReadFile(dir / "shot.png"), "shot.png").rgba, image.rgba);
}

TEST(SdlImage, RasterizesSvgAtTheAskedSize) {
  SdlImageDecoder decoder;
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
      R"(<rect width="40" height="20" fill="#3A86FF"/></svg>)";
  const Image natural = decoder.RasterizeSvg(svg, 0, 0, "natural");
  EXPECT_EQ(natural.width, 40);
  EXPECT_EQ(natural.height, 20);
  const Image tall = decoder.RasterizeSvg(svg, 0, 60, "tall");
  EXPECT_EQ(tall.width, 120);
  EXPECT_EQ(tall.height, 60);
  ExpectColor(tall, 119, 59, kBlue);
  EXPECT_FALSE(decoder.RasterizeSvg("plain text", 0, 0, "text").IsValid());
  EXPECT_FALSE(decoder.Decode("", "empty").IsValid());
}

TEST(SdlRenderDevice, RefusesAnEmptyOffscreenFrameOrNoWindow) {
  EXPECT_EQ(SdlRenderDevice::CreateOffscreen(0, 10), nullptr);
  EXPECT_EQ(SdlRenderDevice::CreateForWindow(nullptr), nullptr);
}

TEST(SdlRenderDevice, AWindowRendererFollowsTheWindowsSize) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    auto device = SdlRenderDevice::CreateForWindow(window);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->OutputWidth(), 200);
    EXPECT_EQ(device->OutputHeight(), 100);
    SDL_SetWindowSize(window, 300, 150);
    SDL_PumpEvents();
    EXPECT_EQ(device->OutputWidth(), 300);
    EXPECT_EQ(device->OutputHeight(), 150);
    device->Clear({0, 0, 0, 1});
    device->Present();
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A software renderer on a window shows its frames through the window system's framebuffer, not
// through a second, OpenGL renderer; whoever sets the choice in the environment keeps it.
TEST(SdlRenderDevice, AWindowsSoftwareFramesSkipOpenGlUnlessTheEnvironmentSaysOtherwise) {
  for (const char* environment : {static_cast<const char*>(nullptr), "1"}) {
    if (environment != nullptr) {
      setenv("SDL_FRAMEBUFFER_ACCELERATION", environment, 1);
    } else {
      unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    auto device = SdlRenderDevice::CreateForWindow(window);
    ASSERT_NE(device, nullptr);
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    EXPECT_STREQ(hint, environment != nullptr ? environment : "0");
    device.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
}

}  // namespace
}  // namespace engine::sdl
