#pragma once
// Owns the six children: chooses the three that play (anew at every start level), places them
// for each level from its placement record, routes taps on a child to what the running level does
// with it, runs group actions (cheer, win) and counters, and makes the children fidget after five
// seconds without a press once a level has faded in. Slots are 0..2 (the playing trio), child ids
// 0..5 (the cast); every operation says which. Ids and slots outside their range do nothing.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "game/players/s_player_struct.h"

namespace engine {
class Transform;
}

namespace game {

class C_Player;
class C_Swimmer;

class C_PlayerController : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  // The registry's read-ahead: each level record's animation sets (S_PlayerStruct::ReadAhead).
  static void ReadAhead(const engine::FieldReader& fields,
                        std::vector<std::shared_ptr<const void>>& keep);
  void Update() override;
  ~C_PlayerController() override;

  void f_Init();
  void f_ChoisePlayers();
  void f_ReloadedPlayer();
  void f_ActivPlayer(int _idLevel);
  [[nodiscard]] engine::Vec2 f_GetRandomPlayer() const;
  [[nodiscard]] engine::Vec2 f_GetPlayerVector(int _idPlayer) const;

  void f_ClikPlayer(C_Player* _player);
  void f_UpClikPlayer(C_Player* _player);
  [[nodiscard]] bool f_CheckClik() const;

  engine::Routine IEOffBuss();
  void f_ActivPlayerGoToKindergarden();
  [[nodiscard]] float f_GetZPos();
  void f_DoneMuveToKindergarden();

  void f_WorkPlayRoomItems(int _idItems);
  void f_RestartAnimationItems();
  void f_StopWorkPlayRoomItems();

  // Kitchen, by child id (0..5): an apron put on (cheer, burst, the kitchen counts it), a dish or
  // the milk given (the child eats or drinks).
  void f_AddApron(int _id);
  void f_AddEat(int _id, bool _milk);
  // Kitchen and ride home, by child id: the child's f_SetWaitEat.
  void f_WaitEat(bool _wait, int _idPlayer);

  // Ride home, by child id: the owner of a picked-up backpack cheers.
  void f_ActivBackpacks(int _id);
  // The depth for the next child boarding the bus: 0.5 nearer than the previous one.
  [[nodiscard]] float f_GetZPosFinal();
  // Starts the depth counter of a level whose children stack one in front of the other.
  void f_SetZPos(float _zPos) { m_zPos = _zPos; }
  // Playground: the child in the slot looks sad if its figure is shown; answers whether it was.
  bool f_GetPlayerPlaygraund(int _id);
  // Swimming pool. f_AddLifbouys takes a child id (0..5): particles at the child, pose idleSwim,
  // and for the slot-0 child the pool's race begins. The others address the swimmer's slot.
  void f_AddLifbouys(int _id);
  void f_GoToSwimPool(const C_Swimmer* _player);
  void f_StartSwim();
  void f_DoneSwim(engine::Transform* _transform, C_Swimmer* _player);
  // Bedroom, by slot. m_count counts the pajamas, then (set to 3 again) the blankets: the third
  // pajamas brings the blankets, the third blanket the lamp. f_Sleep starts IEWaitSleep, which
  // after 16 s closes the click gate and wakes the bedroom, and 2 s later the children.
  void f_PajamasWork(int _id, bool _activ);
  void f_PajamasUsed(int _id);
  void f_BlanketWork(int _id, bool _activ);
  void f_BlanketUsed(int _id);
  void f_Sleep();
  engine::Routine IEWaitSleep();
  void f_Dreams(int _id);

  void f_WinLevel();
  engine::Routine IEWinLevel();
  engine::Routine IEWaitClik(float _time);

  // The child with a child id (0..5), or null.
  [[nodiscard]] C_Player* PlayerById(int _id) const;
  // The child in a slot (0..2), or null.
  [[nodiscard]] C_Player* PlayerInSlot(int _slot) const;
  [[nodiscard]] const std::array<int, 3>& UsedPlayers() const { return m_usedPlayer; }
  [[nodiscard]] int Count() const { return m_count; }
  [[nodiscard]] const std::vector<C_Player*>& Players() const { return c_player; }

  int e_enum = 0;
  static inline C_PlayerController* mc_this = nullptr;

 private:
  std::vector<C_Player*> c_player;
  std::array<int, 3> m_usedPlayer{0, 1, 2};
  float m_timeIdle = 0;
  int m_count = 3;
  float m_zPos = -2;
  std::vector<S_PlayerStruct> s_struct;
};

}  // namespace game
