// The frame path allocates nothing in steady state: once the render system's lists have grown to
// the scene, a frame of sprites (clipped ones included) makes no heap allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "fake_render_device.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counts every allocation of this test program; the count is compared around one call only.
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Every other form of new that pairs with these deletes must come from malloc too (the standard
// library's stable_sort takes its buffer with the nothrow form).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace engine {
namespace {

class DiscardingDevice final : public RenderDevice {
 public:
  int OutputWidth() const override { return 1280; }
  int OutputHeight() const override { return 720; }
  TextureId CreateTexture(const Image&) override { return 1; }
  void DestroyTexture(TextureId) override {}
  void Clear(const Color&) override {}
  void DrawTriangles(TextureId, const Vertex*, int, const int*, int) override {}
  void SetClip(const std::optional<PixelRect>&) override {}
  void Present() override {}
  Image ReadPixels() override { return {}; }
};

TEST(RenderAllocation, SteadyFramesAllocateNothing) {
  testing::UseRenderTestData();
  World world;
  DiscardingDevice device;
  RenderSystem system(device);
  GameObject& cam = world.CreateObject("cam");
  cam.GetTransform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  GameObject& overlay = world.CreateObject("overlay");
  overlay.AddComponent<Camera>().SetCullingMask(1u << 5);
  GameObject& list = world.CreateObject("list");
  list.AddComponent<ClipMask>().SetSize({2, 1});
  const auto sprite = Sprites::Load("halves");
  for (int i = 0; i < 200; ++i) {
    GameObject& o = world.CreateObject("item", i % 2 == 0 ? &list.GetTransform() : nullptr);
    o.GetTransform().SetPosition({static_cast<float>(i % 20) * 0.2f - 2.0f, 0, 0});
    o.SetLayer(i % 7 == 0 ? 5 : 0);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetSortingOrder(i % 3);
    if (i % 5 == 0) r.SetDrawMode(SpriteDrawMode::Sliced);
  }
  const long start = g_allocations.load();
  system.Render(world);
  EXPECT_GT(g_allocations.load() - start, 0)
      << "the first frame grows the lists (and the count works)";
  system.Render(world);

  // Moving things and changing their order are steady-state changes too.
  list.GetTransform().SetPosition({0.3f, 0.1f, 0});
  const long before = g_allocations.load();
  system.Render(world);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(system.LastFrame().cameras, 2);
  EXPECT_GT(system.LastFrame().drawn, 100);
}

}  // namespace
}  // namespace engine
