/*
 * Ties two scene-data names to component types in the one shared ComponentRegistry, so the strings
 * here must match the data's.
 */
#include "engine/particles/particle_components.h"

#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/component_registry.h"

namespace engine {

void RegisterParticleComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<ParticleRenderer>("ParticleRenderer");
}

}  // namespace engine
