// AnimationClip: sampling float, sprite and activation tracks on a puppet's child hierarchy,
// looping and holding, missing targets, and loading by resource path.
#include "engine/anim/animation_clip.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "tests/engine/anim/anim_test_support.h"

namespace engine {
namespace {

using test::Probe;

// Checks that a clip parsed from JSON or built in code drives a small puppet hierarchy: evaluating
// it at a time writes transforms, a probe component's fields and active flags directly, so the
// tests read the results back from the objects. Tracks find their targets by child path from the
// object passed to Evaluate, an empty path meaning that object itself. Probe properties are
// registered before each test because clips resolve property names when they are parsed or built.
class AnimationClipTest : public ::testing::Test {
 protected:
  void SetUp() override { test::RegisterProbeProperties(); }

  AnimationClip Parse(const char* text) {
    auto clip = AnimationClip::Parse(nlohmann::json::parse(text), "test");
    EXPECT_TRUE(clip.has_value());
    // EXPECT_TRUE doesn't stop the test, so a failed parse hands back an empty clip instead of
    // dereferencing an empty optional.
    return clip ? std::move(*clip) : AnimationClip{};
  }

  // Declaration order matters: each initializer uses members above it, and the world must exist
  // before the objects and outlive these references.
  World world;
  GameObject& puppet = world.CreateObject("puppet");
  GameObject& body = world.CreateObject("body", &puppet.GetTransform());
  GameObject& arm = world.CreateObject("arm_l", &body.GetTransform());
  GameObject& hand = world.CreateObject("hand", &arm.GetTransform());
  Probe& probe = body.AddComponent<Probe>();
};

constexpr const char* kWave = R"({
  "loop": true,
  "curves": [
    {"path": "", "property": "Transform.localPosition.x", "curve": {"linear": [0, 0, 1, 2]}},
    {"path": "body/arm_l/hand", "property": "Transform.localRotation",
     "curve": {"keys": [[0, 0], [1, 90]], "tangents": "linear"}},
    {"path": "body", "property": "Probe.alpha", "curve": {"keys": [[0, 1], [1, 0]], "tangents": "linear"}}
  ],
  "sprites": [{"path": "body", "property": "Probe.sprite", "keys": [[0, "Art/open"], [0.5, "Art/shut"]]}],
  "active": [{"path": "body/arm_l/hand", "keys": [[0, true], [0.75, false]]}]
})";

