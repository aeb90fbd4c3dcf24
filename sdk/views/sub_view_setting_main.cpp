/*
 * Fills, lays out and answers the main settings page. Activated copies the current music and sound
 * state into the switches, SetLanguage sets the labels and the flag, and the two orientation
 * methods share LayOut, which also mirrors the page for right-to-left languages. The buttons are
 * found in two ways: OnClick goes by their type, while labels, colour and layout go by their
 * position in mmh_buttons, where the language button has to be first.
 */
#include "sdk/views/sub_view_setting_main.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/a_button.h"
#include "sdk/views/a_view.h"
#include "sdk/views/button_setting_switch.h"
#include "sdk/views/i_locales.h"
#include "sdk/views/i_vemu_center_views.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/i_view_languages.h"
#include "sdk/views/i_view_settings.h"

namespace Vemu {

void SubViewSettingMain::Load(const engine::FieldReader& _fields) {
  ASubViewSetting::Load(_fields);
  _fields.Component("mc_butMusic", mc_butMusic);
  _fields.Component("mc_butSound", mc_butSound);
  _fields.Component("mh_butLanguageFlag", mh_butLanguageFlag);
}

// With a single language there is nothing to choose, so the same test decides both the button's
// colour and whether a click on it does anything.
bool SubViewSettingMain::HasLanguages() {
  const ILocales* locales = ILocales::_this();
  return locales != nullptr && locales->languagesAvailable().size() >= 2;
}

void SubViewSettingMain::ColourLanguageButton() {
  const IVemuViews* views = IVemuViews::_this();
  if (views == nullptr || mmh_buttons.empty() || mmh_buttons[0] == nullptr) return;
  if (mmh_buttons[0]->spRen() != nullptr) {
    mmh_buttons[0]->spRen()->SetColor(HasLanguages() ? views->GetButtonColorActive()
                                                     : views->GetButtonColorDisabled());
  }
}

ASubViewSetting* SubViewSettingMain::Activated() {
  IVemuCenterViews* center = IVemuCenterViews::_this();
  // Without the SDK centre both switches show as on.
  if (mc_butMusic != nullptr) mc_butMusic->SetStatus(center == nullptr || center->GetMusic());
  if (mc_butSound != nullptr) mc_butSound->SetStatus(center == nullptr || center->GetSound());
  ColourLanguageButton();
  return ASubViewSetting::Activated();
}

void SubViewSettingMain::OnClick(AButton& _button) {
  IVemuCenterViews* center = IVemuCenterViews::_this();
  switch (_button.eButton()) {
    case EButton::_LANGUAGE:
      if (!HasLanguages() || IViewLanguages::_this() == nullptr) return;
      // The first callback pauses the settings and the second resumes them. Each looks the
      // settings up when it runs instead of capturing a pointer, so it does nothing if they are
      // gone by then.
      IViewLanguages::_this()->Show(
          [] {
            if (IViewSettings* settings = IViewSettings::_this()) settings->SetPause(true);
          },
          [] {
            if (IViewSettings* settings = IViewSettings::_this()) settings->SetPause(false);
          });
      break;
    case EButton::_MORE_GAMES:
      // A false result is reported to the player through SayNotOpened; with no centre at all the
      // click passes silently.
      if (center != nullptr && !center->MoreGames()) SayNotOpened(_button);
      break;
    case EButton::_SITE:
      if (center != nullptr && !center->OpenSite()) SayNotOpened(_button);
      break;
    case EButton::_RATE:
      if (center != nullptr && !center->RateAppGotoMarket()) SayNotOpened(_button);
      break;
    default:
      break;
  }
}

void SubViewSettingMain::SetLanguage() {
  if (mc_butMusic != nullptr) mc_butMusic->SetLanguage(Locale("music"));
  if (mc_butSound != nullptr) mc_butSound->SetLanguage(Locale("sound"));
  // The order has to match mmh_buttons. The limit of 4 below is the size of this array and grows
  // with it.
  const char* keys[] = {"language", "moreGames", "site", "rateNow"};
  for (std::size_t i = 0; i < mmh_buttons.size() && i < 4; ++i) {
    if (mmh_buttons[i] != nullptr) mmh_buttons[i]->SetLanguage(Locale(keys[i]));
  }
  // The flag belongs to the active language, so it is renewed along with the texts.
  if (mh_butLanguageFlag != nullptr) {
    if (const ILocales* locales = ILocales::_this()) {
      mh_butLanguageFlag->SetSprite(locales->GetLanguageFlag(locales->GetLanguage()));
    }
  }
}

void SubViewSettingMain::LayOut(bool _isPortrait) {
  const int fontSize = _isPortrait ? 55 : 65;
  // Mirrored for a language written right to left: the buttons' column on the left, the
  // switches on the right, the flag on the language button's right.
  const bool rtl = AView::isRightToLeft();
  // Multiplying an x by this mirrors it around the page's middle: the landscape column at 0.55
  // goes to -0.55 and the switches from -0.4 to 0.4. The portrait column stands at 0 and needs no
  // mirroring.
  const float dir = rtl ? -1.0f : 1.0f;
  if (_isPortrait) {
    LayOutButtons(0.0f, -0.2f, 0.7f, fontSize, 0.28f, 0.26f);
  } else {
    LayOutButtons(0.55f * dir, -0.14f, 1.0f, fontSize, 0.42f, 0.26f);
  }
  if (!mmh_buttons.empty() && mmh_buttons[0] != nullptr) {
    if (mh_butLanguageFlag != nullptr) {
      engine::Vec3 p = mh_butLanguageFlag->GetTransform().LocalPosition();
      // Only x changes; y and z stay as they were. The flag goes from -0.33 to 0.33 and the label
      // from 0.05 to -0.05, so they swap sides within the button.
      p.x = kFlagX * dir;
      mh_butLanguageFlag->GetTransform().SetLocalPosition(p);
    }
    if (engine::TextMesh* label = mmh_buttons[0]->text()) {
      engine::Vec3 p = label->GetTransform().LocalPosition();
      p.x = kLanguageLabelX * dir;
      label->GetTransform().SetLocalPosition(p);
    }
  }
  // The language's label shares its button with the flag, on the flag's right.
  if (!mmh_buttons.empty() && mmh_buttons[0] != nullptr) {
    mmh_buttons[0]->FitLabel(kLanguageLabelWidth, fontSize);
  }
  for (ButtonSettingSwitch* button : {mc_butMusic, mc_butSound}) {
    if (button == nullptr) continue;
    button->LayOut();
    // Music sits above sound in both layouts, 0.18 apart in portrait and 0.38 in landscape, where
    // the switches are scaled up from 0.8 to 1.3.
    const bool music = button == mc_butMusic;
    button->SetDirection(rtl);
    if (_isPortrait) {
      button->trans().SetLocalPosition({0.3f * dir, music ? 0.52f : 0.34f, -0.02f});
      button->trans().SetLocalScale({0.8f, 0.8f, 1.0f});
    } else {
      button->trans().SetLocalPosition({-0.4f * dir, music ? 0.12f : -0.26f, -0.02f});
      button->trans().SetLocalScale({1.3f, 1.3f, 1.0f});
    }
  }
  ColourLanguageButton();
}

// These are in the language button's local units, written for left to right; LayOut applies the
// direction to the two positions but not to the width.
const float SubViewSettingMain::kLanguageLabelWidth = 0.52f;
const float SubViewSettingMain::kFlagX = -0.33f;
const float SubViewSettingMain::kLanguageLabelX = 0.05f;

void SubViewSettingMain::SetPortrait() {
  LayOut(true);
}

void SubViewSettingMain::SetLandscape() {
  LayOut(false);
}

}  // namespace Vemu
