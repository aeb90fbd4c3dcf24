// Textures: SVG rasterized at the density its draws need (exact at first, bucketed as it grows,
// settled after an output change), on worker threads when asked, raster images uploaded once per
// device, and what happens without a decoder or a device.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"
#include "fake_render_device.h"

namespace engine {
namespace {

std::array<int, 4> PixelAt(const Image& image, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

TEST(TextureBucket, RoundsUpToQuarterOctaves) {
  EXPECT_FLOAT_EQ(Texture::BucketFor(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(Texture::BucketFor(2.0f), 2.0f);
  EXPECT_FLOAT_EQ(Texture::BucketFor(1.2f), std::exp2(0.5f));
  EXPECT_FLOAT_EQ(Texture::BucketFor(1.1f), std::exp2(0.25f));
  EXPECT_FLOAT_EQ(Texture::BucketFor(0.0f), 1.0f / 64.0f);
  EXPECT_FLOAT_EQ(Texture::BucketFor(1e9f), 64.0f);
  EXPECT_FLOAT_EQ(Texture::BucketFor(std::nanf("")), 1.0f / 64.0f);
}

struct TextureTest : ::testing::Test {
  World world;
  std::unique_ptr<testing::FakeRenderDevice> device =
      std::make_unique<testing::FakeRenderDevice>(800, 600);
  std::unique_ptr<RenderSystem> system = std::make_unique<RenderSystem>(*device);
  GameObject& object = world.CreateObject("sprite");
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  Camera* camera = nullptr;

  void SetUp() override {
    testing::UseRenderTestData();
    GameObject& cam = world.CreateObject("cam");
    cam.GetTransform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<Camera>();
  }
  // A fresh texture (not the shared one from the cache), so each test sees its own raster.
  std::shared_ptr<Texture> FreshSvg(const char* path) {
    const auto text = Resources::ReadText(path, {".svg"});
    return text ? Texture::FromSvg(*text, path) : nullptr;
  }
};

// A fader's square is one colour throughout: however large it is drawn, its small raster serves.
TEST_F(TextureTest, ASmallPictureOfOneColourKeepsItsOwnRaster) {
  const auto flat = FreshSvg("flat");
  ASSERT_NE(flat, nullptr);
  EXPECT_FALSE(flat->IsVector());
  camera->SetOrthographicSize(0.05f);  // the 20 px square covers the whole frame many times over
  renderer.SetSprite(Sprite::Create(flat));
  system->Render(world);
  system->Render(world);
  ASSERT_EQ(device->made.size(), 1u);
  EXPECT_EQ(device->made[0].image.width, 20);
  EXPECT_EQ(device->made[0].image.height, 20);
  // Anything with two colours stays a vector picture, small or not.
  EXPECT_TRUE(Texture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                               R"(<rect width="10" height="20" fill="#ff0000"/>)"
                               R"(<rect x="10" width="10" height="20" fill="#0000ff"/></svg>)",
                               "two")
                  ->IsVector());
}

TEST_F(TextureTest, SvgIsRasterizedAtTheDensityOfTheCameraAndSharp) {
  // 600 px for 1.5 units of half height: 200 px per unit, the authoring density: density 1.
  camera->SetOrthographicSize(1.5f);
  const auto texture = FreshSvg("halves");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 100);
  EXPECT_EQ(texture->Height(), 50);
  EXPECT_TRUE(texture->IsVector());
  renderer.SetSprite(Sprite::Create(texture));
  system->Render(world);
  ASSERT_EQ(device->made.size(), 1u);
  EXPECT_EQ(device->made[0].image.width, 100);
  EXPECT_EQ(device->made[0].image.height, 50);

  // Zooming in to 400 px per unit needs twice the pixels: rasterized again at once.
  camera->SetOrthographicSize(0.75f);
  system->Render(world);
  ASSERT_EQ(device->made.size(), 2u);
  const Image& sharp = device->made[1].image;
  EXPECT_EQ(sharp.width, 200);
  EXPECT_EQ(sharp.height, 100);
  EXPECT_EQ(device->destroyed, (std::vector<TextureId>{1}));
  EXPECT_EQ(device->draws.back().texture, 2u);
  // Left half red, right half blue, at the new size.
  EXPECT_EQ(PixelAt(sharp, 40, 50), (std::array<int, 4>{0xFF, 0x5A, 0x5F, 255}));
  EXPECT_EQ(PixelAt(sharp, 160, 50), (std::array<int, 4>{0x3A, 0x86, 0xFF, 255}));
  EXPECT_EQ(PixelAt(sharp, 0, 0)[3], 0) << "rounded corner";
  // Transparent pixels along the edge carry the colour beside them, so filtering does not
  // darken the anti-aliased edge.
  int edge = 0;
  for (int y = 1; y + 1 < sharp.height; ++y) {
    for (int x = 1; x + 1 < sharp.width; ++x) {
      if (PixelAt(sharp, x, y)[3] != 0 || PixelAt(sharp, x + 1, y + 1)[3] == 0) continue;
      ++edge;
      const auto p = PixelAt(sharp, x, y);
      EXPECT_GT(p[0] + p[1] + p[2], 200) << x << ", " << y;
    }
  }
  EXPECT_GT(edge, 0);
}

// The first raster is exact (a 1:1 copy from the first frame); growing beyond it takes buckets.
TEST_F(TextureTest, DensityComesInBucketsAndCountsTheObjectsScaleUpwardsOnly) {
  camera->SetOrthographicSize(1.25f);  // 240 px per unit: density 1.2, bucket 2^(1/2)
  const auto texture = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(texture));
  system->Render(world);
  EXPECT_FLOAT_EQ(texture->RasterScale(), 1.2f);
  // 60 rows of picture (the rasterizer may round the raster up a row).
  EXPECT_NEAR(texture->UvScale().y * static_cast<float>(texture->RasterHeight()), 60.0f, 1e-3f);

  object.GetTransform().SetLocalScale({1.05f, 1.05f, 1});
  system->Render(world);
  EXPECT_FLOAT_EQ(texture->RasterScale(), std::exp2(0.5f));
  EXPECT_EQ(texture->RasterHeight(), 71);
  // The raster scale need not fill whole pixels; texture coordinates account for the rest.
  EXPECT_NEAR(texture->UvScale().x * static_cast<float>(texture->RasterWidth()),
              100.0f * 71.0f / 50.0f, 1e-3f);

  // Small changes stay in the bucket; shrinking the object never asks for less.
  object.GetTransform().SetLocalScale({1.1f, 1.1f, 1});
  system->Render(world);
  object.GetTransform().SetLocalScale({0.1f, 0.1f, 1});
  system->Render(world);
  EXPECT_EQ(device->made.size(), 2u);
  object.GetTransform().SetLocalScale({2, 2, 1});
  system->Render(world);
  EXPECT_EQ(device->made.size(), 3u);
  EXPECT_FLOAT_EQ(texture->RasterScale(), std::exp2(1.5f));
}

// Draws that rest at one density get a raster of exactly it after a few frames (a 1:1 copy);
// a density that keeps moving keeps its bucket's raster.
TEST_F(TextureTest, ARestingDensityIsRasterizedExactly) {
  camera->SetOrthographicSize(1.25f);  // density 1.2, bucket 2^(1/2)
  const auto texture = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(texture));
  for (int frame = 0; frame < 4; ++frame) {
    object.GetTransform().SetLocalScale({1.0f + 0.01f * static_cast<float>(frame), 1, 1});
    system->Render(world);
  }
  EXPECT_FLOAT_EQ(texture->RasterScale(), std::exp2(0.5f)) << "still moving";
  for (int frame = 0; frame < 12; ++frame) system->Render(world);
  EXPECT_NEAR(texture->RasterScale(), 1.2f * 1.03f, 1e-4f);
  EXPECT_EQ(texture->RasterHeight(), 62);  // ceil(50 * 1.236)
  const std::size_t made = device->made.size();
  for (int frame = 0; frame < 20; ++frame) system->Render(world);
  EXPECT_EQ(device->made.size(), made) << "once settled, no more rasters";
}

TEST_F(TextureTest, AfterTheOutputShrinksTheRasterSettlesToWhatTheFrameNeeded) {
  camera->SetOrthographicSize(0.75f);  // density 2
  const auto texture = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(texture));
  system->Render(world);
  EXPECT_FLOAT_EQ(texture->RasterScale(), 2.0f);

