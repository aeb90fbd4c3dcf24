/*
 * Drives position, rotation and scale from one endless routine. OnEnable captures the home
 * position and scale, then starts IEIdle. Each frame a looping phase becomes a swing s, and sway
 * and breathing are computed from the captured values, while rotation accumulates.
 */
#include "tests/examples/demo/demo_idle.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"

namespace app {

void DemoIdle::Load(const engine::FieldReader& fields) {
  m_turnSpeed = fields.Float("turnSpeed", m_turnSpeed);
  m_sway = fields.Vector2("sway", m_sway);
  m_period = std::max(0.1f, fields.Float("period", m_period));
  m_breathe = fields.Float("breathe", m_breathe);
  if (fields.Has("ease")) m_ease = engine::ReadCurve(fields, "ease", m_ease);
}

void DemoIdle::OnEnable() {
  m_home = GetTransform().LocalPosition();
  m_scale = GetTransform().LocalScale();
  StartRoutine(IEIdle(), "IEIdle");
}

engine::Routine DemoIdle::IEIdle() {
  float phase = 0.0f;
  for (;;) {
    engine::Transform& t = GetTransform();
    phase += engine::Time::DeltaTime() / m_period;
    // Drops whole cycles but keeps the remainder, even after a long frame: 2.3 becomes 0.3.
    if (phase >= 1.0f) phase -= static_cast<float>(static_cast<int>(phase));
    // There and back: the first half eases 0 -> 1, the second 1 -> 0.
    const float half = phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
    // With the default ease, half 0, 0.5 and 1 give s of -1, 0 and 1.
    const float s = m_ease.Evaluate(half) * 2.0f - 1.0f;
    t.SetLocalPosition({m_home.x + m_sway.x * s, m_home.y + m_sway.y * s, m_home.z});
    t.SetLocalRotation(t.LocalRotation() + m_turnSpeed * engine::Time::DeltaTime());
    const float k = 1.0f + m_breathe * s;
    // Dividing y by k keeps the area constant as x widens.
    t.SetLocalScale({m_scale.x * k, m_scale.y / k, m_scale.z});
    co_await engine::NextFrame{};
  }
}

}  // namespace app
