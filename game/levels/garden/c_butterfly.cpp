/*
 * Plays one flight after another on mt_trans, or on the component's own transform if none is set.
 * f_ChangeMuve writes a flight into three curves over m_time 0..1 and Update evaluates them;
 * m_time at 1 or above means that the flight is over. As it starts at 1, the first Update plans a
 * flight even without f_Init.
 */
#include "game/levels/garden/c_butterfly.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"

namespace game {

void C_Butterfly::Load(const engine::FieldReader& fields) {
  fields.Object("mt_trans", mt_trans);
  ac_muveX = engine::ReadCurve(fields, "ac_muveX", ac_muveX);
  ac_muveY = engine::ReadCurve(fields, "ac_muveY", ac_muveY);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
}

engine::Transform& C_Butterfly::f_Trans() const {
  return mt_trans != nullptr ? mt_trans->GetTransform() : GetTransform();
}

void C_Butterfly::f_Init() {
  engine::Transform& t = f_Trans();
  const float x = engine::Random::Range(-2.5f, 2.5f);
  const float y = engine::Random::Range(-0.4f, 0.8f);
  t.SetLocalPosition({x, y, t.LocalPosition().z});
  const float s = engine::Random::Range(0.4f, 1.0f);
  t.SetLocalScale({s, s, 1});
  // Comes last, because the new flight takes the position and scale set above as its starting
  // keys.
  f_ChangeMuve();
}

void C_Butterfly::f_ChangeMuve() {
  engine::Transform& t = f_Trans();
  const engine::Vec3 p = t.LocalPosition();
  const float x = engine::Random::Range(-2.5f, 2.5f);
  const float y = engine::Random::Range(-0.4f, 0.8f);
  const float s = engine::Random::Range(0.4f, 1.0f);
  // Flights per second, whatever the distance: at 0.05 a flight takes 1 / 0.05 = 20 s, so a far
  // target is flown to faster than a near one.
  m_speed = engine::Random::Range(0.05f, 0.1f);
  m_time = 0;
  ac_muveX = engine::AnimationCurve({{0, p.x, 0, 0}, {1, x, 0, 0}});
  ac_muveY = engine::AnimationCurve({{0, p.y, 0, 0}, {1, y, 0, 0}});
  // With two keys, smoothing points each tangent at the other key: a straight flight at an even
  // pace.
  for (int k = 0; k < 2; ++k) {
    ac_muveX.SmoothTangents(k, 0);
    ac_muveY.SmoothTangents(k, 0);
  }
  // Not smoothed like the position: the flat tangents let the size ease in and out.
  ac_scale = engine::AnimationCurve({{0, t.LocalScale().x, 0, 0}, {1, s, 0, 0}});
  // The picture faces up: -90 degrees turns it to fly right, +90 to fly left.
  if (x > p.x) {
    t.SetLocalRotation(-90);
  } else if (x < p.x) {
    t.SetLocalRotation(90);
  }
}

void C_Butterfly::Update() {
  if (m_time < 1) {
    m_time += m_speed * engine::Time::DeltaTime();
    engine::Transform& t = f_Trans();
    t.SetLocalPosition({ac_muveX.Evaluate(m_time), ac_muveY.Evaluate(m_time), t.LocalPosition().z});
    const float s = ac_scale.Evaluate(m_time);
    t.SetLocalScale({s, s, 1});
  } else {
    // This frame only plans; the butterfly moves again on the next Update.
    f_ChangeMuve();
  }
}

}  // namespace game
