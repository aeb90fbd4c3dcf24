// Press-on-collider: the primary pointer's press reaches every enabled component of the object in
// front, never one behind it, falls back to 2D boxes, and the system and its world may end in
// either order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_capture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/pointer_press_system.h"

namespace engine {
namespace {

std::vector<std::string> g_presses;

class PressRecorder : public Component {
 public:
  explicit PressRecorder(std::string label) : m_label(std::move(label)) {}
  void OnPointerDown() override { g_presses.push_back(m_label); }

 private:
  std::string m_label;
};

struct PointerPressTest : ::testing::Test {
  World world;
  Input input;
  PointerPressSystem presses{input};

  PointerPressTest() {
    g_presses.clear();
    input.SetScreenSize(800, 600);
    // 100 pixels to the unit, the screen centre at the world origin, the camera at z -10.
    presses.SetScreenToWorld([](Vec2 px) {
      return Vec3{(px.x - 400) / 100, (300 - px.y) / 100, -10};
    });
    presses.SetMaxDistance(20);
    presses.Install(world);
  }
  GameObject& Item(const std::string& name, Vec3 position) {
    GameObject& o = world.CreateObject(name);
    o.GetTransform().SetLocalPosition(position);
    o.AddComponent<BoxCollider>();
    o.AddComponent<PressRecorder>(name);
    return o;
  }
  void Frame() {
    input.BeginFrame();
    world.Step();
    input.EndFrame();
  }
  void TapAt(Vec2 px) {
    input.FeedDown(0, px);
    input.FeedUp(0, px);
    Frame();
  }
};

TEST_F(PointerPressTest, PressReachesTheFrontObjectsEnabledComponentsOnly) {
  GameObject& front = Item("front", {0, 0, 0});
  front.AddComponent<PressRecorder>("front-second");
  front.AddComponent<PressRecorder>("front-disabled").SetEnabled(false);
  Item("behind", {0, 0, 5});

  TapAt({400, 300});
  EXPECT_EQ(g_presses, (std::vector<std::string>{"front", "front-second"}));

  g_presses.clear();
  TapAt({700, 100});  // empty space
  EXPECT_TRUE(g_presses.empty());

  front.GetComponent<BoxCollider>()->SetEnabled(false);
  TapAt({400, 300});
  EXPECT_EQ(g_presses, (std::vector<std::string>{"behind"}));
}

TEST_F(PointerPressTest, OnlyThePrimaryPointersDownFramePresses) {
  Item("left", {-2, 0, 0});
  Item("right", {2, 0, 0});
  input.FeedDown(0, {200, 300});
  Frame();
  input.FeedDown(1, {600, 300});  // a second finger while the first holds
  Frame();
  Frame();
  EXPECT_EQ(g_presses, (std::vector<std::string>{"left"}));
}

TEST_F(PointerPressTest, TwoDBoxesAnswerOnlyWhenNo3DBoxIsHit) {
  GameObject& flat = world.CreateObject("flat");
  flat.GetTransform().SetLocalPosition({0, 0, -5});  // nearer than the 3D box
  flat.AddComponent<BoxCollider2D>().SetSize({4, 4});
  flat.AddComponent<PressRecorder>("flat");
  Item("solid", {0, 0, 0});

  TapAt({400, 300});
  TapAt({530, 300});  // off the 3D box, on the 2D one
  EXPECT_EQ(g_presses, (std::vector<std::string>{"solid", "flat"}));

  g_presses.clear();
  presses.SetMaxDistance(5);  // the 3D box is now out of reach
  TapAt({400, 300});
  EXPECT_EQ(g_presses, (std::vector<std::string>{"flat"}));
}

TEST_F(PointerPressTest, HandlerThatHidesItsObjectStopsTheRest) {
  struct Hider : Component {
    void OnPointerDown() override {
      g_presses.push_back("hider");
      Object().SetActive(false);
    }
  };
  GameObject& o = world.CreateObject("o");
  o.AddComponent<BoxCollider>();
  o.AddComponent<Hider>();
  o.AddComponent<PressRecorder>("after");
  TapAt({400, 300});
  EXPECT_EQ(g_presses, (std::vector<std::string>{"hider"}));
}

TEST_F(PointerPressTest, UnderACaptureOnlyTheOverlayHearsAPress) {
  // A blocker on the overlay in front of a game item, and a game item where no blocker is.
  GameObject& blocker = Item("blocker", {0, 0, -5});
  blocker.SetLayer(InputCapture::kOverlayLayer);
  blocker.SetActive(false);
  Item("toy", {0, 0, 0});
  Item("side", {2, 0, 0});

  InputCapture::Raise();
  InputCapture::Raise();  // a second screen over the first
  blocker.SetActive(true);
  TapAt({400, 300});
  TapAt({600, 300});  // nothing of the overlay there: the game item still hears nothing
  InputCapture::Lower();
  TapAt({600, 300});
  EXPECT_EQ(g_presses, (std::vector<std::string>{"blocker"}));

  InputCapture::Lower();
  InputCapture::Lower();  // one too many: ignored
  blocker.SetActive(false);
  TapAt({400, 300});
  TapAt({600, 300});
  EXPECT_EQ(g_presses, (std::vector<std::string>{"blocker", "toy", "side"}));
  EXPECT_FALSE(InputCapture::IsCaptured());
}

TEST(PointerPressLifetimeTest, SystemAndWorldEndInEitherOrder) {
  g_presses.clear();
  Input input;
  const auto tap = [&input](World& world) {
    input.FeedDown(0, {1, 1});
    input.FeedUp(0, {1, 1});
    input.BeginFrame();
    world.Step();
    input.EndFrame();
  };
  const auto makeSystem = [&input] {
    auto system = std::make_unique<PointerPressSystem>(input);
    system->SetScreenToWorld([](Vec2) { return Vec3{0, 0, -10}; });
    return system;
  };
  {
    World world;
    GameObject& target = world.CreateObject("target");
    target.AddComponent<BoxCollider>();
    target.AddComponent<PressRecorder>("pressed");
    auto presses = makeSystem();
    presses->Install(world);
    presses->Install(world);  // moves, not doubles, the hook
    tap(world);
    EXPECT_EQ(g_presses, (std::vector<std::string>{"pressed"}));

    presses.reset();  // the system goes first and takes its hook with it
    tap(world);
    EXPECT_EQ(g_presses, (std::vector<std::string>{"pressed"}));
  }
  // The world goes first: the system lets go of it and works in the next one.
  auto presses = makeSystem();
  {
    World world;
    presses->Install(world);
  }
  World next;
  GameObject& target = next.CreateObject("target");
  target.AddComponent<BoxCollider>();
  target.AddComponent<PressRecorder>("pressed in the next world");
  presses->Install(next);
  tap(next);
  EXPECT_EQ(g_presses, (std::vector<std::string>{"pressed", "pressed in the next world"}));
  presses.reset();
}

}  // namespace
}  // namespace engine
