// Frame cost of the game while it plays itself a full day (autoplay from the start screen through
// the nine levels and the ride home, with the `back` presses and wrong drops a child makes),
// beside 3000 frames of the engine's demo scene switched to a fresh copy of itself half way: the
// world's update plus the render system's pass into a device that discards the triangles, with
// pictures rasterized on worker threads as in a window, in frames of 20 ms; the first scene is
// loaded as the program loads a scene, at the end of the frame that asks for it. It reports the
// frame's time at the median, the 99th percentile and the worst frame (and the main thread's CPU
// time at the 99th percentile and the worst), every frame counted, scene loads and changes of level
// included, and for the game the frames the day took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_components.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/particles/particle_components.h"
#include "engine/particles/particle_renderer.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/pointer_press_system.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "engine/text/text_components.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_game_mananger.h"
#include "game/top/game_components.h"
#include "tests/bench/discarding_device.h"
#include "tests/examples/demo/demo_components.h"
#include "tests/game/seam_double.h"
#include "tests/support/temp_dir.h"

namespace {
using namespace engine;

// One device for the whole process: the sprites' textures are shared process-wide and remember it.
kg_bench::DiscardingDevice& Device() {
  static kg_bench::DiscardingDevice device;
  return device;
}

void Register() {
  static const bool once = [] {
    RegisterRenderComponents();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterAnimComponents();
    RegisterParticleComponents();
    RegisterTextComponents();
    game::RegisterGameComponents();
    app::RegisterDemoComponents();
    // As the runtime does: particles draw the resource folder's sprites.
    ParticleRenderer::UseResourceSprites();
    return true;
  }();
  (void)once;
}

// The main thread's own CPU time: the frame's work without the waits a loaded machine adds.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// `done(frame)` ends the run; `atHalf(world)` is called on frame 1500.
template <class Build, class Done, class Switch>
void RunScene(benchmark::State& state, Build build, Done done, Switch atHalf) {
  Register();
  ImageDecoder::SetCurrent(std::make_shared<sdl::SdlImageDecoder>());
  Resources::SetRoot(KG_RESOURCE_DIR);
  kg_test::TempDir data;
  Preferences::SetDataDirectory(data.Path());
  Random::Seed(1);
  Camera::SetOutputSize(1280, 720);
  kg_test::SeamDouble seam;
  game::C_Autoplay::SetForced(true);
  Texture::UseWorkerThreads(3);
  std::vector<double> ms;
  std::vector<double> cpu;
  for (auto _ : state) {
    Input input;
    input.SetScreenSize(1280, 720);
    World world;
    // As in the program, a press also reaches the object under it (the bedroom's lamp).
    PointerPressSystem presses(input);
    presses.SetScreenToWorld([](Vec2 _screen) {
      const Camera* camera = Camera::Main();
      return camera != nullptr ? camera->ScreenToWorld(Vec3(_screen)) : Vec3(_screen);
    });
    presses.Install(world);
    RenderSystem render(Device());
    ms.clear();
    cpu.clear();
    for (int frame = 0; !done(frame); ++frame) {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuMs();
      // As in the program, where the preloader asks for the next scene: the load runs at the end
      // of the frame that asks for it, and the scene's Start run in the next.
      if (frame == 0) world.RequestSceneLoad(build);
      if (frame == 1500) atHalf(world);
      input.BeginFrame();
      world.Step(0.02f);
      render.Render(world);
      input.EndFrame();
      cpu.push_back(ThreadCpuMs() - cpuStart);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  game::C_Autoplay::SetForced(false);
  Texture::UseWorkerThreads(0);
  state.counters["worst_frame"] =
      static_cast<double>(std::max_element(ms.begin(), ms.end()) - ms.begin());
  std::sort(ms.begin(), ms.end());
  std::sort(cpu.begin(), cpu.end());
  state.counters["cpu_p99_ms"] = cpu[cpu.size() * 99 / 100];
  state.counters["cpu_max_ms"] = cpu.back();
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
}

void BuildDemo() {
  std::ifstream file(KG_DEMO_SCENE);
  std::stringstream text;
  text << file.rdbuf();
  (void)SceneLoader::BuildScene(nlohmann::json::parse(text.str()), "demo");
}

void BM_GameAutoplay(benchmark::State& state) {
  // The runtime reads the game scene ahead while the preloader shows (a second or more); the
  // bench gives the read that long before the load it times.
  Register();
  Resources::SetRoot(KG_RESOURCE_DIR);
  // The read ahead loads the scene's pictures, which needs the decoder the platform sets first.
  ImageDecoder::SetCurrent(std::make_shared<sdl::SdlImageDecoder>());
  SceneLoader::Prefetch(1);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // A day ends when the game comes back to the start screen from the ride home; a day that does
  // not end within two hours of game time is a dead end, and the run stops there.
  constexpr int kMaxFrames = 360000;
  int frames = 0;
  bool over = false;
  RunScene(
      state, [] { (void)SceneLoader::LoadScene(1); },
      [&frames, &over](int _frame) {
        frames = _frame;
        const game::C_GameMananger* manager = game::C_GameMananger::mc_this;
        over = manager != nullptr && manager->Days() >= 1;
        return over || _frame >= kMaxFrames;
      },
      [](World&) {});
  state.counters["day_frames"] = frames;
  state.counters["day_over"] = over ? 1 : 0;
}

void BM_DemoScene(benchmark::State& state) {
  // The switch is requested as a behaviour would, and happens at the end of that frame's update.
  RunScene(
      state, BuildDemo, [](int _frame) { return _frame >= 3000; },
      [](World& world) {
        world.RequestSceneLoad([&world] {
          (void)world.NewScene("demo", 1);
          BuildDemo();
        });
      });
}

BENCHMARK(BM_GameAutoplay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
