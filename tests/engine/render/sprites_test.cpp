// Sprites by resource path: sidecar metadata, cutting from another texture, sharing, and the
// failures that must come back as nullptr; Sprite::Create's limits; component registration.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"
#include "engine/resources/component_registry.h"
#include "fake_render_device.h"

namespace engine {
namespace {

struct SpritesTest : ::testing::Test {
  void SetUp() override { testing::UseRenderTestData(); }
};

TEST_F(SpritesTest, ReadsTheSidecarAndSharesOneObject) {
  const auto panel = Sprites::Load("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Sprites::Load("panel"), panel);
  EXPECT_EQ(panel->Pivot(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(panel->PixelsPerUnit(), 100.0f);
  EXPECT_EQ(panel->Border(), (SpriteBorder{20, 20, 20, 20}));
  EXPECT_EQ(panel->Rect(), (SpriteRect{0, 0, 60, 60}));
  EXPECT_EQ(panel->Size(), (Vec2{0.6f, 0.6f}));
  EXPECT_TRUE(panel->GetTexture()->IsVector());
}

TEST_F(SpritesTest, WithoutASidecarTheWholeImageAtTheAuthoringDensity) {
  const auto halves = Sprites::Load("halves");
  ASSERT_NE(halves, nullptr);
  EXPECT_EQ(halves->Pivot(), (Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(halves->PixelsPerUnit(), 200.0f);
  EXPECT_FALSE(halves->HasBorder());
  EXPECT_EQ(halves->Size(), (Vec2{0.5f, 0.25f}));
}

TEST_F(SpritesTest, ASidecarCanCutARectangleOfAnotherTexture) {
  const auto corner = Sprites::Load("green_corner");
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->GetTexture(), Texture::Load("quadrants"));
  // Rectangles count from the lower left: (16, 16) up is the top right quadrant.
  const UvRect uv = corner->Uv();
  EXPECT_FLOAT_EQ(uv.u0, 0.5f);
  EXPECT_FLOAT_EQ(uv.u1, 1.0f);
  EXPECT_FLOAT_EQ(uv.v0, 0.0f);
  EXPECT_FLOAT_EQ(uv.v1, 0.5f);
}

TEST_F(SpritesTest, MissingUnsafeOrMalformedGivesNull) {
  for (const char* path : {"missing", "../render/panel", "/etc/passwd", "broken", ""}) {
    EXPECT_EQ(Sprites::Load(path), nullptr) << path;
  }
}

TEST_F(SpritesTest, CreateFitsRectangleAndBorderToTheTexture) {
  const auto texture = Texture::Load("quadrants");  // 32 x 32
  const auto cut = Sprite::Create(texture, SpriteRect{24, -8, 100, 16}, {0.5f, 0.5f}, -1,
                                  SpriteBorder{10, -3, 10, 30});
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->Rect(), (SpriteRect{24, 0, 8, 16}));
  EXPECT_FLOAT_EQ(cut->PixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
  EXPECT_EQ(cut->Border(), (SpriteBorder{4, 0, 4, 16}));
  EXPECT_EQ(Sprite::Create(texture, SpriteRect{40, 0, 8, 8}), nullptr) << "outside";
  EXPECT_EQ(Sprite::Create(texture, SpriteRect{0, 0, 0, 8}), nullptr) << "empty";
  EXPECT_EQ(Sprite::Create(nullptr), nullptr);
}

TEST(RenderComponents, RegistersItsTypesByName) {
  RegisterRenderComponents();
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  EXPECT_NE(dynamic_cast<SpriteRenderer*>(registry.Create("SpriteRenderer").get()), nullptr);
  EXPECT_NE(dynamic_cast<Camera*>(registry.Create("Camera").get()), nullptr);
  EXPECT_NE(dynamic_cast<ClipMask*>(registry.Create("ClipMask").get()), nullptr);
}

}  // namespace
}  // namespace engine
