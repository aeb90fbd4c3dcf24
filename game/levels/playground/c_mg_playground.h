#pragma once
// Level 5, the playground: six rides in the yard and three sad children. A child dragged onto a
// ride rides it for a while (a star per drop) and comes back cheering; a child let go elsewhere
// walks back and looks sad again. Ten rides fill the bar, which brings up `next`. At level start
// the ride that carries a car renderer (ms_carSR) gets one of its two looks at random; a level
// without such a ride skips the choice.

#include <vector>

#include "game/core/c_level.h"

namespace game {

class C_PlaygraundItems;

class C_MG_Playground : public C_Level {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_StartGame() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
  void f_Diactiv() override;

  // Called by the player controller for the child in slot _idPlayer: on its press (_activ) and
  // after its release (not _activ). A child that did not end up on a ride looks sad.
  void f_ActivItems(bool _activ, int _idPlayer) override;
  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayMove() override;

  [[nodiscard]] const std::vector<C_PlaygraundItems*>& Items() const { return c_plygraundItems; }

 private:
  void f_InitItems();

  std::vector<C_PlaygraundItems*> c_plygraundItems;
};

}  // namespace game
