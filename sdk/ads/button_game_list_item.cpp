/*
 * Extends the base click with an optional callback, skipped when none is set.
 */
#include "sdk/ads/button_game_list_item.h"

namespace Vemu {

void ButtonGameListItem::OnClick() {
  AButton::OnClick();
  if (m_onDone) m_onDone();
}

}  // namespace Vemu
