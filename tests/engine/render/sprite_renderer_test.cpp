// Geometry a SpriteRenderer hands the device: pivot, flips, nine-slice corners that keep their
// size, culling off screen, and the scene fields it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "fake_render_device.h"

namespace engine {
namespace {

struct SpriteRendererTest : ::testing::Test {
  World world;
  testing::FakeRenderDevice device{640, 480};  // 160 px per unit; world origin at (320, 240)
  RenderSystem system{device};
  GameObject& object = world.CreateObject("sprite");
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();

  void SetUp() override {
    testing::UseRenderTestData();
    GameObject& cam = world.CreateObject("cam");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
  }
  const testing::FakeRenderDevice::Draw& OnlyDraw() {
    device.Reset();
    system.Render(world);
    EXPECT_EQ(device.draws.size(), 1u);
    static const testing::FakeRenderDevice::Draw none{};
    return device.draws.empty() ? none : device.draws.front();
  }
};

// The distinct x (or y) pixel positions of a draw's vertices, ascending.
std::vector<float> Columns(const testing::FakeRenderDevice::Draw& draw, bool y = false) {
  std::vector<float> out;
  for (const Vertex& v : draw.vertices) {
    const float c = y ? v.y : v.x;
    if (std::none_of(out.begin(), out.end(), [c](float o) { return std::abs(o - c) < 1e-3f; })) {
      out.push_back(c);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(SpriteRendererTest, SimpleQuadSitsOnThePivotAndFlipsMirrorAboutTheOrigin) {
  // 16 x 16 source pixels at 32 per unit: half a unit, pivot at the bottom centre.
  renderer.SetSprite(Sprites::Load("green_corner"));
  const auto& draw = OnlyDraw();
  ASSERT_EQ(draw.vertices.size(), 4u);
  EXPECT_EQ(draw.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(Columns(draw), (std::vector<float>{280, 360}));
  EXPECT_EQ(Columns(draw, true), (std::vector<float>{160, 240}));
  // Top left vertex first, showing the top left of the cut (the texture's top right quadrant).
  EXPECT_FLOAT_EQ(draw.vertices[0].x, 280);
  EXPECT_FLOAT_EQ(draw.vertices[0].y, 160);
  EXPECT_FLOAT_EQ(draw.vertices[0].u, 0.5f);
  EXPECT_FLOAT_EQ(draw.vertices[0].v, 0.0f);

  renderer.SetFlipY(true);
  renderer.SetFlipX(true);
  const auto& flipped = OnlyDraw();
  EXPECT_EQ(Columns(flipped, true), (std::vector<float>{240, 320}));
  // The vertex now at the top left shows the cut's bottom right.
  const auto topLeft =
      std::min_element(flipped.vertices.begin(), flipped.vertices.end(),
                       [](const Vertex& a, const Vertex& b) { return a.x + a.y < b.x + b.y; });
  EXPECT_FLOAT_EQ(topLeft->u, 1.0f);
  EXPECT_FLOAT_EQ(topLeft->v, 0.5f);
}

TEST_F(SpriteRendererTest, SlicedKeepsCornerSizesWhateverTheSize) {
  // 60 x 60 source pixels at 100 per unit with 20-pixel borders: corners 0.2 units = 32 px.
  renderer.SetSprite(Sprites::Load("panel"));  // pivot lower left
  renderer.SetDrawMode(SpriteDrawMode::Sliced);
  struct Case {
    Vec2 size;
    std::vector<float> xs, ys;
  };
  const Case cases[] = {
      {{3, 1}, {320, 352, 768, 800}, {80, 112, 208, 240}},
      {{0.6f, 0.6f}, {320, 352, 384, 416}, {144, 176, 208, 240}},  // the sprite's own size
      // Smaller than both corners: they shrink together, the centre vanishes.
      {{0.2f, 1}, {320, 336, 352}, {80, 112, 208, 240}},
  };
  for (const Case& c : cases) {
    renderer.SetSize(c.size);
    const auto& draw = OnlyDraw();
    ASSERT_EQ(draw.vertices.size(), 16u);
    EXPECT_EQ(draw.indices.size(), 54u);
    EXPECT_EQ(Columns(draw), c.xs) << "size " << c.size.x;
    EXPECT_EQ(Columns(draw, true), c.ys) << "size " << c.size.x;
  }
  // The corners' texture coordinates are the border's share of the texture.
  const auto& draw = OnlyDraw();
  EXPECT_NEAR(draw.vertices[1].u, 20.0f / 60.0f, 1e-5f);
  EXPECT_NEAR(draw.vertices[4].v, 20.0f / 60.0f, 1e-5f);
}

TEST_F(SpriteRendererTest, SimpleModeIgnoresTheSlicedSize) {
  renderer.SetSprite(Sprites::Load("panel"));
  renderer.SetSize({3, 1});
  const auto& draw = OnlyDraw();
  EXPECT_EQ(draw.vertices.size(), 4u);
  EXPECT_EQ(Columns(draw), (std::vector<float>{320, 416}));
}

TEST_F(SpriteRendererTest, DrawsNothingInvisibleAndLeavesOffScreenTexturesAlone) {
  system.Render(world);
  EXPECT_TRUE(device.draws.empty()) << "no sprite";
  renderer.SetSprite(Sprites::Load("halves"));
  renderer.SetColor({1, 1, 1, 0});
  system.Render(world);
  EXPECT_TRUE(device.draws.empty()) << "fully transparent";
  renderer.SetColor({1, 1, 1, 1});
  object.GetTransform().SetPosition({50, 0, 0});
  system.Render(world);
  EXPECT_TRUE(device.draws.empty()) << "off screen";
  EXPECT_TRUE(device.made.empty()) << "off screen sprites must not rasterize";
  object.GetTransform().SetPosition({0, 0, 0});
  system.Render(world);
  EXPECT_EQ(device.draws.size(), 1u);
}

TEST_F(SpriteRendererTest, LoadsItsSceneFields) {
  const auto json = nlohmann::json::parse(R"({"sprite": "panel", "color": "#FF5A5F80",
      "flipX": true, "flipY": false, "drawMode": "Sliced", "size": [2, 0.5], "sortingOrder": 7})");
  renderer.Load(FieldReader(json, nullptr, "test"));
  EXPECT_EQ(renderer.GetSprite(), Sprites::Load("panel"));
  EXPECT_NEAR(renderer.GetColor().a, 128.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(renderer.FlipX());
  EXPECT_FALSE(renderer.FlipY());
  EXPECT_EQ(renderer.GetDrawMode(), SpriteDrawMode::Sliced);
  EXPECT_EQ(renderer.Size(), (Vec2{2, 0.5f}));
  EXPECT_EQ(renderer.SortingOrder(), 7);
  const LocalBounds b = renderer.Bounds();  // pivot lower left, mirrored in x
  EXPECT_FLOAT_EQ(b.x0, -2);
  EXPECT_FLOAT_EQ(b.x1, 0);
  EXPECT_FLOAT_EQ(b.y1, 0.5f);

  const auto numeric = nlohmann::json::parse(R"({"drawMode": 0, "sprite": "no/such/sprite"})");
  renderer.Load(FieldReader(numeric, nullptr, "test"));
  EXPECT_EQ(renderer.GetDrawMode(), SpriteDrawMode::Simple);
  EXPECT_EQ(renderer.GetSprite(), nullptr);
  const auto bad = nlohmann::json::parse(R"({"drawMode": "Tiled"})");
  renderer.Load(FieldReader(bad, nullptr, "test"));
  EXPECT_EQ(renderer.GetDrawMode(), SpriteDrawMode::Simple);
}

}  // namespace
}  // namespace engine
