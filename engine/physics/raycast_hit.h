#pragma once
// What a ray cast reports, and the layer masks that queries take: bit n selects objects on layer
// n (GameObject::Layer); kAllLayers selects every object whatever its layer.

#include <cstdint>

#include "engine/core/vec.h"

namespace engine {

class BoxCollider;
class GameObject;

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

[[nodiscard]] constexpr bool IsLayerInMask(int layer, std::uint32_t mask) {
  if (mask == kAllLayers) return true;
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

struct RaycastHit {
  BoxCollider* collider = nullptr;
  GameObject* object = nullptr;  // the collider's object; its Tag() is the hit's tag
  Vec3 point;                    // where the ray enters the box, in world units
  float distance = 0.0f;         // from the ray's origin to `point`
};

}  // namespace engine
