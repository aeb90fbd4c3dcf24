/*
 * Ties the class names written in templates to C++ classes, by entering each pair in the engine's
 * shared component registry. The string is the link to the template, so renaming a class must
 * leave its string alone unless the template changes too.
 */
#include "sdk/views/view_components.h"

#include "engine/resources/component_registry.h"
#include "sdk/views/a_button.h"
#include "sdk/views/button_setting_switch.h"
#include "sdk/views/button_text_line.h"
#include "sdk/views/fader.h"
#include "sdk/views/languages_button.h"
#include "sdk/views/parent_control_button.h"
#include "sdk/views/scroll.h"
#include "sdk/views/sub_view_setting_legal.h"
#include "sdk/views/sub_view_setting_main.h"
#include "sdk/views/sub_view_setting_support.h"
#include "sdk/views/vemu_views.h"
#include "sdk/views/view_app_quit_try.h"
#include "sdk/views/view_languages.h"
#include "sdk/views/view_legal.h"
#include "sdk/views/view_parent_control.h"
#include "sdk/views/view_rate_app.h"
#include "sdk/views/view_settings.h"
#include "sdk/views/views_autoplay.h"
#include "sdk/views/views_full_screens.h"

namespace Vemu {

// A new component class needs its header included above and an entry here.
void RegisterViewComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Register<VemuViews>("VemuViews");
  registry.Register<ViewsFullScreens>("ViewsFullScreens");
  registry.Register<Fader>("Fader");
  // ViewLegal also looks this type up on its link object to size the area that takes clicks.
  registry.Register<AButton>("AButton");
  registry.Register<ParentControlButton>("ParentControlButton");
  registry.Register<ViewParentControl>("ViewParentControl");
  registry.Register<ViewAppQuitTry>("ViewAppQuitTry");
  registry.Register<ViewRateApp>("ViewRateApp");
  registry.Register<ButtonSettingSwitch>("ButtonSettingSwitch");
  registry.Register<ButtonTextLine>("ButtonTextLine");
  // ViewLanguages instantiates a button template for each language and skips a language whose
  // object has no component of this type.
  registry.Register<LanguagesButton>("LanguagesButton");
  registry.Register<Scroll>("Scroll");
  registry.Register<SubViewSettingMain>("SubViewSettingMain");
  registry.Register<SubViewSettingLegal>("SubViewSettingLegal");
  registry.Register<SubViewSettingSupport>("SubViewSettingSupport");
  registry.Register<ViewLanguages>("ViewLanguages");
  registry.Register<ViewLegal>("ViewLegal");
  registry.Register<ViewSettings>("ViewSettings");
  registry.Register<ViewsAutoplay>("ViewsAutoplay");
}

}  // namespace Vemu