  // Without an output change a zoom out keeps the raster (no churn while animating).
  camera->SetOrthographicSize(1.5f);
  system->Render(world);
  EXPECT_FLOAT_EQ(texture->RasterScale(), 2.0f);

  device->width = 400;
  device->height = 300;  // density 0.5; never below the sprite's scale 1 at this camera
  system->Render(world);
  EXPECT_FLOAT_EQ(texture->RasterScale(), 0.5f);
  EXPECT_EQ(texture->RasterHeight(), 25);
  const std::size_t made = device->made.size();
  system->Render(world);
  EXPECT_EQ(device->made.size(), made) << "settled once per output change";
}

TEST_F(TextureTest, RasterStaysWithinTheDevicesLimit) {
  device->maxTextureSize = 130;
  camera->SetOrthographicSize(0.1f);  // density 15
  const auto texture = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(texture));
  system->Render(world);
  ASSERT_EQ(device->made.size(), 1u);
  EXPECT_LE(device->made[0].image.width, 130);
  EXPECT_GE(device->made[0].image.width, 64);
}

TEST_F(TextureTest, RasterImagesUploadOncePerDeviceAndOutliveTheirDevice) {
  const auto texture = Texture::Load("quadrants");
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->IsVector());
  EXPECT_EQ(Texture::Load("quadrants"), texture) << "one shared object per file";
  renderer.SetSprite(Sprite::Create(texture));
  system->Render(world);
  camera->SetOrthographicSize(0.2f);
  system->Render(world);
  EXPECT_EQ(device->made.size(), 1u);
  EXPECT_EQ(device->made[0].image.width, 32);

  // A new device gets its own upload; the old device is gone and must not be called.
  system.reset();
  device = std::make_unique<testing::FakeRenderDevice>(800, 600);
  system = std::make_unique<RenderSystem>(*device);
  system->Render(world);
  EXPECT_EQ(device->made.size(), 1u);
  EXPECT_TRUE(device->destroyed.empty());
}

