/*
 * Keeps a 3D box listed in the registry for as long as it exists and works out where a ray enters
 * it. The ray is carried into the object's local space, where the box is axis-aligned, and clipped
 * against one pair of faces after another. Nothing is cached here, so a new centre or size counts
 * from the next ray on.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/affine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_registry.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

constexpr float kParallel = 1e-12f;
constexpr float kSingular = 1e-12f;

}  // namespace

BoxCollider::BoxCollider() : m_serial(ColliderRegistry::NextSerial()) {
  ColliderRegistry::Add(*this);
}

BoxCollider::~BoxCollider() {
  ColliderRegistry::Remove(*this);
}

void BoxCollider::Load(const FieldReader& fields) {
  m_center = fields.Vector3("center", m_center);
  m_size = fields.Vector3("size", m_size);
  SetEnabled(fields.Bool("enabled", IsEnabled()));
}

std::optional<float> BoxCollider::IntersectRay(Vec3 origin, Vec3 direction,
                                               float maxDistance) const {
  const Affine toWorld = GetTransform().LocalToWorld();
  if (std::fabs(toWorld.Determinant()) < kSingular || std::fabs(toWorld.zs) < kSingular) {
    return std::nullopt;
  }
  // An affine map keeps the ray's parameter, so the slab test in local space yields world
  // distances along the unit direction.
  const Affine toLocal = toWorld.Inverse();
  const Vec3 o = toLocal.Apply(origin);
  // The local direction must not be normalised again: with an x scale of 2, a unit step along x
  // becomes 0.5, so a face 3 local units away gives 3 / 0.5 = 6, its world distance.
  const Vec2 dxy = toLocal.ApplyVector(direction.XY());
  const float d[3] = {dxy.x, dxy.y, direction.z * toLocal.zs};
  const float start[3] = {o.x, o.y, o.z};
  const float center[3] = {m_center.x, m_center.y, m_center.z};
  const float half[3] = {std::fabs(m_size.x) * 0.5f, std::fabs(m_size.y) * 0.5f,
                         std::fabs(m_size.z) * 0.5f};

  // The latest entry and the earliest exit over the axes bound the stretch inside the box. Slabs
  // of 2 to 5 and 3 to 8 leave 3 to 5, a hit at 3; slabs of 2 to 5 and 6 to 8 leave nothing, a
  // miss.
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = center[axis] - half[axis];
    const float hi = center[axis] + half[axis];
    // A ray parallel to a pair of faces never crosses them, so it misses unless it starts between
    // them, and the division is avoided.
    if (std::fabs(d[axis]) < kParallel) {
      if (start[axis] < lo || start[axis] > hi) return std::nullopt;
      continue;
    }
    float t1 = (lo - start[axis]) / d[axis];
    float t2 = (hi - start[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  // Behind the origin, or the origin inside the box.
  if (!(enter >= 0.0f) || enter > maxDistance) return std::nullopt;
  return enter;
}

}  // namespace engine
