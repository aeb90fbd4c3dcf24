/*
 * Looks up the item's box collider for both the query and the switch; without one, the query
 * answers false and the switch does nothing.
 */
#include "game/core/c_touch.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"

namespace game {

engine::BoxCollider* C_Touch::Collider() {
  // A miss is not remembered, so the search repeats on the next call.
  if (mc_collider == nullptr) mc_collider = Object().GetComponent<engine::BoxCollider>();
  return mc_collider;
}

bool C_Touch::IsColliderOn() {
  engine::BoxCollider* collider = Collider();
  return collider != nullptr && collider->IsEnabled();
}

void C_Touch::f_OffOnCollider(bool _activ) {
  if (engine::BoxCollider* collider = Collider()) collider->SetEnabled(_activ);
}

}  // namespace game
