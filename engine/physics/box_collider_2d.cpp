/*
 * Keeps a flat box listed in the registry for its lifetime and tests points against it. The world
 * point is taken back into the object's local x/y, so a turned or mirrored box needs only a plain
 * comparison with its half size.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "engine/core/affine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_registry.h"
#include "engine/resources/field_reader.h"

namespace engine {

BoxCollider2D::BoxCollider2D() : m_serial(ColliderRegistry::NextSerial()) {
  ColliderRegistry::Add(*this);
}

BoxCollider2D::~BoxCollider2D() {
  ColliderRegistry::Remove(*this);
}

void BoxCollider2D::Load(const FieldReader& fields) {
  m_size = fields.Vector2("size", m_size);
  m_offset = fields.Vector2("offset", m_offset);
  SetEnabled(fields.Bool("enabled", IsEnabled()));
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
  const Affine m = GetTransform().LocalToWorld();
  const float det = m.Determinant();
  if (std::fabs(det) < 1e-12f) return false;
  // The plane part only: Affine::Inverse gives up on a zero z scale, which a flat box ignores.
  const float px = worldPoint.x - m.tx;
  const float py = worldPoint.y - m.ty;
  // These two lines solve the 2x2 part of the transform for the local point. With a = 2, d = 4 and
  // b = c = 0, det is 8 and an offset of (2, 2) from the object becomes (1, 0.5).
  const float lx = (m.d * px - m.c * py) / det;
  const float ly = (-m.b * px + m.a * py) / det;
  return std::fabs(lx - m_offset.x) <= std::fabs(m_size.x) * 0.5f &&
         std::fabs(ly - m_offset.y) <= std::fabs(m_size.y) * 0.5f;
}

float BoxCollider2D::Depth() const {
  return GetTransform().Position().z;
}

}  // namespace engine
