/*
 * Raises buttons 5 and 6 in the same step and opens the click gate, with no condition to meet
 * before button 6 appears.
 */
#include "game/levels/pending/c_mg_pending.h"

#include "game/core/c_ui.h"

namespace game {

engine::Routine C_MG_Pending::IEActiv() {
  C_UI::mc_this->f_ActivButton(5);
  C_UI::mc_this->f_ActivButton(6);
  C_UI::mc_this->m_clik = true;
  co_await engine::NextFrame{};
}

engine::Routine C_MG_Pending::IEDiactiv() {
  C_UI::mc_this->f_DiactivButton(5);
  C_UI::mc_this->f_DiactivButton(6);
  co_await engine::NextFrame{};
}

}  // namespace game
