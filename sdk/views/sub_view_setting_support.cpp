/*
 * Labels and places the support page's two buttons and sends a click on either to the same review
 * address, built from the SDK centre's site and app identifier.
 */
#include "sdk/views/sub_view_setting_support.h"

#include "engine/net/url.h"
#include "sdk/views/a_button.h"
#include "sdk/views/i_vemu_center_views.h"

namespace Vemu {

std::string SubViewSettingSupport::ReviewUrl() {
  const IVemuCenterViews* center = IVemuCenterViews::_this();
  if (center == nullptr) return {};
  // The identifier is escaped because it becomes a query value.
  return center->urlYourSite() + "/review?id=" + engine::Url::Escape(center->appIdentifier());
}

void SubViewSettingSupport::OnClick(AButton& _button) {
  const EButton::E type = _button.eButton();
  // This page's buttons carry these two types; clicks of other types are ignored.
  if (type != EButton::_PRIVACY_POLICY && type != EButton::_TERMS_OF_USE) return;
  IVemuCenterViews* center = IVemuCenterViews::_this();
  if (center != nullptr && !center->OpenUrl(ReviewUrl())) SayNotOpened(_button);
}

void SubViewSettingSupport::SetLanguage() {
  // The order has to match mmh_buttons.
  const char* keys[] = {"supportSendIdea", "supportSendError"};
  for (std::size_t i = 0; i < mmh_buttons.size() && i < 2; ++i) {
    if (mmh_buttons[i] != nullptr) mmh_buttons[i]->SetLanguage(Locale(keys[i]));
  }
}

void SubViewSettingSupport::SetPortrait() {
  LayOutButtons(0.0f, -0.2f, 0.7f, 54, 0.3f, 0.3f);
}

void SubViewSettingSupport::SetLandscape() {
  LayOutButtons(0.0f, 0.0f, 1.0f, 60, 0.25f, 0.3f);
}

}  // namespace Vemu
