#pragma once
// The settings' legal page: privacy policy and terms of use, each opening the legal screen with
// that document while the settings screen waits hidden behind it.

#include "sdk/views/a_sub_view_setting.h"

namespace Vemu {

class SubViewSettingLegal final : public ASubViewSetting {
 public:
  void Init() override {}
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;
  void OnClick(AButton& _button) override;
};

}  // namespace Vemu
