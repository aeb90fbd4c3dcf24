/*
 * Answers point queries by testing the registered flat boxes one by one. A shared helper gathers
 * the boxes under the point together with their depths; one public call picks the first by the
 * common ordering and the other sorts them all, so the two agree on which box is in front.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_registry.h"

namespace engine {
namespace {

// The depth is read once when the box is found, so comparisons need not go back to the transform.
struct Found {
  BoxCollider2D* collider;
  float depth;
};

// Boxes at depth 0 with serials 3 and 7 and one at depth 2 with serial 9 come out as 7, 3, 9.
bool Before(const Found& a, const Found& b) {
  if (a.depth != b.depth) return a.depth < b.depth;
  return a.collider->Serial() > b.collider->Serial();
}

std::vector<Found> Collect(Vec2 point, std::uint32_t layerMask) {
  std::vector<Found> found;
  const World* world = World::CurrentOrNull();
  if (world == nullptr) return found;
  for (BoxCollider2D* collider : ColliderRegistry::Boxes2D()) {
    if (!collider->IsActiveAndEnabled()) continue;
    const GameObject& object = collider->Object();
    if (&object.GetWorld() != world || !IsLayerInMask(object.Layer(), layerMask)) continue;
    if (collider->OverlapPoint(point)) found.push_back({collider, collider->Depth()});
  }
  return found;
}

}  // namespace

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
  const std::vector<Found> found = Collect(point, layerMask);
  // The least element is the frontmost box; an empty list yields end(), which becomes null.
  const auto best = std::min_element(found.begin(), found.end(), Before);
  return best == found.end() ? nullptr : best->collider;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t layerMask) {
  std::vector<Found> found = Collect(point, layerMask);
  std::sort(found.begin(), found.end(), Before);
  std::vector<BoxCollider2D*> colliders;
  colliders.reserve(found.size());
  for (const Found& f : found) colliders.push_back(f.collider);
  return colliders;
}

}  // namespace engine
