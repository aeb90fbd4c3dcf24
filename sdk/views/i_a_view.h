#pragma once
// What every SDK screen offers the views root and its container: a finished button press,
// re-texting and the two layouts.

namespace Vemu {

class AButton;

class IAView {
 public:
  IAView() = default;
  IAView(const IAView&) = delete;
  IAView& operator=(const IAView&) = delete;
  virtual ~IAView() = default;

  virtual void OnClick(AButton& _button) = 0;
  virtual void SetLanguage() = 0;
  virtual void SetPortrait() = 0;
  virtual void SetLandscape() = 0;
};

}  // namespace Vemu
