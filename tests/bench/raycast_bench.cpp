// A press's ray cast and 2D point query over a level's worth of colliders and more.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"

namespace {

// Times one 3D ray cast and one 2D point query against the same grid of boxes, with 100 and 1000
// objects. Fill gives each object both collider kinds, so the two benchmarks share one layout, and
// it runs before the timed loop.
void Fill(engine::World& world, int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject& o = world.CreateObject("box");
    // Rows of 40, 0.5 apart, starting at (-10, -5): 100 boxes reach only y = -4, while 1000 reach
    // y = 7 and surround the queried point.
    o.GetTransform().SetLocalPosition(
        {static_cast<float>(i % 40) * 0.5f - 10, static_cast<float>(i / 40) * 0.5f - 5, 0});
    o.GetTransform().SetLocalRotation(static_cast<float>(i % 7) * 10.0f);
    o.AddComponent<engine::BoxCollider>();
    o.AddComponent<engine::BoxCollider2D>();
  }
}

void BM_Raycast(benchmark::State& state) {
  engine::World world;
  Fill(world, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Physics::Raycast({0.3f, 0.2f, -10}, {0, 0, 1}, 20));
  }
}
BENCHMARK(BM_Raycast)->Arg(100)->Arg(1000);

void BM_OverlapPoint(benchmark::State& state) {
  engine::World world;
  Fill(world, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint({0.3f, 0.2f}));
  }
}
BENCHMARK(BM_OverlapPoint)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
