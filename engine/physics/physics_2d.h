#pragma once
// Point queries against the BoxCollider2Ds of the current world. Only enabled colliders on
// active objects in the layers of the mask are found.
//
// Where boxes overlap, the one nearest the viewer comes first: the smallest world z (the camera
// looks along +z). At equal z the collider created later comes first (it is the one added on
// top, as a button over its panel).

#include <cstdint>
#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class BoxCollider2D;

class Physics2D {
 public:
  // The frontmost collider under the world point; null for none or when there is no world.
  [[nodiscard]] static BoxCollider2D* OverlapPoint(Vec2 point,
                                                   std::uint32_t layerMask = kAllLayers);
  // Every collider under the point, frontmost first.
  [[nodiscard]] static std::vector<BoxCollider2D*> OverlapPointAll(
      Vec2 point, std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
