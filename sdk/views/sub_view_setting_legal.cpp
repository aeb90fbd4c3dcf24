/*
 * Opens the legal screen for a clicked document button and labels the page's two buttons.
 */
#include "sdk/views/sub_view_setting_legal.h"

#include "sdk/views/a_button.h"
#include "sdk/views/i_view_legal.h"
#include "sdk/views/i_view_settings.h"

namespace Vemu {

void SubViewSettingLegal::OnClick(AButton& _button) {
  const EButton::E type = _button.eButton();
  if (type != EButton::_PRIVACY_POLICY && type != EButton::_TERMS_OF_USE) return;
  if (IViewLegal::_this() == nullptr) return;
  // Both callbacks look the settings view up when they run, so a view gone by then is skipped
  // instead of used.
  IViewLegal::_this()->Show(
      type,
      [] {
        if (IViewSettings* settings = IViewSettings::_this()) settings->SetPause(true);
      },
      [] {
        if (IViewSettings* settings = IViewSettings::_this()) settings->SetPause(false);
      });
}

void SubViewSettingLegal::SetLanguage() {
  // Keys go by position: button 0 must be the privacy policy and button 1 the terms.
  const char* keys[] = {"privacyPolicy", "termsOfUse"};
  for (std::size_t i = 0; i < mmh_buttons.size() && i < 2; ++i) {
    if (mmh_buttons[i] != nullptr) mmh_buttons[i]->SetLanguage(Locale(keys[i]));
  }
}

void SubViewSettingLegal::SetPortrait() {
  LayOutButtons(0.0f, -0.2f, 0.7f, 50, 0.3f, 0.3f);
}

void SubViewSettingLegal::SetLandscape() {
  LayOutButtons(0.0f, 0.0f, 1.0f, 54, 0.25f, 0.3f);
}

}  // namespace Vemu
