#pragma once
// Ray casts against the BoxColliders of the current world. Only enabled colliders on active
// objects in the layers of the mask are hit; 2D colliders are not (see Physics2D).
//
// A ray starting inside a box passes out of it without a hit, so a ray cast from an object's
// own position finds what lies beyond it. Hits at the same distance are ordered with the collider
// created later first (it is the one added on top).

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit within maxDistance of `origin` along `direction` (any length but zero; the
  // game casts along +z, into the screen). Empty when nothing is hit, when there is no world,
  // or for a zero or non-finite direction or origin (logged).
  [[nodiscard]] static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                                         float maxDistance = kInfinity,
                                                         std::uint32_t layerMask = kAllLayers);
  // Every hit, nearest first.
  [[nodiscard]] static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                                          float maxDistance = kInfinity,
                                                          std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
