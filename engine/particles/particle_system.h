#pragma once
// A particle effect: sparkles, smoke, confetti, splashes. The system emits particles while it
// plays (a rate per second and bursts at set times within each cycle of `duration`, the whole
// repeated when looping), moves them each Update by frame time (speed, gravity, damping, spin)
// and removes them when their lifetime ends. A ParticleRenderer on the same object draws them; the
// system adds one in Awake when the object has none. New particles take their random values
// from engine::Random, so a run with a fixed seed repeats exactly.
//
// Lifecycle: with playOnAwake the system starts each time it is enabled on an active object;
// disabling it stops it and clears its particles. When a played system has stopped emitting and
// its last particle has died, its stop action runs: Disable deactivates its object (pools of
// celebration bursts rely on this), Destroy destroys it.

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/particles/particle_curve.h"

namespace engine {

struct ParticleBurst {
  float time = 0;         // seconds into the cycle
  int count = 0;          // particles per burst
  int cycles = 1;         // how often it repeats in a cycle
  float interval = 0.1f;  // seconds between repeats
};

// The emission switch and what it emits; the game turns `enabled` off and on while the system
// keeps playing (a trail while a star flies, smoke while the bus drives).
struct ParticleEmission {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
};

enum class ParticleStopAction { None, Disable, Destroy };
enum class ParticleSpace { World, Local };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleSettings {
  float duration = 5.0f;  // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  int maxParticles = 1000;
  // World: particles stay where they were born when the object moves (trails, smoke). Local:
  // they move with the object.
  ParticleSpace space = ParticleSpace::World;
  ParticleStopAction stopAction = ParticleStopAction::None;

  ParticleRange startLifetime{1.0f};
  ParticleRange startSpeed{1.0f};
  ParticleRange startSize{0.1f};      // across, in world units (local units in Local space)
  ParticleRange startRotation{0.0f};  // degrees
  ParticleRange rotationSpeed{0.0f};  // degrees per second
  Color startColor = Color::White();
  Color startColorAlt = Color::White();  // each particle picks between the two at random

  float direction = 90.0f;  // degrees, counter-clockwise from +x in the object's frame
  float spread = 360.0f;    // degrees: the cone of directions around `direction`
  float radius = 0.0f;      // particles are born within this distance of the object's origin
  float gravity = 0.0f;     // world units per second squared, downwards
  float damping = 0.0f;     // share of speed lost per second

  ParticleCurve sizeOverLife;
  ParticleGradient colorOverLife;
};

struct Particle {
  Vec2 position;  // world or local, as the system's space
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0.1f;
  float rotation = 0;
  float rotationSpeed = 0;
  Color color;

  // 0 at birth, 1 at death.
  [[nodiscard]] float Life() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Component {
 public:
  [[nodiscard]] ParticleSettings& Settings() { return m_settings; }
  [[nodiscard]] const ParticleSettings& Settings() const { return m_settings; }
  [[nodiscard]] ParticleEmission& Emission() { return m_emission; }
  [[nodiscard]] const ParticleEmission& Emission() const { return m_emission; }

  // Starts a cycle from its beginning; does nothing while already playing. Particles of an
  // earlier play that are still alive stay.
  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes every particle at once.
  void Clear();
  // Emits `count` particles now, playing or not (up to maxParticles).
  void Emit(int count);

  // Running its cycles (it may emit).
  [[nodiscard]] bool IsPlaying() const { return m_playing; }
  [[nodiscard]] bool IsEmitting() const { return m_playing && m_emission.enabled; }
  // Playing, or particles still alive.
  [[nodiscard]] bool IsAlive() const { return m_playing || !m_particles.empty(); }
  [[nodiscard]] int ParticleCount() const { return static_cast<int>(m_particles.size()); }
  [[nodiscard]] const std::vector<Particle>& Particles() const { return m_particles; }
  // Seconds into the current cycle.
  [[nodiscard]] float Time() const { return m_time; }

  // Advances the simulation by `deltaTime`; Update calls it with the frame time.
  void Simulate(float deltaTime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Fields: duration, looping, playOnAwake, maxParticles, space ("World" or "Local"),
  // stopAction ("None", "Disable", "Destroy"), startLifetime, startSpeed, startSize,
  // startRotation, rotationSpeed (each a number or [min, max]), startColor, startColorAlt,
  // direction, spread, radius, gravity, damping, sizeOverLife, colorOverLife, emission (true or
  // false), rateOverTime, bursts ([{time, count, cycles, interval}]).
  void Load(const FieldReader& fields) override;

 private:
  void Spawn(int count);
  void EmitOverInterval(float from, float to);
  void Finish();

  ParticleSettings m_settings;
  ParticleEmission m_emission;
  std::vector<Particle> m_particles;
  bool m_playing = false;
  bool m_played = false;  // played since enabled: the stop action is due when it ends
  float m_time = 0;
  float m_rateCarry = 0;  // fraction of a particle owed by the rate
};

}  // namespace engine
