#pragma once
// Level 8, the ride home, the last of the chain. The bus drives in from the left and opens its
// door, three backpacks pop up with their owners' faces; a backpack dragged onto its own child
// sends that child to the bus, where it takes the next seat (2, then 1, then 0). When all three
// sit, WaitBuss closes the click gate, the bus drives off to the right and the game returns to
// the start level. No progress bar and no `next`: the level always ends with a return.
//
// The level has no E_Level member; its index is kIdLevel. f_DonePlayer hands out each seat once:
// a call after the third answers null and changes nothing.

#include <vector>

#include "game/core/c_level.h"

namespace engine {
class GameObject;
}

namespace game {

class C_Backpacks;
class C_Bus;

class C_MG_Final : public C_Level {
 public:
  static constexpr int kIdLevel = 8;

  void Load(const engine::FieldReader& fields) override;

  void f_StartGame() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
  void f_Diactiv() override;

  // A child has reached the bus: the seat it sits on, or null once every seat is taken.
  [[nodiscard]] engine::GameObject* f_DonePlayer() override;
  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayMove() override;

  [[nodiscard]] C_Bus* Bus() const { return c_bus; }
  [[nodiscard]] C_Backpacks* Backpack(int _slot) const;
  [[nodiscard]] engine::GameObject* Seat(int _id) const;
  [[nodiscard]] int Count() const { return m_count; }
  [[nodiscard]] bool IsLeaving() const { return m_leaving; }

 private:
  engine::Routine WaitBuss();

  C_Bus* c_bus = nullptr;
  std::vector<C_Backpacks*> c_backpacks;       // by slot; 3 when the scene is right
  std::vector<engine::GameObject*> mt_parent;  // the seats; 3 when the scene is right
  int m_count = 3;
  bool m_leaving = false;
  engine::RoutineHandle m_waitBuss;
};

}  // namespace game
