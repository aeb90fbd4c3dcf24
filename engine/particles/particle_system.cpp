/*
 * Emits particles on a timeline, moves them and removes them when their lifetime is over. Update
 * passes the frame time to Simulate, which ages the existing particles, then walks the timeline
 * through EmitOverInterval, which hands its counts to Spawn. m_playing says that the timeline
 * runs; m_played stays set after it ends, until the last particle is gone and Finish applies the
 * stop action. Load only changes the settings and emission that these steps read.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/particles/particle_renderer.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

// A cycle shorter than this would make a looping system spin in one frame.
constexpr float kMinDuration = 0.01f;
// Bounds the work of one long step: at a duration of 0.01, 64 cycles cover 0.64 seconds and the
// rest of the step is dropped.
constexpr int kMaxCyclesPerStep = 64;

}  // namespace

// Does nothing while playing; otherwise the timeline restarts at 0, and particles still alive
// stay.
void ParticleSystem::Play() {
  if (m_playing) return;
  m_playing = true;
  m_played = true;
  m_time = 0;
  m_rateCarry = 0;
}

// m_played is left set, so the stop action still follows in the next Simulate that finds no
// particles.
void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  m_playing = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
  m_particles.clear();
}

// Works while stopped too. It does not set m_played, so particles emitted without a Play lead to
// no stop action.
void ParticleSystem::Emit(int count) {
  Spawn(count);
}

void ParticleSystem::Spawn(int count) {
  const int room = std::max(0, m_settings.maxParticles - static_cast<int>(m_particles.size()));
  // Whatever exceeds the limit is dropped, not postponed: with 95 of 100 alive, a count of 10
  // spawns 5.
  count = std::min(count, room);
  if (count <= 0) return;
  const Transform& transform = GetTransform();
  const bool world = m_settings.space == ParticleSpace::World;
  // World particles start at the object's position and turn with its rotation at birth. Local ones
  // start around zero, and the renderer applies the transform when drawing.
  const Vec2 origin = world ? transform.Position().XY() : Vec2{};
  const float baseAngle = m_settings.direction + (world ? transform.Rotation() : 0.0f);
  const float halfSpread = std::clamp(m_settings.spread, 0.0f, 360.0f) * 0.5f;
  const bool twoColours = m_settings.startColor != m_settings.startColorAlt;
  for (int i = 0; i < count; ++i) {
    // The draws come in a fixed order, so that a seeded run repeats.
    Particle p;
    const float angle = (baseAngle + Random::Range(-halfSpread, halfSpread)) * kDegToRad;
    const float speed = m_settings.startSpeed.Pick();
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.position = origin;
    if (m_settings.radius > 0.0f) {
      // The square root spreads the points evenly over the disc: a quarter of the draws fall
      // within half the radius, matching its quarter of the area.
      const float r = m_settings.radius * std::sqrt(Random::Value());
      const float a = Random::Range(0.0f, 360.0f) * kDegToRad;
      p.position += Vec2{std::cos(a), std::sin(a)} * r;
    }
    p.lifetime = m_settings.startLifetime.Pick();
    p.size = m_settings.startSize.Pick();
    p.rotation = m_settings.startRotation.Pick();
    p.rotationSpeed = m_settings.rotationSpeed.Pick();
    p.color = twoColours
                  ? Color::Lerp(m_settings.startColor, m_settings.startColorAlt, Random::Value())
                  : m_settings.startColor;
    // Dropped only after its random draws, so the sequence for the following particles does not
    // shift.
    if (p.lifetime > 0.0f) m_particles.push_back(p);
  }
}

// Covers from up to but not including to, so a burst on the border of two steps fires once, in the
// later one.
void ParticleSystem::EmitOverInterval(float from, float to) {
  if (!m_emission.enabled) {
    m_rateCarry = 0;
    return;
  }
  for (const ParticleBurst& burst : m_emission.bursts) {
    for (int c = 0; c < std::max(1, burst.cycles); ++c) {
      // A burst at 0.5 with 3 cycles and an interval of 0.1 fires at 0.5, 0.6 and 0.7.
      const float t = burst.time + static_cast<float>(c) * burst.interval;
      if (t >= from && t < to) Spawn(burst.count);
    }
  }
  if (m_emission.rateOverTime > 0.0f) {
    // The fraction is carried to the next step, so low rates emit at any frame rate: 10 per second
    // over 0.25 gives 2.5, which spawns 2 and keeps 0.5; the next 0.25 spawns 3.
    m_rateCarry += m_emission.rateOverTime * (to - from);
    const float whole = std::floor(m_rateCarry);
    m_rateCarry -= whole;
    Spawn(static_cast<int>(whole));
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  const float dt = std::max(0.0f, deltaTime);
  // Age and move what is there; the dead go, keeping birth order for drawing.
  const float keep =
      m_settings.damping > 0.0f ? std::max(0.0f, 1.0f - m_settings.damping * dt) : 1.0f;
  for (Particle& p : m_particles) {
    p.age += dt;
    p.velocity.y -= m_settings.gravity * dt;
    // The factor stops at 0, so strong damping halts a particle instead of reversing it: damping 2
    // keeps 0.8 over a step of 0.1 and nothing over 0.5 or more.
    p.velocity = p.velocity * keep;
    p.position += p.velocity * dt;
    p.rotation += p.rotationSpeed * dt;
  }
  // Removed before emission, so the dead free their places under maxParticles for this step.
  // Particles spawned below first move in the next step.
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (m_playing) {
    const float duration = std::max(m_settings.duration, kMinDuration);
    float remaining = dt;
    for (int cycle = 0; cycle < kMaxCyclesPerStep && m_playing; ++cycle) {
      // Splits the step at the end of each cycle: with duration 1, m_time 0.9 and a step of 0.3,
      // it emits for 0.9 to 1, then for 0 to 0.2 when looping.
      const float to = m_time + remaining;
      if (to < duration) {
        EmitOverInterval(m_time, to);
        m_time = to;
        break;
      }
      EmitOverInterval(m_time, duration);
      remaining = to - duration;
      if (m_settings.looping) {
        m_time = 0;
      } else {
        m_time = duration;
        m_playing = false;
      }
    }
  }
  // Comes last because the stop action may disable or destroy the object.
  if (m_played && !m_playing && m_particles.empty()) Finish();
}

void ParticleSystem::Finish() {
  // Cleared first, so the action runs once for each time the system was played.
  m_played = false;
  switch (m_settings.stopAction) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      Object().SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      Object().GetWorld().Destroy(Object());
      break;
  }
}

void ParticleSystem::Awake() {
  // An object without a renderer gets a default one; an existing one keeps its settings.
  if (Object().GetComponent<ParticleRenderer>() == nullptr)
    Object().AddComponent<ParticleRenderer>();
}

void ParticleSystem::OnEnable() {
  if (!m_settings.playOnAwake) return;
  m_particles.clear();
  // Play returns early while m_playing is set, so it is cleared to force a restart from time 0.
  m_playing = false;
  Play();
}

void ParticleSystem::OnDisable() {
  m_playing = false;
  // Being disabled is not a finish: without this, a later Simulate would find no particles and run
  // the stop action.
  m_played = false;
  m_particles.clear();
}

void ParticleSystem::Update() {
  Simulate(Time::DeltaTime());
}

void ParticleSystem::Load(const FieldReader& f) {
  ParticleSettings& s = m_settings;
  s.duration = f.Float("duration", s.duration);
  s.looping = f.Bool("looping", s.looping);
  s.playOnAwake = f.Bool("playOnAwake", s.playOnAwake);
  s.maxParticles = f.Int("maxParticles", s.maxParticles);
  // The current value is the default, so an absent field changes nothing; an unknown one is logged
  // and also leaves the setting alone.
  const std::string space = f.String("space", s.space == ParticleSpace::World ? "World" : "Local");
  if (space == "World" || space == "Local") {
    s.space = space == "World" ? ParticleSpace::World : ParticleSpace::Local;
  } else {
    Log::Error("particles", "%s: unknown space '%s'", f.Context().c_str(), space.c_str());
  }
  const std::string action = f.String("stopAction", "");
  if (action == "None") {
    s.stopAction = ParticleStopAction::None;
  } else if (action == "Disable") {
    s.stopAction = ParticleStopAction::Disable;
  } else if (action == "Destroy") {
    s.stopAction = ParticleStopAction::Destroy;
  } else if (!action.empty()) {
    Log::Error("particles", "%s: unknown stopAction '%s'", f.Context().c_str(), action.c_str());
  }
  s.startLifetime.Load(f, "startLifetime");
  s.startSpeed.Load(f, "startSpeed");
  s.startSize.Load(f, "startSize");
  s.startRotation.Load(f, "startRotation");
  s.rotationSpeed.Load(f, "rotationSpeed");
  // Must be read before startColorAlt, which falls back to it. Equal colours also make Spawn skip
  // its colour draw.
  s.startColor = f.Colour("startColor", s.startColor);
  // One colour given: every particle takes it.
  s.startColorAlt =
      f.Has("startColorAlt") ? f.Colour("startColorAlt", s.startColorAlt) : s.startColor;
  s.direction = f.Float("direction", s.direction);
  s.spread = f.Float("spread", s.spread);
  s.radius = f.Float("radius", s.radius);
  s.gravity = f.Float("gravity", s.gravity);
  s.damping = f.Float("damping", s.damping);
  s.sizeOverLife.Load(f, "sizeOverLife");
  s.colorOverLife.Load(f, "colorOverLife");

  m_emission.enabled = f.Bool("emission", m_emission.enabled);
  m_emission.rateOverTime = f.Float("rateOverTime", m_emission.rateOverTime);
  // A list that is given replaces the old bursts instead of adding to them.
  if (f.Has("bursts")) {
    m_emission.bursts.clear();
    for (const FieldReader& b : f.Records("bursts")) {
      m_emission.bursts.push_back({b.Float("time", 0.0f), b.Int("count", 0), b.Int("cycles", 1),
                                   b.Float("interval", 0.1f)});
    }
  }
}

}  // namespace engine
