#pragma once
// What a screen's hit test asks of the button under a tap: press it, and report the finished
// press to the given handler.

#include "sdk/views/e_button.h"

namespace Vemu {

class IAButton {
 public:
  IAButton() = default;
  IAButton(const IAButton&) = delete;
  IAButton& operator=(const IAButton&) = delete;
  virtual ~IAButton() = default;

  virtual void Click(OnClick _onClick) = 0;
};

}  // namespace Vemu
