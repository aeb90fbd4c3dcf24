#pragma once
// A box that rays can hit (Physics::Raycast): `center` and `size` in the object's local space,
// carried into the world by the object's transform, so it turns, scales and mirrors with the
// object; its depth is the size's z times the world z scale. A disabled collider, or one on an
// inactive object, is never hit. A box with a zero scale on its object cannot be hit.

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {

class BoxCollider final : public Component {
 public:
  BoxCollider();
  BoxCollider(const BoxCollider&) = delete;
  BoxCollider& operator=(const BoxCollider&) = delete;
  ~BoxCollider() override;

  [[nodiscard]] Vec3 Center() const { return m_center; }
  void SetCenter(Vec3 center) { m_center = center; }
  // A negative component counts as its magnitude.
  [[nodiscard]] Vec3 Size() const { return m_size; }
  void SetSize(Vec3 size) { m_size = size; }

  // Fields: center [x, y, z] (default 0), size [x, y, z] (default 1), enabled (default true).
  void Load(const FieldReader& fields) override;

  // The distance along the ray at which it enters this box, geometry only (enabled and active
  // are the caller's business). `direction` must have unit length. A ray that starts inside the
  // box does not hit it, so a ray cast from an object's own position finds what lies beyond it;
  // a ray starting on the box's surface hits at distance 0.
  [[nodiscard]] std::optional<float> IntersectRay(Vec3 origin, Vec3 direction,
                                                  float maxDistance) const;

  // Creation order, for ordering ties.
  [[nodiscard]] std::uint64_t Serial() const { return m_serial; }

 private:
  Vec3 m_center{0.0f, 0.0f, 0.0f};
  Vec3 m_size{1.0f, 1.0f, 1.0f};
  std::uint64_t m_serial;
};

}  // namespace engine
