#pragma once
// Every live collider of the process, for the queries of Physics and Physics2D. Colliders add
// themselves when constructed and leave when destroyed, so a query never meets a freed one; a
// query still checks that each is attached, enabled, active and in the current world.
// Each collider gets a serial number on creation that orders ties deterministically.
// Main thread only. Internal to engine/physics.

#include <cstdint>
#include <vector>

namespace engine {

class BoxCollider;
class BoxCollider2D;

class ColliderRegistry {
 public:
  [[nodiscard]] static std::uint64_t NextSerial();
  static void Add(BoxCollider& collider);
  static void Remove(BoxCollider& collider);
  static void Add(BoxCollider2D& collider);
  static void Remove(BoxCollider2D& collider);
  [[nodiscard]] static const std::vector<BoxCollider*>& Boxes();
  [[nodiscard]] static const std::vector<BoxCollider2D*>& Boxes2D();
};

}  // namespace engine
