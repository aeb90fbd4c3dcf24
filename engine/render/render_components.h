#pragma once
// Makes the render module's components known to scene data by their type names:
// "SpriteRenderer", "Camera", "ClipMask". The runtime calls it once at start-up; calling it again
// is harmless.

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