TEST_F(AnimationClipTest, EvaluateAppliesEveryTrackToTheHierarchy) {
  const AnimationClip clip = Parse(kWave);
  EXPECT_EQ(clip.Length(), 1.0f);
  EXPECT_EQ(clip.Curves().size(), 3u);
  EXPECT_EQ(clip.Steps().size(), 2u);

  // A quarter of the way through: x is 2 * 0.25, rotation 90 * 0.25, alpha 1 - 0.25. Stepped
  // tracks hold their latest key, so the sprite is still the one from time 0.
  clip.Evaluate(puppet, 0.25f);
  EXPECT_NEAR(puppet.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(hand.GetTransform().LocalRotation(), 22.5f, 1e-4f);
  EXPECT_NEAR(probe.alpha, 0.75f, 1e-5f);
  EXPECT_EQ(probe.sprite, "Art/open");
  EXPECT_TRUE(hand.IsActiveSelf());

  clip.Evaluate(puppet, 0.8f);
  EXPECT_EQ(probe.sprite, "Art/shut");
  EXPECT_FALSE(hand.IsActiveSelf());
  EXPECT_NEAR(hand.GetTransform().LocalRotation(), 72.0f, 1e-4f);  // inactive objects animate too
}

TEST_F(AnimationClipTest, LoopingWrapsAndNonLoopingHoldsItsEnds) {
  AnimationClip clip = Parse(kWave);
  // Looping wraps in both directions: 1.25 reads as 0.25 (x = 0.5), and -0.25 reads as 0.75 (x =
  // 1.5).
  clip.Evaluate(puppet, 1.25f);
  EXPECT_NEAR(puppet.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
  clip.Evaluate(puppet, -0.25f);
  EXPECT_NEAR(puppet.GetTransform().LocalPosition().x, 1.5f, 1e-5f);

  // Without looping, times outside the clip clamp to its ends, x = 2 at the end and 0 at the
  // start.
  clip.SetLooping(false);
  clip.Evaluate(puppet, 1.25f);
  EXPECT_NEAR(puppet.GetTransform().LocalPosition().x, 2.0f, 1e-5f);
  clip.Evaluate(puppet, -1.0f);
  EXPECT_NEAR(puppet.GetTransform().LocalPosition().x, 0.0f, 1e-5f);
}

TEST_F(AnimationClipTest, MissingTargetsAndUnknownPropertiesAreSkipped) {
  const AnimationClip clip = Parse(R"({
    "length": 2,
    "curves": [
      {"path": "ghost", "property": "Transform.localScale.x", "curve": "linear"},
      {"path": "body/arm_l", "property": "Probe.alpha", "curve": "linear"},
      {"path": "body", "property": "Nothing.here", "curve": "linear"},
      {"path": "body", "property": "Probe.sprite", "curve": "linear"},
      {"path": "body/arm_l", "property": "Transform.localScale.y", "curve": {"linear": [0, 1, 2, 3]}}
    ],
    "active": [{"path": "body", "keys": [[0, "yes"]]}]
  })");
  // The unknown property, the float curve on a stepped property and the bad keys are dropped.
  EXPECT_EQ(clip.Curves().size(), 3u);
  EXPECT_TRUE(clip.Steps().empty());
  EXPECT_EQ(clip.Length(), 2.0f);
  // Two of the three kept curves find no target: no child is called ghost, and arm_l has no Probe.
  // Neither stops the scale curve after them, which gives 1 + 1 = 2 at time 1, and body's own
  // alpha stays untouched.
  clip.Evaluate(puppet, 1.0f);
  EXPECT_NEAR(arm.GetTransform().LocalScale().y, 2.0f, 1e-5f);
  EXPECT_EQ(probe.alpha, 1.0f);
}

TEST_F(AnimationClipTest, BuildsInCodeAndRefusesWrongKinds) {
  AnimationClip clip("made");
  EXPECT_TRUE(
      clip.AddCurve("body", "Transform.localPosition.y", AnimationCurve::Linear(0, 0, 2, 4)));
  // Activation is a stepped property, so a float curve can't drive it; a step track with no keys
  // is refused as well.
  EXPECT_FALSE(clip.AddCurve("body", "GameObject.active", AnimationCurve{}));
  EXPECT_FALSE(clip.AddSteps("body", "Probe.sprite", {}));
  // Keys arrive out of order and are stored sorted by time, so "a" comes first.
  EXPECT_TRUE(clip.AddSteps("body", "Probe.sprite", {{1.0f, false, "b"}, {0.0f, false, "a"}}));
  EXPECT_EQ(clip.Steps()[0].keys[0].resource, "a");
  // The length comes from the latest key of any track: the curve ends at 2, the steps at 1.
  EXPECT_EQ(clip.Length(), 2.0f);
  clip.Evaluate(puppet, 1.5f);
  EXPECT_EQ(probe.sprite, "b");
  EXPECT_NEAR(body.GetTransform().LocalPosition().y, 3.0f, 1e-5f);
}

TEST_F(AnimationClipTest, LoadsByResourcePathOnce) {
  // The resource root is shared by the whole process, so it is put back at the end for later
  // tests.
  const auto previous = Resources::Root();
  Resources::SetRoot(KG_TEST_DATA_DIR);
  const auto clip = AnimationClip::Load("anim/child_wave");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->IsLooping());
  // A second load returns the same pointer, so callers share one clip; a missing name or a path
  // climbing out with ".." gives null.
  EXPECT_EQ(AnimationClip::Load("anim/child_wave"), clip);
  EXPECT_EQ(AnimationClip::Load("anim/no_such_clip"), nullptr);
  EXPECT_EQ(AnimationClip::Load("../anim/child_wave"), nullptr);
  Resources::SetRoot(previous);
}

}  // namespace
}  // namespace engine
