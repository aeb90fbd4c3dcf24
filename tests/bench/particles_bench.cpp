// One frame of a busy particle system: a thousand particles moved, aged and replaced.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"

namespace {

// Times a single 1/60 s simulation step on a smoke system that has already filled up. The seed is
// fixed before anything is emitted, so runs are comparable.
void BM_SimulateThousand(benchmark::State& state) {
  engine::Random::Seed(1);
  engine::World world;
  auto& ps = world.CreateObject("smoke").AddComponent<engine::ParticleSystem>();
  ps.Settings().maxParticles = 1000;
  ps.Settings().startLifetime = {1.0f, 2.0f};
  ps.Settings().gravity = -0.5f;
  ps.Settings().sizeOverLife.keys = {{0.0f, 0.5f}, {1.0f, 2.0f}};
  ps.Emission().rateOverTime = 700.0f;
  // Warms up for 120 / 60 = 2 s, the longest lifetime, so particles are already expiring; 700 per
  // second living about 1.5 s would exceed the cap of 1000.
  for (int i = 0; i < 120; ++i) ps.Simulate(1.0f / 60.0f);
  for (auto _ : state) {
    ps.Simulate(1.0f / 60.0f);
    benchmark::DoNotOptimize(ps.ParticleCount());
  }
}
BENCHMARK(BM_SimulateThousand);

}  // namespace

BENCHMARK_MAIN();
