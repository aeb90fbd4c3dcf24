// Per-frame cost of animation: curve evaluation, and a scene of puppets (six parts, two states,
// cross-fading now and then) stepped by their animators.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace {

// Times one Evaluate per iteration on a curve with a key at each whole second and values 0, 1, 2,
// 0 and so on.
void BM_CurveEvaluate(benchmark::State& state) {
  engine::AnimationCurve curve;
  for (int i = 0; i < state.range(0); ++i)
    curve.AddKey(static_cast<float>(i), static_cast<float>(i % 3));
  curve.SetLinearTangents();
  float t = 0.0f;
  const float end = curve.EndTime();
  for (auto _ : state) {
    benchmark::DoNotOptimize(curve.Evaluate(t));
    t += 0.37f;
    // One subtraction is enough, as the step is shorter than even the two-key curve: there t goes
    // 0, 0.37, 0.74, then 1.11 wraps to 0.11.
    if (t > end) t -= end;
  }
}
BENCHMARK(BM_CurveEvaluate)->Arg(2)->Arg(16)->Arg(256);

// Both states animate the same six parts, so a cross-fade has two values to blend for each. Go
// leads to B from any state but B itself, and B returns to A by its exit time. The track paths
// must match the object names BM_PuppetsFrame creates below the animator's object.
std::string PuppetController() {
  std::string tracks;
  for (int part = 0; part < 6; ++part) {
    const std::string path = "\"body/part" + std::to_string(part) + "\"";
    tracks += std::string(part == 0 ? "" : ",") + "{\"path\": " + path +
              ", \"property\": \"Transform.localRotation\", \"curve\": {\"keys\": [[0, 0], [0.5, "
              "20], [1, 0]], \"tangents\": \"smooth\"}}";
  }
  return R"({"parameters": [{"name": "Go", "type": "trigger"}],
    "states": [
      {"name": "A", "clip": {"loop": true, "curves": [)" +
         tracks + R"(]}},
      {"name": "B", "clip": {"loop": true, "length": 2, "curves": [)" +
         tracks + R"(]},
       "transitions": [{"to": "A", "hasExitTime": true, "exitTime": 1, "duration": 0.3}]}],
    "anyState": [{"to": "B", "conditions": [{"param": "Go"}], "canTransitionToSelf": false}]})";
}

void BM_PuppetsFrame(benchmark::State& state) {
  engine::World world;
  const auto controller = engine::AnimatorController::FromText(PuppetController(), "puppet");
  std::vector<engine::Animator*> animators;
  // Each puppet is eight objects: root, body and six parts, so 60 puppets make 480. They share one
  // controller, and building them isn't timed.
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& root = world.CreateObject("kid");
    engine::GameObject& body = world.CreateObject("body", &root.GetTransform());
    for (int part = 0; part < 6; ++part) {
      world.CreateObject("part" + std::to_string(part), &body.GetTransform());
    }
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(controller);
    animators.push_back(&animator);
  }
  std::uint64_t frame = 0;
  for (auto _ : state) {
    // Every 90 steps of 1/60 s, so all puppets get the trigger together once per 1.5 s of scene
    // time.
    if (++frame % 90 == 0) {
      for (engine::Animator* a : animators) a->SetTrigger("Go");
    }
    world.Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_PuppetsFrame)->Arg(6)->Arg(60);

}  // namespace

BENCHMARK_MAIN();