TEST_F(TextureTest, FreesItsDeviceTextureWhenReleased) {
  auto texture = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(texture));
  system->Render(world);
  renderer.SetSprite(nullptr);
  texture.reset();
  EXPECT_EQ(device->destroyed, (std::vector<TextureId>{1}));
}

TEST_F(TextureTest, FailsCleanlyWithoutADecoderOrOnBrokenInput) {
  EXPECT_EQ(Texture::FromSvg("not an svg", "broken"), nullptr);
  EXPECT_EQ(Texture::FromEncoded("not a png", "broken"), nullptr);
  EXPECT_EQ(Texture::FromImage(Image{2, 2, {}}, "short"), nullptr);
  EXPECT_EQ(Texture::Load("missing"), nullptr);
  ImageDecoder::SetCurrent(nullptr);
  const auto svg = Resources::ReadText("halves", {".svg"});
  EXPECT_EQ(Texture::FromSvg(*svg, "halves"), nullptr);
}

// Whatever size a document gives itself, in whatever form, the rasterizer is only ever asked to
// fit a box within the device's limit, and a document that gives no size is refused.
TEST_F(TextureTest, NoRasterIsAskedForBeyondTheLimitWhateverTheDocumentSays) {
  struct Recorder final : ImageDecoder {
    std::shared_ptr<ImageDecoder> real = std::make_shared<sdl::SdlImageDecoder>();
    std::vector<std::pair<int, int>> asked;
    Image Decode(std::string_view bytes, std::string_view name) override {
      return real->Decode(bytes, name);
    }
    Image RasterizeSvg(std::string_view svg, int width, int height,
                       std::string_view name) override {
      asked.emplace_back(width, height);
      return real->RasterizeSvg(svg, width, height, name);
    }
  };
  struct Case {
    const char* form;
    const char* root;  // the root element's attributes
    bool loads;
  };
  const Case cases[] = {
      {"px", R"(width="300px" height="200px")", true},
      {"mm", R"(width="800mm" height="20mm")", true},
      {"view box only", R"(viewBox="0 0 60000 60000")", true},
      {"huge", R"(width="2000000000" height="3")", true},
      {"one side huge, one from the view box", R"(width="9000000" viewBox="0 0 1 9000000")", true},
      {"a small root hidden in a comment",
       R"(width="9" height="9"><!-- --><svg width="60000" height="60000")", true},
      {"none", R"(stroke="red")", false},
  };
  const auto recorder = std::make_shared<Recorder>();
  ImageDecoder::SetCurrent(recorder);
  device->maxTextureSize = 256;
  camera->SetOrthographicSize(0.001f);  // a draw that would want thousands of times the size
  for (const Case& c : cases) {
    recorder->asked.clear();
    device->made.clear();
    const std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + c.root +
                            R"(><rect width="50" height="50" fill="#ff0000"/>)"
                            R"(<rect x="50" width="50" height="50" fill="#0000ff"/></svg>)";
    const auto texture = Texture::FromSvg(svg, c.form);
    EXPECT_EQ(texture != nullptr, c.loads) << c.form;
    if (texture == nullptr) continue;
    renderer.SetSprite(Sprite::Create(texture));
    system->Render(world);
    system->Render(world);
    renderer.SetSprite(nullptr);
    EXPECT_FALSE(recorder->asked.empty()) << c.form;
    for (const auto& [w, h] : recorder->asked) {
      EXPECT_TRUE(w > 0 && w <= 256 && h > 0 && h <= 256) << c.form << ": " << w << "x" << h;
    }
    for (const auto& made : device->made) {
      EXPECT_LE(std::max(made.image.width, made.image.height), 256) << c.form;
    }
  }
}

