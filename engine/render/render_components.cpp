#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/component_registry.h"

namespace engine {

void RegisterRenderComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<Camera>("Camera");
  registry.Register<ClipMask>("ClipMask");
}

}  // namespace engine
