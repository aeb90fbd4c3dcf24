#include "engine/anim/anim_components.h"

#include "engine/anim/animated_property.h"
#include "engine/anim/animator.h"
#include "engine/resources/component_registry.h"

namespace engine {

void RegisterAnimComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<Animator>("Animator");
  registry.RegisterReadAhead("Animator", &Animator::ReadAhead);
  // The built-in Transform and GameObject properties come with the registry itself.
  (void)AnimatedProperties::Instance();
}

}  // namespace engine
