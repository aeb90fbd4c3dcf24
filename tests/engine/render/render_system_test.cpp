// Draw order and selection of the render system: sorting order, depth and creation tie-break;
// cameras in depth order with their layers and clears; what is inactive or disabled is skipped;
// clip masks cut their subtree only.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "fake_render_device.h"

namespace engine {
namespace {

// Each test fills a World with cameras and probes, renders it and reads back what was recorded. A
// Probe appends a Drawn entry to the fixture's log whenever it is drawn, so the log's order is the
// draw order, and an object seen by two cameras would appear twice. Background clears and clip
// changes are read from the fake device instead. Rendering does not empty the log, so a test that
// checks it after a second frame clears it first.
struct Drawn {
  std::string name;
  std::string camera;
  std::optional<PixelRect> clip;
};

// Records its object's name, the drawing camera's object and the clip in force.
class Probe : public Renderer {
 public:
  // Both references point into the fixture, which declares world before device and log and so
  // destroys it after them. Probes outlive what they refer to for a moment, so only Draw may use
  // these references, not a destructor.
  Probe(std::vector<Drawn>& log, testing::FakeRenderDevice& device)
      : m_log(log), m_device(device) {}
  void Draw(DrawContext& context) override {
    // The clip is copied during the draw, so the entry shows what was set before this call,
    // whatever the device changes later.
    m_log.push_back({Object().Name(), context.GetCamera().Object().Name(), m_device.clip});
  }

 private:
  std::vector<Drawn>& m_log;
  testing::FakeRenderDevice& m_device;
};

struct RenderSystemTest : ::testing::Test {
  World world;
  // The scale is 480 px over 2 * 1.5 units of height, with the world origin at pixel (320, 240).
  testing::FakeRenderDevice device{640, 480};  // 160 px per unit under the 1.5 camera
  RenderSystem system{device};
  std::vector<Drawn> log;

