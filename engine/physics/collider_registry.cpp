#include "engine/physics/collider_registry.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"

namespace engine {
namespace {

// Function-local statics: colliders may be created and destroyed during static initialisation
// and teardown of other translation units.
std::vector<BoxCollider*>& BoxList() {
  static std::vector<BoxCollider*> list;
  return list;
}
std::vector<BoxCollider2D*>& BoxList2D() {
  static std::vector<BoxCollider2D*> list;
  return list;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  // Swap-and-pop: order in the list carries no meaning (ties are ordered by serial).
  const auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

}  // namespace

std::uint64_t ColliderRegistry::NextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

void ColliderRegistry::Add(BoxCollider& collider) {
  BoxList().push_back(&collider);
}
void ColliderRegistry::Remove(BoxCollider& collider) {
  Erase(BoxList(), &collider);
}
void ColliderRegistry::Add(BoxCollider2D& collider) {
  BoxList2D().push_back(&collider);
}
void ColliderRegistry::Remove(BoxCollider2D& collider) {
  Erase(BoxList2D(), &collider);
}
const std::vector<BoxCollider*>& ColliderRegistry::Boxes() {
  return BoxList();
}
const std::vector<BoxCollider2D*>& ColliderRegistry::Boxes2D() {
  return BoxList2D();
}

}  // namespace engine
