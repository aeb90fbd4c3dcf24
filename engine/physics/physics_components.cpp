/*
 * Ties each collider's registered name to its C++ type, so a further collider type in this module
 * needs its own line here.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/component_registry.h"

namespace engine {

void RegisterPhysicsComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace engine
