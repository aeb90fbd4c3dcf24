// Cost of one frame of moving sprites: the world's update (a trivial mover per sprite) plus the
// render system's pass, for 100, 1 000 and 10 000 sprites. "Engine" draws into a device that
// discards the triangles, which isolates gathering, sorting and geometry; "Offscreen" adds SDL's
// software rasterizer drawing every sprite into a 1280 x 720 frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/platform/sdl/sdl_render_device.h"
#include "engine/render/camera.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/bench/discarding_device.h"

namespace {
using namespace engine;

// A ball 40 source pixels across: 0.2 units, about 48 px at 720 lines under the game camera.
constexpr const char* kBall =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
    R"(<circle cx="20" cy="20" r="19" fill="#FF9F1C"/>)"
    R"(<circle cx="14" cy="13" r="5" fill="#FFD23F"/></svg>)";

// Drifts at a constant velocity and bounces inside the game camera's view.
class Mover : public Component {
 public:
  Vec2 velocity;
  void Update() override {
    Transform& t = GetTransform();
    Vec3 p = t.LocalPosition();
    p.x += velocity.x * Time::DeltaTime();
    p.y += velocity.y * Time::DeltaTime();
    if (p.x < -2.6f || p.x > 2.6f) velocity.x = -velocity.x;
    if (p.y < -1.4f || p.y > 1.4f) velocity.y = -velocity.y;
    t.SetLocalPosition(p);
  }
};

void RunFrames(benchmark::State& state, RenderDevice& device) {
  ImageDecoder::SetCurrent(std::make_shared<sdl::SdlImageDecoder>());
  Random::Seed(7);
  World world;
  GameObject& cam = world.CreateObject("camera");
  cam.GetTransform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>().SetBackgroundColor(*Color::Parse("#8FD3FF"));
  const auto ball = Sprite::Create(Texture::FromSvg(kBall, "ball"));
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject& o = world.CreateObject("ball");
    o.GetTransform().SetPosition(
        {Random::Range(-2.5f, 2.5f), Random::Range(-1.3f, 1.3f), Random::Range(-1.0f, 1.0f)});
    o.AddComponent<SpriteRenderer>().SetSprite(ball);
    o.AddComponent<Mover>().velocity = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
  }
  RenderSystem system(device);
  world.Step();  // Start, the first raster and the lists' growth happen outside the timing
  system.Render(world);
  for (auto _ : state) {
    world.Step();
    system.Render(world);
    device.Present();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_sprite"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["drawn"] = system.LastFrame().drawn;
}

void BM_FrameEngine(benchmark::State& state) {
  kg_bench::DiscardingDevice device;
  RunFrames(state, device);
}

void BM_FrameOffscreen(benchmark::State& state) {
  const auto device = sdl::SdlRenderDevice::CreateOffscreen(1280, 720);
  if (!device) {
    state.SkipWithError("no offscreen device");
    return;
  }
  RunFrames(state, *device);
}

BENCHMARK(BM_FrameEngine)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOffscreen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
