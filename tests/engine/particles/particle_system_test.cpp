// Particle systems stepped frame by frame: bursts and rates, lifetimes, the emission switch, the
// stop action that hides a finished burst, repeatable seeded runs, motion, and drawing in one
// batch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/particles/particle_components.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_context.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

// An eighth of a second: exact in binary, so ages and cycle times add up without rounding.
constexpr float kStep = 0.125f;

class CountingDevice : public RenderDevice {
 public:
  int created = 0;
  int destroyed = 0;
  std::vector<TextureId> drawnTextures;
  std::vector<Vertex> vertices;
  int OutputWidth() const override { return 800; }
  int OutputHeight() const override { return 600; }
  TextureId CreateTexture(const Image& image) override {
    return image.IsValid() ? static_cast<TextureId>(++created) : kNoTexture;
  }
  void DestroyTexture(TextureId) override { ++destroyed; }
  void Clear(const Color&) override {}
  void DrawTriangles(TextureId texture, const Vertex* v, int count, const int*, int) override {
    drawnTextures.push_back(texture);
    vertices.assign(v, v + count);
  }
  void SetClip(const std::optional<PixelRect>&) override {}
  void Present() override {}
  Image ReadPixels() override { return {}; }
};

// The renderer never looks at the camera; the render module's Camera is not part of this test.
const Camera& UnusedCamera() {
  static const int standIn = 0;
  return *reinterpret_cast<const Camera*>(&standIn);
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A one-shot burst: `count` particles at the start of a cycle of `duration`, living `life`.
  ParticleSystem& Burst(int count, float duration = 0.5f, float life = 0.25f) {
    GameObject& o = world.CreateObject("burst");
    auto& ps = o.AddComponent<ParticleSystem>();
    ParticleSettings& s = ps.Settings();
    s.duration = duration;
    s.looping = false;
    s.startLifetime = life;
    ps.Emission().rateOverTime = 0;
    ps.Emission().bursts = {{0.0f, count}};
    return ps;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }
  void SetUp() override { Random::Seed(7); }

  CountingDevice device;
  World world;
};

TEST_F(ParticleSystemTest, ABurstEmitsItsCountAndLifetimeEndsThem) {
  ParticleSystem& ps = Burst(12, 0.5f, 0.25f);
  Steps(1);
  EXPECT_EQ(ps.ParticleCount(), 12);
  Steps(1);
  EXPECT_EQ(ps.ParticleCount(), 12);  // 0.125 s old
  Steps(1);
  EXPECT_EQ(ps.ParticleCount(), 0);  // 0.25 s: their life is over
  EXPECT_TRUE(ps.IsAlive());         // the cycle still runs
  Steps(2);
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_TRUE(ps.Object().IsActiveSelf());  // no stop action
}

