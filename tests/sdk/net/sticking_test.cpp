// The screen-edge anchor: middle right and middle left pin the object's x to the screen's edges
// as the main camera sees them; y, z and every other anchor are left alone.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "sdk/net/sticking.h"

namespace Tandri::Common {
namespace {

struct StickingTest : ::testing::Test {
  engine::World world;
  engine::GameObject& cameraObject = world.CreateObject("Main Camera");
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();

  void SetUp() override {
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({2.0f, 0.0f, -10.0f});
    engine::Camera::SetOutputSize(800, 600);
  }
  engine::Vec3 PlacedAt(engine::TextAnchor _anchor) {
    engine::GameObject& object = world.CreateObject("pinned");
    object.GetTransform().SetPosition({0.5f, 1.0f, 3.0f});
    object.AddComponent<Sticking>().me_position = _anchor;
    world.Step();
    return object.GetTransform().Position();
  }
};

TEST_F(StickingTest, SideAnchorsPinToTheScreenEdges) {
  const float right = camera.ScreenToWorld({800.0f, 0.0f, 0.0f}).x;
  const float left = camera.ScreenToWorld({0.0f, 0.0f, 0.0f}).x;
  ASSERT_GT(right, left);
  const engine::Vec3 r = PlacedAt(engine::TextAnchor::MiddleRight);
  EXPECT_FLOAT_EQ(r.x, right);
  EXPECT_FLOAT_EQ(r.y, 1.0f);
  EXPECT_FLOAT_EQ(r.z, 3.0f);
  EXPECT_FLOAT_EQ(PlacedAt(engine::TextAnchor::MiddleLeft).x, left);
  EXPECT_FLOAT_EQ(PlacedAt(engine::TextAnchor::UpperRight).x, 0.5f);
  EXPECT_FLOAT_EQ(PlacedAt(engine::TextAnchor::MiddleCenter).x, 0.5f);
}

}  // namespace
}  // namespace Tandri::Common
