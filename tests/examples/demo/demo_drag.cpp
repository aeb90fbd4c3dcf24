/*
 * Moves the object with the held pointer, then wobbles its scale to rest. A press starts IEDrag,
 * which polls the pointer once a frame and on release awaits IESettle. Both scale from the size
 * taken in Awake, so an interrupted wobble never adds up.
 */
#include "tests/examples/demo/demo_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/resources/field_reader.h"

namespace app {

void DemoDrag::Load(const engine::FieldReader& fields) {
  m_min = fields.Vector2("min", m_min);
  m_max = fields.Vector2("max", m_max);
}

void DemoDrag::Awake() {
  m_restScale = GetTransform().LocalScale();
}

engine::Vec2 DemoDrag::PointerWorld() const {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vec2 screen = engine::Input::Current().PointerPosition();
  return camera != nullptr ? camera->ScreenToWorld(engine::Vec3(screen)).XY() : screen;
}

void DemoDrag::OnPointerDown() {
  if (m_dragging) return;
  // A settle from the last release may still be running and would fight the new drag over the
  // scale.
  StopAllRoutines();
  StartRoutine(IEDrag(), "IEDrag");
}

engine::Routine DemoDrag::IEDrag() {
  m_dragging = true;
  engine::Transform& t = GetTransform();
  // Keeping this offset stops the object's centre from jumping to the finger.
  const engine::Vec2 grab = t.Position().XY() - PointerWorld();
  // Lifted: a little larger while held.
  t.SetLocalScale(m_restScale * 1.12f);
  while (engine::Input::Current().PointerHeld()) {
    const engine::Vec2 p = PointerWorld() + grab;
    const float z = t.Position().z;
    t.SetPosition({std::clamp(p.x, m_min.x, m_max.x), std::clamp(p.y, m_min.y, m_max.y), z});
    co_await engine::NextFrame{};
  }
  // Cleared before the settle, so a new press can catch the object mid-wobble.
  m_dragging = false;
  co_await StartRoutine(IESettle());
}

engine::Routine DemoDrag::IESettle() {
  engine::Transform& t = GetTransform();
  float step = 0.0f;
  while (step < 1.0f) {
    // A damped squash back to rest.
    const float wobble = std::exp(-4.0f * step) * std::cos(step * 14.0f) * 0.12f;
    // At step 0 wobble is 0.12, giving 1.12 times the rest width and 0.88 times the height.
    t.SetLocalScale(
        {m_restScale.x * (1.0f + wobble), m_restScale.y * (1.0f - wobble), m_restScale.z});
    co_await engine::NextFrame{};
    step += engine::Time::DeltaTime() / 0.6f;
  }
  t.SetLocalScale(m_restScale);
}

}  // namespace app
