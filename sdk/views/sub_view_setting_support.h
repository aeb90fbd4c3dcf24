#pragma once
// The settings' support page: "send an idea" and "report a problem", both opening the app's review
// page on the developer's site in the browser.

#include <string>

#include "sdk/views/a_sub_view_setting.h"

namespace Vemu {

class SubViewSettingSupport final : public ASubViewSetting {
 public:
  void Init() override {}
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;
  void OnClick(AButton& _button) override;

  // The review page of this app; empty without the SDK centre.
  [[nodiscard]] static std::string ReviewUrl();
};

}  // namespace Vemu
