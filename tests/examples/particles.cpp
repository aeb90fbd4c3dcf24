// A celebration burst as the game's pool uses it: 24 sparkles thrown up and pulled down by
// gravity, fading and shrinking over their life; when the last one is gone the burst hides its
// own object, ready to be shown and played again. Prints the simulation frame by frame; the same
// --seed gives the same numbers.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  engine::Random::Seed(seed);

  engine::World world;
  engine::GameObject& burst = world.CreateObject("Burst");
  auto& sparkles = burst.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = sparkles.Settings();
  s.duration = 0.5f;
  s.looping = false;
  s.stopAction = engine::ParticleStopAction::Disable;
  s.startLifetime = {0.6f, 1.0f};
  s.startSpeed = {1.5f, 3.0f};
  s.startSize = {0.08f, 0.16f};
  s.startColor = engine::Color::FromHex("#FFD23F");
  s.startColorAlt = engine::Color::FromHex("#FF6FB5");
  s.direction = 90.0f;  // up
  s.spread = 120.0f;
  s.gravity = 6.0f;
  s.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.3f}};
  s.colorOverLife.keys = {{0.0f, engine::Color::White()},
                          {0.7f, engine::Color::White()},
                          {1.0f, engine::Color::Clear()}};
  sparkles.Emission().rateOverTime = 0.0f;
  sparkles.Emission().bursts = {{0.0f, 24}};

  burst.GetTransform().SetPosition({1.0f, -0.5f, 0.0f});
  const float dt = 1.0f / 30.0f;
  for (int frame = 1; frame <= 40; ++frame) {
    world.Step(dt);
    if (frame % 4 != 1 && burst.IsActiveSelf()) continue;
    float highest = -1e9f;
    for (const engine::Particle& p : sparkles.Particles())
      highest = std::max(highest, p.position.y);
    std::printf("frame %2d  t=%.2fs  particles %2d  highest y %+.2f  %s\n", frame,
                static_cast<double>(static_cast<float>(frame) * dt), sparkles.ParticleCount(),
                static_cast<double>(sparkles.ParticleCount() > 0 ? highest : 0.0f),
                burst.IsActiveSelf() ? "playing" : "done: object hidden");
    if (!burst.IsActiveSelf()) break;
  }

  // The pool shows the burst again somewhere else and plays it once more.
  burst.GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
  burst.SetActive(true);
  sparkles.Play();
  world.Step(dt);
  std::printf("shown again: %d particles around x %.2f\n", sparkles.ParticleCount(),
              static_cast<double>(sparkles.Particles().front().position.x));
  return 0;
}