  // Bit n of the mask selects layer n, so ~0u sees every layer. The camera stands at z -10 facing
  // +z, so a larger z is farther away.
  Camera& AddCamera(const std::string& name, float depth, std::uint32_t mask) {
    GameObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = o.AddComponent<Camera>();
    camera.SetDepth(depth);
    camera.SetCullingMask(mask);
    return camera;
  }
  Probe& AddProbe(const std::string& name, Vec3 position, int order = 0,
                  Transform* parent = nullptr, int layer = 0) {
    GameObject& o = world.CreateObject(name, parent);
    // This sets the world position even under a parent; a test that needs a local one must set it
    // afterwards.
    o.GetTransform().SetPosition(position);
    o.SetLayer(layer);
    Probe& p = o.AddComponent<Probe>(log, device);
    p.SetSortingOrder(order);
    return p;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Drawn& d : log) names.push_back(d.name);
    return names;
  }
};

TEST_F(RenderSystemTest, OrdersBySortingOrderThenFarthestDepthThenCreation) {
  AddCamera("cam", 0, ~0u);
  AddProbe("front-order1", {0, 0, -5}, 1);
  AddProbe("near", {0, 0, -1});
  AddProbe("far", {0, 0, 5});
  AddProbe("near-later", {0, 0, -1});
  AddProbe("back-order-1", {0, 0, -9}, -1);
  // NaN compares false with every number and could upset a sort that relied on depth alone. The
  // order 2, which no other probe has, fixes its place, and it must still be drawn.
  AddProbe("nan-depth", {0, 0, std::numeric_limits<float>::quiet_NaN()}, 2);
  // World z through a parent with a depth scale: 2 * 3 + 1 = 7, the farthest.
  GameObject& group = world.CreateObject("group");
  group.GetTransform().SetLocalPosition({0, 0, 1});
  group.GetTransform().SetLocalScale({1, 1, 2});
  AddProbe("child", {0, 0, 0}, 0, &group.GetTransform()).GetTransform().SetLocalPosition({0, 0, 3});
  system.Render(world);
  const std::vector<std::string> expected{"back-order-1", "child",        "far",      "near",
                                          "near-later",   "front-order1", "nan-depth"};
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(system.LastFrame().drawn, 7);

  // Kept from frame to frame, the order follows changed keys.
  log.clear();
  // Seen from z -10, "far" is now 8 units away and "near" 9, so "near" is drawn first.
  world.Find("far")->GetTransform().SetPosition({0, 0, -2});  // now nearer than "near"
  world.Find("near-later")->GetComponent<Probe>()->SetSortingOrder(-5);
  system.Render(world);
  EXPECT_EQ(Names(), (std::vector<std::string>{"near-later", "back-order-1", "child", "near", "far",
                                               "front-order1", "nan-depth"}));
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderEachItsLayersAndOnlyTheFirstClearsByDefault) {
  Camera& overlay = AddCamera("overlay", 1, 1u << 5);  // made first, drawn second
  overlay.SetClearFlags(ClearFlags::Nothing);
  overlay.SetBackgroundColor({1, 0, 0, 1});
  Camera& game = AddCamera("game", 0, 1u << 0);
  game.SetBackgroundColor({0, 0, 1, 1});
  // Order -100 against the toy's 100 would put the button first if sorting orders were compared
  // across cameras. It still comes second, because a camera finishes its own objects before the
  // next one starts.
  AddProbe("sdk-button", {0, 0, 0}, -100, nullptr, 5);
  AddProbe("toy", {0, 0, 0}, 100, nullptr, 0);
  // Layer 3 is in neither camera's mask, so this probe must leave no entry.
  AddProbe("other-layer", {0, 0, 0}, 0, nullptr, 3);

  system.Render(world);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].name, "toy");
  EXPECT_EQ(log[0].camera, "game");
  EXPECT_EQ(log[1].name, "sdk-button");
  EXPECT_EQ(log[1].camera, "overlay");
  EXPECT_EQ(device.clears, (std::vector<Color>{{0, 0, 1, 1}}));

  // A later camera that asks to clear wipes what came before it.
  overlay.SetClearFlags(ClearFlags::SolidColor);
  // Forgets the first frame's clear, so that the list below holds the second frame only.
  device.Reset();
  system.Render(world);
  EXPECT_EQ(device.clears, (std::vector<Color>{{0, 0, 1, 1}, {1, 0, 0, 1}}));
}

TEST_F(RenderSystemTest, SkipsWhatIsDisabledOrInactive) {
  AddCamera("cam", 0, ~0u);
  // This camera and the next see all layers, so if either were not skipped, "shown" would be
  // logged more than once.
  Camera& off = AddCamera("disabled-cam", 1, ~0u);
  off.SetEnabled(false);
  AddCamera("hidden-cam", 2, ~0u).Object().SetActive(false);

  AddProbe("shown", {0, 0, 0});
  AddProbe("disabled", {0, 0, 0}).SetEnabled(false);
  AddProbe("inactive", {0, 0, 0}).Object().SetActive(false);
  GameObject& parent = world.CreateObject("parent");
  AddProbe("under-inactive-parent", {0, 0, 0}, 0, &parent.GetTransform());
  // Only the parent is switched off. The child's own state is untouched, which is why reactivating
  // the parent alone brings it back below.
  parent.SetActive(false);
  GameObject& doomed = AddProbe("destroyed", {0, 0, 0}).Object();
  world.Destroy(doomed);  // deactivated at once, freed at the end of the frame

  system.Render(world);
  EXPECT_EQ(Names(), (std::vector<std::string>{"shown"}));
  EXPECT_EQ(system.LastFrame().cameras, 1);

  // Re-enabling brings them back in their creation order.
  log.clear();
  parent.SetActive(true);
  system.Render(world);
  EXPECT_EQ(Names(), (std::vector<std::string>{"shown", "under-inactive-parent"}));
}

TEST_F(RenderSystemTest, WithoutCamerasTheFrameIsClearedAndNothingDrawn) {
  AddProbe("toy", {0, 0, 0});
  system.Render(world);
  EXPECT_TRUE(log.empty());
  // With no camera to supply a background colour, the frame still gets one clear, to opaque black.
  EXPECT_EQ(device.clears, (std::vector<Color>{{0, 0, 0, 1}}));
}