// Rasters made on worker threads: the draw that needs one never waits for it.
struct TextureWorkerTest : TextureTest {
  void SetUp() override {
    TextureTest::SetUp();
    Texture::UseWorkerThreads(2);
  }
  void TearDown() override { Texture::UseWorkerThreads(0); }
};

TEST_F(TextureWorkerTest, FirstRasterArrivesAFrameLaterAndMatchesOneMadeInPlace) {
  camera->SetOrthographicSize(1.5f);
  const auto texture = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(texture));
  system->Render(world);
  // Nothing to draw yet, and nothing made on the drawing thread.
  EXPECT_TRUE(device->made.empty());
  EXPECT_TRUE(device->draws.empty());
  Texture::FinishRasters();
  system->Render(world);
  ASSERT_EQ(device->made.size(), 1u);
  ASSERT_FALSE(device->draws.empty());
  EXPECT_EQ(device->draws.back().texture, 1u);
  EXPECT_FLOAT_EQ(texture->RasterScale(), 1.0f);

  // The same picture made on the drawing thread.
  Texture::UseWorkerThreads(0);
  testing::FakeRenderDevice other(800, 600);
  RenderSystem inPlace(other);
  const auto twin = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(twin));
  inPlace.Render(world);
  ASSERT_EQ(other.made.size(), 1u);
  EXPECT_EQ(other.made[0].image.width, device->made[0].image.width);
  EXPECT_EQ(other.made[0].image.rgba, device->made[0].image.rgba);
}

TEST_F(TextureWorkerTest, ARasterInHandIsDrawnUntilTheSharperOneArrives) {
  camera->SetOrthographicSize(1.5f);
  const auto texture = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(texture));
  system->Render(world);
  Texture::FinishRasters();
  system->Render(world);
  ASSERT_EQ(device->made.size(), 1u);

  camera->SetOrthographicSize(0.75f);  // twice the pixels
  system->Render(world);
  // Meanwhile the old raster is drawn.
  EXPECT_EQ(device->draws.back().texture, 1u);
  EXPECT_EQ(device->made.size(), 1u);
  Texture::FinishRasters();
  system->Render(world);
  ASSERT_EQ(device->made.size(), 2u);
  EXPECT_EQ(device->made[1].image.height, 100);
  EXPECT_EQ(device->draws.back().texture, 2u);
  EXPECT_EQ(device->destroyed, (std::vector<TextureId>{1}));
}

TEST_F(TextureWorkerTest, ATextureGoneBeforeItsRasterArrivesUploadsNothing) {
  auto texture = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(texture));
  system->Render(world);
  renderer.SetSprite(nullptr);
  texture.reset();
  Texture::FinishRasters();
  system->Render(world);
  EXPECT_TRUE(device->made.empty());
  // Stopping the threads with jobs queued leaves textures that ask again.
  const auto again = FreshSvg("halves");
  renderer.SetSprite(Sprite::Create(again));
  system->Render(world);
  Texture::UseWorkerThreads(0);
  system->Render(world);
  EXPECT_EQ(device->made.size(), 1u);
}

TEST_F(TextureWorkerTest, AcquireNowMakesTheFirstRasterAtOnce) {
  const auto texture = FreshSvg("halves");
  const TextureId id = texture->AcquireNow(*device, 1.0f);
  EXPECT_NE(id, kNoTexture);
  ASSERT_EQ(device->made.size(), 1u);
  EXPECT_EQ(device->made[0].image.height, 50);
  // The job it replaced brings nothing later.
  Texture::FinishRasters();
  EXPECT_EQ(device->made.size(), 1u);
}

}  // namespace
}  // namespace engine
