/*
 * Ties the four demo behaviours to the names scene data can use for them, so it has to run before
 * a scene with those names is built.
 */
#include "tests/examples/demo/demo_components.h"

#include "engine/resources/component_registry.h"
#include "tests/examples/demo/demo_drag.h"
#include "tests/examples/demo/demo_idle.h"
#include "tests/examples/demo/demo_preloader.h"
#include "tests/examples/demo/demo_tap_toy.h"

namespace app {

void RegisterDemoComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<DemoPreloader>("DemoPreloader");
  registry.Register<DemoIdle>("DemoIdle");
  registry.Register<DemoTapToy>("DemoTapToy");
  registry.Register<DemoDrag>("DemoDrag");
}

}  // namespace app
