// Objects, transforms and the component lifecycle as the world drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Writes each lifecycle hook as "id:hook" into a list the test owns. A null list is skipped,
// because Awake and OnEnable can run inside AddComponent before the test has set the fields.
class Hooks : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string id;
  void Say(const char* what) {
    if (log != nullptr) log->push_back(id + ":" + what);
  }
  void Awake() override { Say("awake"); }
  void OnEnable() override { Say("enable"); }
  void Start() override { Say("start"); }
  void Update() override { Say("update"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }
};

// Compares with a small tolerance, since rotations leave rounding errors in the floats.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(TransformTest, WorldPointsFollowTheParentChainWithRotationScaleAndMirror) {
  World world;
  Transform& parent = world.CreateObject("p").GetTransform();
  Transform& child = world.CreateObject("c", &parent).GetTransform();
  parent.SetLocalPosition({1, 2, -1});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 2, 1});
  child.SetLocalPosition({1, 0, -0.5f});
  // Scale, then rotation, then offset: (1, 0) becomes (2, 0), turns by 90 degrees to (0, 2) and
  // moves by (1, 2) to (1, 4). Depth is -1 - 0.5.
  ExpectNear(child.Position(), {1, 4, -1.5f});
  ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});

  parent.SetLocalRotation(0);
  parent.SetLocalScale({-1, 1, 1});  // mirrored: a child to the right appears on the left
  ExpectNear(child.Position(), {0, 2, -1.5f});
  // SetPosition takes a world point, so the mirrored parent has to be undone: local x becomes -2,
  // as 1 + (-1)(-2) = 3.
  child.SetPosition({3, 3, 0});
  ExpectNear(child.Position(), {3, 3, 0});
}

TEST(TransformTest, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
  World world;
  Transform& a = world.CreateObject("a").GetTransform();
  Transform& b = world.CreateObject("b").GetTransform();
  a.SetLocalPosition({5, 0, 0});
  a.SetLocalRotation(30);
  a.SetLocalScale({2, 2, 2});
  b.SetLocalPosition({1, 1, 0});
  b.SetLocalRotation(40);

  // Keeping world values means new local ones: under a parent turned by 30 and scaled by 2, b
  // needs a local rotation of 10 and a scale of 0.5.
  b.SetParent(&a, true);
  ExpectNear(b.Position(), {1, 1, 0});
  EXPECT_NEAR(b.Rotation(), 40.0f, 1e-4f);
  EXPECT_NEAR(b.LossyScale().x, 1.0f, 1e-5f);

  // Detaching with world values kept makes them local again, so the next call starts from (1, 1,
  // 0) and must leave those numbers alone.
  b.SetParent(nullptr, true);
  b.SetParent(&a, false);
  ExpectNear(b.LocalPosition(), {1, 1, 0});
  EXPECT_FALSE(a.SetParent(&b));  // a cycle is refused
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(a.Find("b"), &b);
  EXPECT_EQ(world.Find("/a/b"), &b.Object());
}

TEST(WorldTest, LifecycleOrderAndOnlyActiveEnabledComponentsUpdate) {
  World world;
  std::vector<std::string> log;
  GameObject& o = world.CreateObject("o");
  Hooks& h = o.AddComponent<Hooks>();
  h.log = &log;
  h.id = "h";
  // Awake and OnEnable ran inside AddComponent, before the log was attached.
  world.Step();
  world.Step();
  h.SetEnabled(false);
  world.Step();
  h.SetEnabled(true);
  o.SetActive(false);
  world.Step();
  o.SetActive(true);
  world.Destroy(o);
  world.Step();
  // Start comes once, before the first update, and is not repeated on enabling again. The steps
  // taken while disabled or inactive add no update, and destruction disables before it destroys.
  EXPECT_EQ(log,
            (std::vector<std::string>{"h:start", "h:update", "h:update", "h:disable", "h:enable",
                                      "h:disable", "h:enable", "h:disable", "h:destroy"}));
}

TEST(WorldTest, ConstructionDefersAwakeAndComponentsOfInactiveObjectsWaitForActivation) {
  World world;
  std::vector<std::string> log;
  GameObject& parent = world.CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = world.CreateObject("child", &parent.GetTransform());
  // Holds back the hooks while the log and id are set, so that an Awake coming too early would be
  // seen.
  world.BeginConstruction();
  Hooks& h = child.AddComponent<Hooks>();
  h.log = &log;
  h.id = "c";
  world.EndConstruction();
  // Ending construction is not enough here: the child is active itself, but its parent is not.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child.IsActiveInHierarchy());
  parent.SetActive(true);
  // Both hooks run within SetActive, without a step; start is absent because no step has been
  // taken.
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
}

TEST(WorldTest, PersistentObjectsSurviveANewScene) {
  World world;
  GameObject& keep = world.CreateObject("keep");
  world.CreateObject("child", &keep.GetTransform());
  world.CreateObject("drop");
  // Only the root is marked; its child has to survive through the hierarchy.
  world.DontDestroyOnLoad(keep);
  world.NewScene("next", 1);
  world.Step();
  EXPECT_EQ(world.Find("drop"), nullptr);
  EXPECT_EQ(world.Find("/keep/child")->Parent(), &keep);
  EXPECT_EQ(world.ActiveScene().Index(), 1);
}

}  // namespace
}  // namespace engine
