#pragma once
// The settings' main page: the music and sound switches (read from the SDK centre each time the
// page is shown), and the buttons language (with the active language's flag; greyed and inert
// with fewer than two languages), more games, the developer's site and rate the app.
//
// Template fields (besides the page's): mc_butMusic, mc_butSound, mh_butLanguageFlag.

#include "sdk/views/a_sub_view_setting.h"

namespace engine {
class SpriteRenderer;
}

namespace Vemu {

class ButtonSettingSwitch;

class SubViewSettingMain final : public ASubViewSetting {
 public:
  void Load(const engine::FieldReader& _fields) override;
  void Init() override {}
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;
  void OnClick(AButton& _button) override;
  ASubViewSetting* Activated() override;

  [[nodiscard]] ButtonSettingSwitch* butMusic() const { return mc_butMusic; }
  [[nodiscard]] ButtonSettingSwitch* butSound() const { return mc_butSound; }

 private:
  static const float kLanguageLabelWidth;
  // Where the flag and the label sit on the language button, left to right.
  static const float kFlagX;
  static const float kLanguageLabelX;
  void LayOut(bool _isPortrait);
  [[nodiscard]] static bool HasLanguages();
  void ColourLanguageButton();

  ButtonSettingSwitch* mc_butMusic = nullptr;
  ButtonSettingSwitch* mc_butSound = nullptr;
  engine::SpriteRenderer* mh_butLanguageFlag = nullptr;
};

}  // namespace Vemu
