/*
 * Ties the type names used in scene and template data to the SDK's component classes, then
 * installs the preloader.
 */
#include "sdk/core/sdk_components.h"

#include "engine/resources/component_registry.h"
#include "sdk/ads/ad_view_components.h"
#include "sdk/ads/rodo_zor.h"
#include "sdk/base/ad_units_data.h"
#include "sdk/base/umtd.h"
#include "sdk/core/notification.h"
#include "sdk/core/vemu_center.h"
#include "sdk/core/vemu_notification.h"
#include "sdk/core/vemu_preloader.h"
#include "sdk/views/view_components.h"

namespace Vemu {

void RegisterSdkComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // Each string must equal the "type" written in the data, so renaming one means changing the
  // templates too.
  registry.Register<VemuPreloader>("VemuPreloader");
  registry.Register<VemuCenter>("VemuCenter");
  registry.Register<RodoZor>("RodoZor");
  registry.Register<UMTD>("UMTD");
  registry.Register<Notification>("Notification");
  registry.Register<VemuNotification>("VemuNotification");
  RegisterAdUnitsDataComponents();
  RegisterViewComponents();
  RegisterAdViewComponents();
  // Comes last, when the types above are already registered.
  VemuPreloader::Install();
}

}  // namespace Vemu
