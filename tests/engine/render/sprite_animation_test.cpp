// Animation clips reach sprite renderers through the properties the render module registers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// Evaluates a parsed clip on a parent object at two times and reads the outcome from the child's
// SpriteRenderer. The component registration, resource root and image decoder are set up first,
// because the clip addresses a property by name and loads its sprites by path.
TEST(SpriteAnimationTest, ClipFadesAndSwapsTheSpriteOfAChild) {
  RegisterRenderComponents();
  Resources::SetRoot(KG_TEST_DATA_DIR "/render");
  ImageDecoder::SetCurrent(std::make_shared<sdl::SdlImageDecoder>());
  World world;
  GameObject& puppet = world.CreateObject("puppet");
  GameObject& face = world.CreateObject("face", &puppet.GetTransform());
  SpriteRenderer& renderer = face.AddComponent<SpriteRenderer>();

  // The path "face" is relative to the object passed to Evaluate. The curve runs from 1 at time 0
  // to 0 at time 1, so alpha is 1 - t: 0.75 at 0.25. Sprite keys hold until the next one, so
  // "panel" takes over at 0.5.
  const auto clip = AnimationClip::Parse(nlohmann::json::parse(R"({
    "length": 1,
    "curves": [{"path": "face", "property": "SpriteRenderer.color.a",
                "curve": {"linear": [0, 1, 1, 0]}}],
    "sprites": [{"path": "face", "keys": [[0, "halves"], [0.5, "panel"]]}]
  })"),
                                         "fade");
  ASSERT_TRUE(clip);
  clip->Evaluate(puppet, 0.25f);
  EXPECT_NEAR(renderer.GetColor().a, 0.75f, 1e-4f);
  ASSERT_NE(renderer.GetSprite(), nullptr);
  const Sprite* first = renderer.GetSprite().get();
  clip->Evaluate(puppet, 0.75f);
  EXPECT_NEAR(renderer.GetColor().a, 0.25f, 1e-4f);
  ASSERT_NE(renderer.GetSprite(), nullptr);
  EXPECT_NE(renderer.GetSprite().get(), first);
  // The decoder is shared by the whole process, so it is removed for the tests that follow.
  ImageDecoder::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine
