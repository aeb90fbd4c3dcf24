/*
 * Adds four demo component types to the process-wide component registry, each under its own class
 * name as the key, in one call that hands nothing back.
 */
#include "app/demo/demo_components.h"

#include "app/demo/demo_drag.h"
#include "app/demo/demo_idle.h"
#include "app/demo/demo_preloader.h"
#include "app/demo/demo_tap_toy.h"
#include "engine/resources/component_registry.h"

namespace app {

void RegisterDemoComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<DemoPreloader>("DemoPreloader");
  registry.Register<DemoIdle>("DemoIdle");
  registry.Register<DemoTapToy>("DemoTapToy");
  registry.Register<DemoDrag>("DemoDrag");
}

}  // namespace app
