/*
 * Binds each text component class to its scene name in the shared registry; the strings must match
 * scene data.
 */
#include "engine/text/text_components.h"

#include "engine/resources/component_registry.h"
#include "engine/text/text_box.h"
#include "engine/text/text_mesh.h"

namespace engine {

void RegisterTextComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Register<TextMesh>("TextMesh");
  registry.Register<TextBox>("TextBox");
}

}  // namespace engine
