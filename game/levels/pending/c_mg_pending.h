#pragma once
// A level of the chain whose mini-game is not built yet: it shows `back` and `next` at once, so
// the day passes through it.

#include "game/core/c_level.h"

namespace game {

class C_MG_Pending : public C_Level {
 public:
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
};

}  // namespace game
