#include "sdk/views/view_components.h"

#include "engine/resources/component_registry.h"
#include "sdk/views/a_button.h"
#include "sdk/views/fader.h"
#include "sdk/views/vemu_views.h"
#include "sdk/views/views_full_screens.h"

namespace Vemu {

void RegisterViewComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Register<VemuViews>("VemuViews");
  registry.Register<ViewsFullScreens>("ViewsFullScreens");
  registry.Register<Fader>("Fader");
  registry.Register<AButton>("AButton");
}

}  // namespace Vemu
