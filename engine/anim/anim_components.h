#pragma once
// Registers the animation module's component types with the ComponentRegistry, so that scene
// data can name them: "Animator" (fields: "controller", "speed", "keepStateOnDisable").
// The runtime calls it once at start-up, with the other modules' Register functions.

namespace engine {

void RegisterAnimComponents();

}  // namespace engine
