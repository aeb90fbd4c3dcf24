// 2D point queries: the box's extent under its transform, the frontmost box first, and what is
// skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"

namespace engine {
namespace {

// Places named boxes in a world and asks which one a point hits. Box creates an object with a
// collider, and At turns the query's answer into a name. The queries take no world argument, yet
// they find the fixture's boxes; each test gets a new fixture and so starts with an empty world.
struct OverlapPointTest : ::testing::Test {
  World world;

  BoxCollider2D& Box(const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
    GameObject& o = world.CreateObject(name);
    o.GetTransform().SetLocalPosition(position);
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    return box;
  }
  // A miss gives an empty string, so hits and misses compare alike.
  std::string At(Vec2 p) {
    const BoxCollider2D* c = Physics2D::OverlapPoint(p);
    return c != nullptr ? c->Object().Name() : "";
  }
};

TEST_F(OverlapPointTest, ExtentFollowsOffsetSizeAndTransform) {
  BoxCollider2D& box = Box("box", {5, 0, 0}, {2, 1});
  box.SetOffset({1, 0});
  struct Case {
    Vec2 point;
    bool inside;
  };
  // The centre is 5 + 1 = 6, so the box spans x 5 to 7 and y -0.5 to 0.5. The corner (7, 0.5)
  // counts as inside.
  for (const Case& c : {Case{{6, 0}, true}, Case{{7, 0.5f}, true}, Case{{4.9f, 0}, false},
                        Case{{6, 0.6f}, false}}) {
    EXPECT_EQ(At(c.point) == "box", c.inside) << c.point.x << "," << c.point.y;
  }
  // Turned a quarter turn and mirrored: the offset swings to below the object.
  box.GetTransform().SetLocalRotation(90);
  // Scale is applied before rotation: offset (1, 0) mirrors to (-1, 0), turns to (0, -1) and lands
  // at (5, -1).
  box.GetTransform().SetLocalScale({-1, 1, 0});  // a zero z scale does not matter in 2D
  EXPECT_EQ(At({5, -1}), "box");
  EXPECT_EQ(At({5, 1}), "");
  // The centre is now exactly (5, 1), but a box flattened to no height is not hit even there.
  box.GetTransform().SetLocalScale({1, 0, 1});
  EXPECT_EQ(At({5, 1}), "");
}

TEST_F(OverlapPointTest, FrontmostFirstThenLaterCreated) {
  Box("panel", {0, 0, 0}, {10, 10});
  Box("button", {0, 0, 0});
  Box("front", {0, 0, -1}, {0.5f, 0.5f});
  Box("behind", {0, 0, 2}, {10, 10});
  EXPECT_EQ(At({0, 0}), "front");
  // Outside front's half width of 0.25 but within button's 0.5. Button and panel share z 0, so the
  // later created one wins.
  EXPECT_EQ(At({0.4f, 0}), "button");
  EXPECT_EQ(At({3, 3}), "panel");

  std::vector<std::string> names;
  for (const BoxCollider2D* c : Physics2D::OverlapPointAll({0, 0})) {
    names.push_back(c->Object().Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"front", "button", "panel", "behind"}));
}

TEST_F(OverlapPointTest, DisabledInactiveAndMaskedAreNotFound) {
  Box("back", {0, 0, 1});
  BoxCollider2D& front = Box("front", {0, 0, 0});
  front.SetEnabled(false);
  EXPECT_EQ(At({0, 0}), "back");
  front.SetEnabled(true);
  front.Object().SetLayer(5);
  EXPECT_EQ(At({0, 0}), "front");
  // The mask has one bit per layer: bit 0 admits back on the default layer and leaves out front on
  // layer 5.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 0)->Object().Name(), "back");
  front.Object().SetActive(false);
  EXPECT_EQ(At({0, 0}), "back");
  EXPECT_EQ(At({4, 4}), "");
}

}  // namespace
}  // namespace engine
