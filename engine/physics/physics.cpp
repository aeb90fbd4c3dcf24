/*
 * Answers ray queries by testing the registered 3D boxes one by one. Both public calls share one
 * walk, which checks the ray, skips colliders that do not qualify and hands each hit to a
 * callback; one caller keeps the best hit, the other gathers and sorts them all. Both use the same
 * ordering, so the single hit equals the first of the full list.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider_registry.h"

namespace engine {
namespace {

// Nearer first; at equal distance the later-created collider first.
bool Before(const RaycastHit& a, const RaycastHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider->Serial() > b.collider->Serial();
}

// Calls `onHit` for every collider the ray hits; false when the query cannot run.
template <class OnHit>
bool Cast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, OnHit onHit) {
  const float length = direction.Length();
  if (!std::isfinite(length) || length < 1e-12f) {
    Log::Error("physics", "ray cast with a zero or non-finite direction");
    return false;
  }
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) {
    Log::Error("physics", "ray cast from a non-finite origin");
    return false;
  }
  const World* world = World::CurrentOrNull();
  // Written as a negation so that a NaN distance is turned away along with negative ones.
  if (world == nullptr || !(maxDistance >= 0.0f)) return false;
  // IntersectRay requires unit length, and only then is its result a world distance: (0, 0, 5)
  // becomes (0, 0, 1).
  const Vec3 unit = direction * (1.0f / length);
  // Hits arrive in no useful order, since removals reshuffle the registry. The callback must not
  // create or destroy colliders, as that would change the list during the walk.
  for (BoxCollider* collider : ColliderRegistry::Boxes()) {
    if (!collider->IsActiveAndEnabled()) continue;
    GameObject& object = collider->Object();
    // The registry spans the whole process, so colliders of other worlds are filtered out here.
    if (&object.GetWorld() != world || !IsLayerInMask(object.Layer(), layerMask)) continue;
    if (const auto distance = collider->IntersectRay(origin, unit, maxDistance)) {
      onHit(RaycastHit{collider, &object, origin + unit * *distance, *distance});
    }
  }
  return true;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           std::uint32_t layerMask) {
  std::optional<RaycastHit> nearest;
  Cast(origin, direction, maxDistance, layerMask, [&](const RaycastHit& hit) {
    if (!nearest || Before(hit, *nearest)) nearest = hit;
  });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            std::uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  Cast(origin, direction, maxDistance, layerMask,
       [&](const RaycastHit& hit) { hits.push_back(hit); });
  // Serials are unique, so no two hits compare equal and the unstable sort still gives one fixed
  // order.
  std::sort(hits.begin(), hits.end(), Before);
  return hits;
}

}  // namespace engine
