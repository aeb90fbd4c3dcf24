/*
 * Moves the clouds first and the sun after them, once a frame, entirely from inside Update. The
 * sun alternates between two kinds of frame: a long run that plays the current cycle, and a single
 * frame that draws new targets for scale, turn and rays and moves nothing. The curve, the turn
 * speed and the ray offsets carry over from that drawing frame to the run that follows.
 */
#include "game/core/c_sky.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/curve_keys.h"

namespace game {

void C_Sky::Load(const engine::FieldReader& fields) {
  fields.Objects("mt_cloud", mt_cloud);
  m_minMaxPosX = fields.Vector2("m_minMaxPosX", m_minMaxPosX);
  m_minMaxPosY = fields.Vector2("m_minMaxPosY", m_minMaxPosY);
  m_speedRandom = fields.Floats("m_speedRandom");
  fields.Object("mt_sun", mt_sun);
  fields.Objects("mt_sun_0", mt_sun_0);
  ac_scaleSun = engine::ReadCurve(fields, "ac_scaleSun", ac_scaleSun);
}

void C_Sky::Update() {
  const float dt = engine::Time::DeltaTime();
  // Clouds without a speed of their own take one on their first re-entry.
  m_speedRandom.resize(mt_cloud.size(), 0.1f);
  for (std::size_t i = 0; i < mt_cloud.size(); ++i) {
    if (mt_cloud[i] == nullptr) continue;
    engine::Transform& t = mt_cloud[i]->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    p.x += m_speedRandom[i] * dt;
    // With the default range a cloud passing 3.8 restarts at -3.8; the 7.6 units between take 76
    // seconds at speed 0.1.
    if (p.x > m_minMaxPosX.y) {
      p.x = m_minMaxPosX.x;
      p.y = engine::Random::Range(m_minMaxPosY.x, m_minMaxPosY.y);
      m_speedRandom[i] = engine::Random::Range(0.05f, 0.15f);
    }
    t.SetLocalPosition(p);
  }
  if (mt_sun == nullptr) return;
  engine::Transform& sun = mt_sun->GetTransform();
  // m_muve holds eight offsets, so a ninth ray would read past its end; further rays stay still.
  const std::size_t parts = std::min<std::size_t>(mt_sun_0.size(), 8);
  // m_step starts at 1, so the first frame with a sun draws targets before anything is played.
  if (m_step < 1) {
    m_step += 0.2f * dt;
    const float s = ac_scaleSun.Evaluate(m_step);
    sun.SetLocalScale({s, s, 1});
    sun.SetLocalRotation(sun.LocalRotation() + m_rotate * dt);
    // Each frame closes the share dt of the remaining gap, 2% at 0.02 s; the clamp keeps a frame
    // longer than a second from overshooting the target.
    const float k = std::clamp(dt, 0.0f, 1.0f);
    for (std::size_t i = 0; i < parts; ++i) {
      if (mt_sun_0[i] == nullptr) continue;
      engine::Transform& part = mt_sun_0[i]->GetTransform();
      engine::Vec3 p = part.LocalPosition();
      p.y += (m_muve[i] - p.y) * k;
      p.z += (-0.001f - p.z) * k;
      part.SetLocalPosition(p);
    }
  } else {
    // The new curve starts at the scale the sun has now, so one cycle runs into the next without a
    // jump.
    SetTwoKeys(ac_scaleSun, sun.LocalScale().x, engine::Random::Range(0.9f, 1.1f));
    m_rotate = static_cast<float>(engine::Random::Range(-5, 5));
    for (float& m : m_muve) m = engine::Random::Range(-0.01f, 0.01f);
    m_step = 0;
  }
}

}  // namespace game