TEST_F(ParticleSystemTest, BurstsRepeatWithinACycleAndEveryLoop) {
  ParticleSystem& ps = Burst(0, 1.0f, 10.0f);
  ps.Settings().looping = true;
  ps.Emission().bursts = {{0.0f, 3, 2, 0.25f}};  // at 0 and 0.25 s of each second
  Steps(1);
  EXPECT_EQ(ps.ParticleCount(), 3);
  Steps(2);
  EXPECT_EQ(ps.ParticleCount(), 6);
  Steps(6);  // into the second cycle
  EXPECT_EQ(ps.ParticleCount(), 9);
  EXPECT_TRUE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsEvenlyAndTheSwitchStopsNewParticles) {
  ParticleSystem& ps = Burst(0, 100.0f, 100.0f);
  ps.Emission().rateOverTime = 4.0f;  // one every other step
  Steps(8);
  EXPECT_EQ(ps.ParticleCount(), 4);
  ps.Emission().enabled = false;
  EXPECT_FALSE(ps.IsEmitting());
  Steps(8);
  EXPECT_EQ(ps.ParticleCount(), 4);
  EXPECT_TRUE(ps.IsPlaying());
  ps.Emission().enabled = true;
  Steps(8);
  EXPECT_EQ(ps.ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, TheDisableStopActionHidesAFinishedBurstAndItCanPlayAgain) {
  ParticleSystem& ps = Burst(5, 0.25f, 0.5f);
  ps.Settings().stopAction = ParticleStopAction::Disable;
  Steps(1);
  EXPECT_EQ(ps.ParticleCount(), 5);
  Steps(3);
  EXPECT_TRUE(ps.Object().IsActiveSelf());  // emission over, particles still alive
  Steps(1);
  EXPECT_FALSE(ps.Object().IsActiveSelf());
  // A pool shows the object again and plays it: a fresh burst, hidden again when it is done.
  ps.Object().SetActive(true);
  ps.Play();
  Steps(1);
  EXPECT_EQ(ps.ParticleCount(), 5);
  Steps(4);
  EXPECT_FALSE(ps.Object().IsActiveSelf());
}

TEST_F(ParticleSystemTest, TheDestroyStopActionDestroysTheObject) {
  ParticleSystem& ps = Burst(2, 0.125f, 0.125f);
  ps.Settings().stopAction = ParticleStopAction::Destroy;
  Steps(3);
  EXPECT_EQ(world.Find("burst"), nullptr);
}

TEST_F(ParticleSystemTest, StopAndClearEndsAtOnce) {
  ParticleSystem& ps = Burst(5, 10.0f, 10.0f);
  ps.Settings().stopAction = ParticleStopAction::Disable;
  Steps(1);
  ps.Stop();
  Steps(1);
  EXPECT_EQ(ps.ParticleCount(), 5);  // stopping keeps what is flying
  EXPECT_TRUE(ps.Object().IsActiveSelf());
  ps.Stop(ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.ParticleCount(), 0);
  Steps(1);
  EXPECT_FALSE(ps.Object().IsActiveSelf());
}

TEST_F(ParticleSystemTest, PlayingAgainWhilePlayingChangesNothing) {
  ParticleSystem& ps = Burst(4, 1.0f, 10.0f);
  Steps(2);
  ps.Play();
  Steps(2);
  EXPECT_EQ(ps.ParticleCount(), 4);
  EXPECT_FLOAT_EQ(ps.Time(), 0.5f);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  ParticleSystem& ps = Burst(50, 1.0f, 10.0f);
  ps.Settings().maxParticles = 20;
  Steps(1);
  EXPECT_EQ(ps.ParticleCount(), 20);
  ps.Emit(5);
  EXPECT_EQ(ps.ParticleCount(), 20);
}

std::vector<float> Simulate(std::uint64_t seed) {
  Random::Seed(seed);
  World world;
  auto& ps = world.CreateObject("sparkles").AddComponent<ParticleSystem>();
  ParticleSettings& s = ps.Settings();
  s.startSpeed = {0.5f, 2.0f};
  s.startLifetime = {1.0f, 2.0f};
  s.startSize = {0.05f, 0.2f};
  s.radius = 0.3f;
  s.startColor = Color{1, 0, 0, 1};
  s.startColorAlt = Color{0, 0, 1, 1};
  ps.Emission().bursts = {{0.0f, 20}};
  for (int i = 0; i < 6; ++i) world.Step(kStep);
  std::vector<float> out;
  for (const Particle& p : ps.Particles()) {
    out.insert(out.end(), {p.position.x, p.position.y, p.size, p.lifetime, p.color.r});
  }
  return out;
}

TEST(ParticleRandomness, ASeededRunRepeats) {
  const std::vector<float> a = Simulate(1234);
  // The burst's 20 and 7 from the default rate of 10 per second over 0.75 s.
  EXPECT_EQ(a.size(), 27u * 5u);
  EXPECT_EQ(Simulate(1234), a);
  EXPECT_NE(Simulate(4321), a);
}

TEST_F(ParticleSystemTest, ParticlesMoveWithSpeedGravityAndDamping) {
  ParticleSystem& ps = Burst(1, 10.0f, 10.0f);
  ParticleSettings& s = ps.Settings();
  s.direction = 0;
  s.spread = 0;
  s.startSpeed = 2.0f;
  s.gravity = 8.0f;
  Steps(1);  // born at the origin
  Steps(4);  // half a second
  const Particle& p = ps.Particles().front();
  EXPECT_FLOAT_EQ(p.velocity.x, 2.0f);
  EXPECT_FLOAT_EQ(p.velocity.y, -4.0f);
  EXPECT_FLOAT_EQ(p.position.x, 1.0f);
  EXPECT_LT(p.position.y, -0.9f);
  s.damping = 2.0f;  // a quarter of the speed goes each step
  Steps(1);
  EXPECT_FLOAT_EQ(ps.Particles().front().velocity.x, 1.5f);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitter) {
  ParticleSystem& ps = Burst(1, 10.0f, 10.0f);
  ps.Settings().startSpeed = 0.0f;
  ps.GetTransform().SetPosition({3, 1, 0});
  Steps(1);
  ps.GetTransform().SetPosition({-3, 0, 0});
  Steps(1);
  EXPECT_EQ(ps.Particles().front().position, (Vec2{3, 1}));
}

TEST_F(ParticleSystemTest, DrawsEveryParticleInOneBatchWithItsLifeCurves) {
  ParticleSystem& ps = Burst(3, 10.0f, 1.0f);
  ParticleSettings& s = ps.Settings();
  s.startSpeed = 0.0f;
  s.startSize = 1.0f;
  s.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
  s.colorOverLife.keys = {{0.0f, Color{1, 1, 1, 1}}, {1.0f, Color{1, 1, 1, 0}}};
  auto* renderer = ps.Object().GetComponent<ParticleRenderer>();
  ASSERT_NE(renderer, nullptr);  // added by the system
  Steps(1);
  Steps(4);  // half their life: half the size, half the alpha
  Affine worldToPixels;
  worldToPixels.a = 100;
  worldToPixels.d = -100;
  worldToPixels.tx = 400;
  worldToPixels.ty = 300;
  DrawContext context(device, UnusedCamera(), worldToPixels, 100);
  renderer->Draw(context);
  renderer->Draw(context);
  ASSERT_EQ(device.drawnTextures.size(), 2u);
  EXPECT_EQ(device.created, 1);  // one soft dot, kept
  ASSERT_EQ(device.vertices.size(), 12u);
  EXPECT_NEAR(device.vertices[1].x - device.vertices[0].x, 50.0f, 0.01f);
  EXPECT_NEAR(device.vertices[0].color.a, 0.5f, 1e-5f);
  world.Destroy(ps.Object());
  world.EndFrame();
  EXPECT_EQ(device.destroyed, 1);
}

TEST_F(ParticleSystemTest, LoadsFromSceneData) {
  RegisterParticleComponents();
  ASSERT_TRUE(ComponentRegistry::Instance().Has("ParticleSystem"));
  ASSERT_TRUE(ComponentRegistry::Instance().Has("ParticleRenderer"));
  const auto fields = nlohmann::json::parse(R"({
    "duration": 1.5, "looping": false, "playOnAwake": false, "maxParticles": 64,
    "space": "Local", "stopAction": "Disable", "startLifetime": [0.5, 1.0], "startSpeed": 3,
    "startSize": [0.1, 0.2], "startColor": "#FFD23F", "direction": 45, "spread": 30,
    "gravity": 9.8, "emission": false, "rateOverTime": 0,
    "bursts": [{"time": 0, "count": 15}, {"time": 0.5, "count": 5, "cycles": 3, "interval": 0.1}],
    "sizeOverLife": [[0, 1], [1, 0]],
    "colorOverLife": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#FFFFFF00"}] })");
  auto& ps = world.CreateObject("loaded").AddComponent<ParticleSystem>();
  ps.Load(FieldReader(fields, nullptr, "test"));
  const ParticleSettings& s = ps.Settings();
  EXPECT_FLOAT_EQ(s.duration, 1.5f);
  EXPECT_FALSE(s.looping);
  EXPECT_EQ(s.space, ParticleSpace::Local);
  EXPECT_EQ(s.stopAction, ParticleStopAction::Disable);
  EXPECT_FLOAT_EQ(s.startLifetime.min, 0.5f);
  EXPECT_FLOAT_EQ(s.startLifetime.max, 1.0f);
  EXPECT_FLOAT_EQ(s.startSpeed.min, 3.0f);
  EXPECT_EQ(s.startColor, s.startColorAlt);
  EXPECT_FALSE(ps.Emission().enabled);
  ASSERT_EQ(ps.Emission().bursts.size(), 2u);
  EXPECT_EQ(ps.Emission().bursts[1].cycles, 3);
  EXPECT_FLOAT_EQ(s.sizeOverLife.Evaluate(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(s.colorOverLife.Evaluate(0.5f).a, 0.5f);
  EXPECT_FLOAT_EQ(s.sizeOverLife.Evaluate(2.0f), 0.0f);  // held past the last key
}

}  // namespace
}  // namespace engine
