/*
 * Turns a screen edge into a world x coordinate once, in Start, so a later change of camera or
 * screen size does not move the object again.
 */
#include "sdk/net/sticking.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/resources/component_registry.h"

namespace Tandri::Common {

void Sticking::Load(const engine::FieldReader& _fields) {
  me_position = engine::ReadTextAnchor(_fields, "me_position", me_position);
}

void Sticking::Start() {
  // Column 0 is the left edge, so only the right edge needs the output width.
  float screenX = 0.0f;
  if (me_position == engine::TextAnchor::MiddleRight) {
    screenX = static_cast<float>(engine::Camera::OutputWidth());
  } else if (me_position != engine::TextAnchor::MiddleLeft) {
    return;
  }
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  engine::Transform& transform = GetTransform();
  // The whole position is read first so that only x changes.
  engine::Vec3 position = transform.Position();
  position.x = camera->ScreenToWorld(engine::Vec3{screenX, 0.0f, 0.0f}).x;
  transform.SetPosition(position);
}

void RegisterStickingComponent() {
  engine::ComponentRegistry::Instance().Register<Sticking>("Sticking");
}

}  // namespace Tandri::Common
