#pragma once
// Registers the particle components with the ComponentRegistry under the names scene data uses:
// "ParticleSystem" and "ParticleRenderer". Called once by the runtime at start-up.

namespace engine {

void RegisterParticleComponents();

}  // namespace engine
