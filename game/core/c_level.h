#pragma once
// Base of every level. A level is a scene object that is inactive except while it runs. The game
// manager calls, in this order per visit: f_StartGame at full black (activate, reset every item),
// IEActiv after the fade-in (show buttons, bar, first hint, then open the click gate), IEDiactiv
// when the level is left (stop its own timers first, hide buttons 5 and 6, take the bar down, run
// the win routine when won), and f_Diactiv at the next full black (silence what the level
// started, deactivate). IEActiv and IEDiactiv are started on the level itself, so hiding the
// level ends them.

#include "engine/core/component.h"

namespace game {

class C_Player;

class C_Level : public engine::Component {
 public:
  virtual void f_Init();
  virtual void f_StartGame();
  virtual engine::Routine IEActiv() = 0;
  virtual void f_ClikPlayer(C_Player* _player) { (void)_player; }
  virtual engine::Routine IEDiactiv() = 0;
  virtual void f_Diactiv();
};

}  // namespace game
