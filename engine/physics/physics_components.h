#pragma once
// Registers the physics module's scene components ("BoxCollider", "BoxCollider2D") with the
// ComponentRegistry; the runtime calls it once at start-up.

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
