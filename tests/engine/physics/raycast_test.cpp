// Ray casts along the depth axis: the nearest box wins, what is skipped (disabled, inactive,
// other worlds, other layers, too far, containing the origin) and boxes carried by rotated,
// scaled and mirrored transforms.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr Vec3 kForward{0, 0, 1};

struct RaycastTest : ::testing::Test {
  World world;

  BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1},
                   Transform* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(position);
    auto& box = o.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }
  // The name of what a ray from (x, y, -10) along +z hits first, "" for nothing.
  std::string HitAt(float x, float y, float maxDistance = Physics::kInfinity) {
    const auto hit = Physics::Raycast({x, y, -10}, kForward, maxDistance);
    return hit ? hit->object->Name() : "";
  }
};

TEST_F(RaycastTest, NearestHitWinsAndReportsTagPointAndDistance) {
  Box("back", {0, 0, 5});
  BoxCollider& front = Box("front", {0, 0, 0});
  front.Object().SetTag("Items");
  Box("aside", {3, 0, -2});

  const auto hit = Physics::Raycast({0.2f, 0.1f, -10}, kForward, 20);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &front);
  EXPECT_EQ(hit->object->Tag(), "Items");
  EXPECT_FLOAT_EQ(hit->distance, 9.5f);
  EXPECT_EQ(hit->point, Vec3(0.2f, 0.1f, -0.5f));

  const auto all = Physics::RaycastAll({0, 0, -10}, kForward);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object->Name(), "front");
  EXPECT_EQ(all[1].object->Name(), "back");
  EXPECT_EQ(HitAt(5, 5), "");
}

TEST_F(RaycastTest, SkipsDisabledInactiveAndDestroyed) {
  Box("back", {0, 0, 5});
  BoxCollider& disabled = Box("disabled", {0, 0, 0});
  disabled.SetEnabled(false);
  GameObject& parent = world.CreateObject("parent");
  Box("child", {0, 0, 1}, {1, 1, 1}, &parent.GetTransform());
  parent.SetActive(false);
  BoxCollider& doomed = Box("doomed", {0, 0, -1});
  world.Destroy(doomed.Object());

  EXPECT_EQ(HitAt(0, 0), "back");
  disabled.SetEnabled(true);
  EXPECT_EQ(HitAt(0, 0), "disabled");
  parent.SetActive(true);
  disabled.Object().SetActive(false);
  EXPECT_EQ(HitAt(0, 0), "child");
}

TEST_F(RaycastTest, MaxDistanceIsRespectedAtTheBoxFace) {
  Box("box", {0, 0, 0});  // front face 9.5 from the origin
  EXPECT_EQ(HitAt(0, 0, 9.4f), "");
  EXPECT_EQ(HitAt(0, 0, 9.5f), "box");
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, kForward, -1.0f).has_value());
}

TEST_F(RaycastTest, RayStartingInsideABoxFindsWhatLiesBeyond) {
  Box("self", {0, 0, 0});
  Box("target", {0, 0, 3});
  const auto hit = Physics::Raycast({0, 0.1f, 0}, kForward, 40);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object->Name(), "target");
  EXPECT_FLOAT_EQ(hit->distance, 2.5f);
  // Starting on a face still hits that box.
  EXPECT_EQ(Physics::Raycast({0, 0, -0.5f}, kForward)->object->Name(), "self");
}

TEST_F(RaycastTest, BoxesFollowRotationScaleMirrorAndParents) {
  struct Case {
    const char* what;
    Vec2 point;
    bool hit;
  };
  // A 2 x 0.5 box turned a quarter turn stands upright.
  BoxCollider& turned = Box("turned", {0, 0, 0}, {2, 0.5f, 1});
  turned.GetTransform().SetLocalRotation(90);
  for (const Case& c : {Case{"along the turned long side", {0, 0.9f}, true},
                        Case{"off the turned short side", {0.9f, 0}, false}}) {
    EXPECT_EQ(HitAt(c.point.x, c.point.y) == "turned", c.hit) << c.what;
  }
  turned.Object().SetActive(false);

  // Scaled three times wider, centred off its object.
  BoxCollider& wide = Box("wide", {10, 0, 0});
  wide.SetCenter({0.5f, 0, 0});
  wide.GetTransform().SetLocalScale({3, 1, 1});
  EXPECT_EQ(HitAt(12.9f, 0), "wide");
  EXPECT_EQ(HitAt(10.1f, 0), "wide");
  EXPECT_EQ(HitAt(9.9f, 0), "");

  // Mirrored: the centre lands on the other side.
  BoxCollider& mirrored = Box("mirrored", {20, 0, 0});
  mirrored.SetCenter({1, 0, 0});
  mirrored.GetTransform().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(HitAt(19, 0), "mirrored");
  EXPECT_EQ(HitAt(21, 0), "");

  // Under a turned, scaled parent.
  GameObject& parent = world.CreateObject("parent");
  parent.GetTransform().SetLocalPosition({30, 0, 0});
  parent.GetTransform().SetLocalRotation(90);
  parent.GetTransform().SetLocalScale({2, 2, 1});
  Box("child", {1, 0, 0}, {0.5f, 0.5f, 1}, &parent.GetTransform());
  EXPECT_EQ(HitAt(30, 2), "child");  // local (1, 0) turned up and doubled
  EXPECT_EQ(HitAt(32, 0), "");
  EXPECT_EQ(HitAt(30.45f, 2.45f), "child");
}

TEST_F(RaycastTest, DepthScalesWithTheWorldZScaleAndZeroScaleIsNeverHit) {
  BoxCollider& deep = Box("deep", {0, 0, 0});
  deep.GetTransform().SetLocalScale({1, 1, 4});
  const auto hit = Physics::Raycast({0, 0, -10}, kForward);
  ASSERT_TRUE(hit.has_value());
  EXPECT_FLOAT_EQ(hit->distance, 8.0f);

  deep.GetTransform().SetLocalScale({0, 1, 1});
  EXPECT_EQ(HitAt(0, 0), "");
}

TEST_F(RaycastTest, TiesLayersWorldsAndOtherDirections) {
  Box("first", {0, 0, 0});
  BoxCollider& second = Box("second", {0, 0, 0});
  EXPECT_EQ(HitAt(0, 0), "second");  // created later, added on top

  second.Object().SetLayer(5);
  EXPECT_EQ(Physics::Raycast({0, 0, -10}, kForward, 20, 1u << 5)->object->Name(), "second");
  EXPECT_EQ(Physics::Raycast({0, 0, -10}, kForward, 20, 1u << 0)->object->Name(), "first");

  // A ray across the scene, not only into it; direction length does not matter.
  const auto sideways = Physics::Raycast({-5, 0, 0}, {2, 0, 0});
  ASSERT_TRUE(sideways.has_value());
  EXPECT_FLOAT_EQ(sideways->distance, 4.5f);
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 0}).has_value());

  {
    World other;
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, kForward).has_value());
  }
  EXPECT_TRUE(Physics::Raycast({0, 0, -10}, kForward).has_value());
}

}  // namespace
}  // namespace engine
