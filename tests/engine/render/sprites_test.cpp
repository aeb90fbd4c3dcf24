// Sprites by resource path: sidecar metadata, cutting from another texture, sharing, and the
// failures that must come back as nullptr; Sprite::Create's limits; what a scene change frees;
// component registration.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"
#include "engine/resources/component_registry.h"
#include "fake_render_device.h"

namespace engine {
namespace {

// Loads sprites from the render test data and checks their geometry, their sharing and their
// lifetime. Sprites and textures are compared by pointer, since loading a path again must give the
// same object while it is cached. The scene change test goes further and renders through a fake
// device, watching with weak pointers what is released.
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
  // 60 px at 100 px per unit is 0.6 units.
  EXPECT_EQ(panel->Size(), (Vec2{0.6f, 0.6f}));
  EXPECT_TRUE(panel->GetTexture()->IsVector());
}

TEST_F(SpritesTest, WithoutASidecarTheWholeImageAtTheAuthoringDensity) {
  const auto halves = Sprites::Load("halves");
  ASSERT_NE(halves, nullptr);
  EXPECT_EQ(halves->Pivot(), (Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(halves->PixelsPerUnit(), 200.0f);
  EXPECT_FALSE(halves->HasBorder());
  // The image is 100 x 50 px, so at 200 px per unit it measures 0.5 x 0.25 units.
  EXPECT_EQ(halves->Size(), (Vec2{0.5f, 0.25f}));
}

TEST_F(SpritesTest, ASidecarCanCutARectangleOfAnotherTexture) {
  const auto corner = Sprites::Load("green_corner");
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->GetTexture(), Texture::Load("quadrants"));
  // Rectangles count from the lower left: (16, 16) up is the top right quadrant.
  const UvRect uv = corner->Uv();
  // u is 16 / 32 = 0.5 up to 1. v counts from the top, so the upper half of the texture is 0..0.5
  // although the rectangle starts at y 16.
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
  // The corner is clamped first and the size then cut to what is left: x 24 leaves 32 - 24 = 8 of
  // the 100, while y -8 becomes 0 and keeps its full height of 16. Borders of 10 and 10 share the
  // width of 8 as 4 and 4; -3 becomes 0 and 30 is held to the height of 16. The density of -1
  // falls back to the default.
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

TEST_F(SpritesTest, ASceneChangeFreesWhatOnlyTheSceneBeforeUsed) {
  World world;
  testing::FakeRenderDevice device(800, 600);
  RenderSystem system(device);
  GameObject& cam = world.CreateObject("cam");
  cam.GetTransform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  // The camera has to survive the scene change too, or the second frame would have nothing to draw
  // with.
  world.DontDestroyOnLoad(cam);
  // The persistent scene keeps its panel; the scene's corner (cut from "quadrants") goes.
  GameObject& kept = world.CreateObject("kept");
  kept.AddComponent<SpriteRenderer>().SetSprite(Sprites::Load("panel"));
  world.DontDestroyOnLoad(kept);
  world.CreateObject("gone").AddComponent<SpriteRenderer>().SetSprite(
      Sprites::Load("green_corner"));
  // Weak pointers, because a shared one held here would itself keep the sprite or texture alive.
  const std::weak_ptr<const Sprite> panel = Sprites::Load("panel");
  const std::weak_ptr<const Sprite> corner = Sprites::Load("green_corner");
  const std::weak_ptr<Texture> quadrants = Texture::Load("quadrants");
  system.Render(world);
  ASSERT_EQ(device.made.size(), 2u);
  // The test does not rely on the upload order; it picks out "quadrants" by its width of 32 px.
  const TextureId quadrantsId =
      device.made[0].image.width == 32 ? device.made[0].id : device.made[1].id;

  world.NewScene("next", 1);
  // The release is checked after the first frame rendered in the new scene, not straight after
  // NewScene.
  system.Render(world);
  EXPECT_TRUE(corner.expired());
  // The cut sprite held this texture, so both have to go before the device texture can be
  // destroyed.
  EXPECT_TRUE(quadrants.expired());
  EXPECT_EQ(device.destroyed, (std::vector<TextureId>{quadrantsId}));
  EXPECT_EQ(Sprites::Load("panel"), panel.lock());
  // Drawing on without a scene change frees nothing more; a later load reads the file again.
  system.Render(world);
  EXPECT_EQ(device.destroyed.size(), 1u);
  EXPECT_NE(Sprites::Load("green_corner"), nullptr);
}

TEST(RenderComponents, RegistersItsTypesByName) {
  RegisterRenderComponents();
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  // The cast checks the concrete type behind the name, and a null result from Create would fail it
  // as well.
  EXPECT_NE(dynamic_cast<SpriteRenderer*>(registry.Create("SpriteRenderer").get()), nullptr);
  EXPECT_NE(dynamic_cast<Camera*>(registry.Create("Camera").get()), nullptr);
  EXPECT_NE(dynamic_cast<ClipMask*>(registry.Create("ClipMask").get()), nullptr);
}

}  // namespace
}  // namespace engine
