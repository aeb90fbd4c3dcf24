#include "sdk/views/view_components.h"

#include "engine/resources/component_registry.h"
#include "sdk/views/a_button.h"
#include "sdk/views/fader.h"
#include "sdk/views/parent_control_button.h"
#include "sdk/views/vemu_views.h"
#include "sdk/views/view_app_quit_try.h"
#include "sdk/views/view_parent_control.h"
#include "sdk/views/view_rate_app.h"
#include "sdk/views/views_full_screens.h"

namespace Vemu {

void RegisterViewComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Register<VemuViews>("VemuViews");
  registry.Register<ViewsFullScreens>("ViewsFullScreens");
  registry.Register<Fader>("Fader");
  registry.Register<AButton>("AButton");
  registry.Register<ParentControlButton>("ParentControlButton");
  registry.Register<ViewParentControl>("ViewParentControl");
  registry.Register<ViewAppQuitTry>("ViewAppQuitTry");
  registry.Register<ViewRateApp>("ViewRateApp");
}

}  // namespace Vemu
