#pragma once
// The install button of a game card: its press first reports to the list (the button's own
// click handler, if any), then calls the card's callback. Main thread only.

#include "sdk/seam/dl_on_done.h"
#include "sdk/views/a_button.h"

namespace Vemu {

class ButtonGameListItem final : public AButton {
 public:
  void SetCallBack(DL_OnDone _onDone) { m_onDone = std::move(_onDone); }
  void OnClick() override;

 private:
  DL_OnDone m_onDone;
};

}  // namespace Vemu
