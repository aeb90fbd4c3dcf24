#pragma once
// Level 1, the game room: six toys (jump rope, robot, airplane, bubbles, drawing, car). A tap on a
// toy makes the children play with it, the toy performs its show and a star flies to the bar;
// until the first tap a random toy wiggles every two seconds under the hint hand. The full bar
// brings up `next`. The pattern for a level with a bar: reset in f_StartGame, bar and hint in
// IEActiv, one star per task, win routine in IEDiactiv when the bar was full, silence in f_Diactiv.

#include <vector>

#include "game/core/c_level.h"

namespace game {

class C_GameRoomItem;

class C_MG_GameRoom : public C_Level {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_StartGame() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
  void f_Diactiv() override;

  void f_InitItems();
  void f_WorkItems(int _idItems) override;
  void f_WaitItems();
  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayMove() override;

  [[nodiscard]] const std::vector<C_GameRoomItem*>& Items() const { return c_gameRoomItems; }
  [[nodiscard]] bool IsHintLoopRunning() const;

 private:
  engine::Routine IEWaitItems();

  std::vector<C_GameRoomItem*> c_gameRoomItems;
  engine::RoutineHandle m_hintLoop;
};

}  // namespace game
