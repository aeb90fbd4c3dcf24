#pragma once
// Level 0, the start screen and the bus ride: quit, settings, sound and play slide in; play brings
// the bus, three children step off, the bus leaves, and each tapped child walks into the
// kindergarten. The third child inside asks for the next level (through the player controller).

#include "game/core/c_level.h"

namespace engine {
class GameObject;
}

namespace game {

class C_Bus;

class C_MG_Start : public C_Level {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_StartGame() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
  void f_Diactiv() override;

  void f_OpenDoor(bool _activ) override;
  void f_ActivGame() override;
  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayMove() override;

  [[nodiscard]] C_Bus* Bus() const { return c_bus; }
  [[nodiscard]] bool IsDoorOpen() const;

 private:
  engine::Routine IEActivGame();

  engine::GameObject* mg_door = nullptr;
  C_Bus* c_bus = nullptr;
};

}  // namespace game