// Adds one masked area to the base fixture. The base is constructed first, so world is ready when
// these members are initialized, and the area exists before SetUp adds the camera.
struct ClipMaskTest : RenderSystemTest {
  GameObject& area = world.CreateObject("area");
  ClipMask& mask = area.AddComponent<ClipMask>();

  void SetUp() override {
    AddCamera("cam", 0, ~0u);
    // World x 0..2, y -0.5..0.5: pixels 320..640 across, 160..320 down.
    area.GetTransform().SetPosition({1, 0, 0});
    mask.SetSize({2, 1});
  }
  // The result refers into log, so it is good only until the next draw is recorded. An unknown
  // name yields a static placeholder without a clip, which cannot equal an expected rectangle.
  const Drawn& Find(const std::string& name) const {
    for (const Drawn& d : log) {
      if (d.name == name) return d;
    }
    static const Drawn none{"<not drawn>", "", std::nullopt};
    return none;
  }
};

TEST_F(ClipMaskTest, CutsTheMaskedSubtreeOnlyAndRestoresAfterwards) {
  // Orders -1 to 3 place the masked objects between two unmasked ones, so the clip has to be set
  // after "before" and lifted ahead of "after".
  AddProbe("before", {0, 0, 0}, -1);
  area.AddComponent<Probe>(log, device);  // the mask's own object is part of its subtree
  GameObject& row = AddProbe("row", {0, 0, 0}, 1, &area.GetTransform()).Object();
  AddProbe("cell", {0, 0, 0}, 2, &row.GetTransform());
  AddProbe("after", {0, 0, 0}, 3);

  system.Render(world);
  // The fields are left, top, width and height: 640 - 320 = 320 across and 320 - 160 = 160 down.
  const PixelRect expected{320, 160, 320, 160};
  EXPECT_FALSE(Find("before").clip.has_value());
  EXPECT_EQ(Find("area").clip, expected);
  EXPECT_EQ(Find("row").clip, expected);
  EXPECT_EQ(Find("cell").clip, expected);
  EXPECT_FALSE(Find("after").clip.has_value());
  EXPECT_FALSE(device.clip.has_value()) << "the clip must be lifted at the end of the pass";
}

TEST_F(ClipMaskTest, NestedMasksIntersectAndAnEmptyClipSkipsTheRenderer) {
  GameObject& inner = world.CreateObject("inner", &area.GetTransform());
  inner.GetTransform().SetPosition({2, 0, 0});  // x 1.5..2.5 world: 560..640 after cutting
  inner.AddComponent<ClipMask>().SetSize({1, 1});
  AddProbe("cell", {0, 0, 0}, 0, &inner.GetTransform());
  GameObject& away = world.CreateObject("away", &area.GetTransform());
  away.GetTransform().SetPosition({-5, 0, 0});  // wholly outside the outer mask
  away.AddComponent<ClipMask>().SetSize({1, 1});
  // The probe itself sits at the world origin, in full view of the camera. Only the empty
  // intersection of the masks, x -5.5..-4.5 against 0..2, keeps it from being drawn.
  AddProbe("hidden", {0, 0, 0}, 0, &away.GetTransform());

  system.Render(world);
  EXPECT_EQ(Names(), (std::vector<std::string>{"cell"}));
  // World x 1.5..2 remains of the two masks: 320 + 1.5 * 160 = 560, and 0.5 * 160 = 80 px wide.
  EXPECT_EQ(Find("cell").clip, (PixelRect{560, 160, 80, 160}));
}

TEST_F(ClipMaskTest, ADisabledMaskCutsNothing) {
  AddProbe("cell", {0, 0, 0}, 0, &area.GetTransform());
  mask.SetEnabled(false);
  system.Render(world);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_FALSE(log[0].clip.has_value());
  // Stricter than finding no clip during the draw: the device must not have been asked to change
  // its clip at all.
  EXPECT_TRUE(device.clipChanges.empty());
}

}  // namespace
}  // namespace engine
