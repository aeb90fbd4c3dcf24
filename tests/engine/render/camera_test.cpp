// Camera mapping between output pixels and the world, its aspect, the main-camera lookup and its
// scene fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

struct CameraTest : ::testing::Test {
  World world;
  GameObject& object = world.CreateObject("cam");
  Camera& camera = object.AddComponent<Camera>();

  // The output size is static and shared by all cameras, so it is set before each test and put
  // back after it; a size left over from one test would change the mapping in the next.
  void SetUp() override { Camera::SetOutputSize(1280, 720); }
  void TearDown() override { Camera::SetOutputSize(1280, 720); }
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, MapsScreenCornersAndCentreToTheViewRectangle) {
  object.GetTransform().SetPosition({2, 1, -10});
  camera.SetOrthographicSize(1.5f);
  // The orthographic size is half the view height, so half the width is 1.5 * 1280 / 720, about
  // 2.667. Screen y grows downwards: pixel 0, 0 is the top left, at world y 1 + 1.5. The z of 10
  // is the distance from the camera at -10, which lands on world z 0.
  const float halfWidth = 1.5f * 1280.0f / 720.0f;
  ExpectNear(camera.ScreenToWorld({640, 360, 10}), {2, 1, 0});
  ExpectNear(camera.ScreenToWorld({0, 0, 10}), {2 - halfWidth, 2.5f, 0});
  ExpectNear(camera.ScreenToWorld({1280, 720, 10}), {2 + halfWidth, -0.5f, 0});
  ExpectNear(camera.WorldToScreen({2, 2.5f, 0}), {640, 0, 10});
  // 720 pixels over a view 3 units high give 240.
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 240.0f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForAnyPlacementAndOutput) {
  struct Case {
    Vec3 position;
    float rotation, size;
    int width, height;
  };
  const Case cases[] = {
      {{0, 0, -10}, 0, 1.5f, 1280, 720},
      {{20, 20, -30}, 0, 1.0f, 720, 1280},
      {{-3, 4, -10}, 30, 2.5f, 1024, 768},
      {{0, 0, -10}, -90, 0.5f, 1, 1},
  };
  for (const Case& c : cases) {
    Camera::SetOutputSize(c.width, c.height);
    object.GetTransform().SetPosition(c.position);
    object.GetTransform().SetRotation(c.rotation);
    camera.SetOrthographicSize(c.size);
    // Points outside the view must come back too: with the camera at 20, 20 and size 1, the origin
    // is far off screen. Screen z carries the depth, so z 3 and -2 survive the trip.
    for (const Vec3 point : {Vec3{0, 0, 0}, Vec3{1.25f, -0.75f, 3}, Vec3{c.position.x, 9, -2}}) {
      const Vec3 screen = camera.WorldToScreen(point);
      ExpectNear(camera.ScreenToWorld(screen), point);
    }
    const Vec2 view = camera.ViewSize();
    EXPECT_NEAR(view.y, 2 * c.size, 1e-5f);
    EXPECT_NEAR(view.x / view.y, static_cast<float>(c.width) / static_cast<float>(c.height), 1e-5f);
  }
}

TEST_F(CameraTest, AspectFollowsTheOutputAndDegenerateSizesStayFinite) {
  Camera::SetOutputSize(720, 1280);
  EXPECT_FLOAT_EQ(Camera::Aspect(), 720.0f / 1280.0f);
  // The view height is twice the size whatever the aspect; no size is set here, so 3 comes from a
  // default of 1.5.
  EXPECT_FLOAT_EQ(camera.ViewSize().y, 3.0f);
  Camera::SetOutputSize(0, 0);  // a minimised window
  EXPECT_TRUE(std::isfinite(camera.ScreenToWorld({0, 0, 0}).x));
  // A size of 0 must not be kept, because pixels per unit divides by the view height.
  camera.SetOrthographicSize(0.0f);
  EXPECT_GT(camera.OrthographicSize(), 0.0f);
  EXPECT_TRUE(std::isfinite(camera.PixelsPerUnit()));
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraElseTheFirstEnabled) {
  GameObject& other = world.CreateObject("other");
  Camera& second = other.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &camera);
  other.SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &second);
  other.SetActive(false);
  EXPECT_EQ(Camera::Main(), &camera);
  // The tagged camera's object is still inactive, so disabling this one leaves no candidate.
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, LoadsItsSceneFields) {
  const auto json = nlohmann::json::parse(R"({"orthographicSize": 1.0, "cullingMask": 32,
      "depth": 1, "clearFlags": "nothing", "backgroundColor": "#8FD3FF"})");
  camera.Load(FieldReader(json, nullptr, "test"));
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1.0f);
  // Mask 32 is 1 << 5, so layer 5 is drawn and layer 0 is not.
  EXPECT_TRUE(camera.DrawsLayer(5));
  EXPECT_FALSE(camera.DrawsLayer(0));
  EXPECT_FALSE(camera.DrawsLayer(40));
  EXPECT_FLOAT_EQ(camera.Depth(), 1.0f);
  EXPECT_EQ(camera.GetClearFlags(), ClearFlags::Nothing);
  EXPECT_EQ(camera.BackgroundColor(), *Color::Parse("#8FD3FF"));

  // This loads into the same camera, so the old clear flags are the Nothing of the first load. A
  // mask of -1 has every bit set, layer 31 included.
  const auto all = nlohmann::json::parse(R"({"cullingMask": -1, "clearFlags": "Sky"})");
  camera.Load(FieldReader(all, nullptr, "test"));
  EXPECT_TRUE(camera.DrawsLayer(31));
  EXPECT_EQ(camera.GetClearFlags(), ClearFlags::Nothing) << "an unknown value keeps the old one";
}

}  // namespace
}  // namespace engine
