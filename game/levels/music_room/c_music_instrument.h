#pragma once
// One instrument of the music room (drum kit, stage, synthesizer), tagged "Input" so that a child
// dropped on it is found by the child's ray. A dropped child takes its place under
// mt_parentPlayer and plays (f_Used); a child already there is swapped out and walks back. While
// a child plays, IEActiv moves the instrument in rhythm and the instrument's track is audible
// (m_idInstrument: 0 drum, 1 guitar, 2 synthesizer). A tap (click gate open) takes the child off
// again, still under the finger. Subclasses add their own motion; the base has none.

#include "engine/core/vec.h"
#include "game/core/c_touch.h"
#include "game/players/c_drop_target.h"
#include "game/players/e_animation.h"

namespace engine {
class GameObject;
}

namespace game {

class C_Player;

class C_MusicInstrument : public C_Touch, public C_DropTarget {
 public:
  void Load(const engine::FieldReader& fields) override;

  virtual void f_Init();
  virtual void f_Used(C_Player* _player);
  // The drop of a child: f_Used.
  void f_UsedItems(C_Player* _player, int _usedPlayer) override;
  virtual void f_Activ(bool _activ);
  virtual engine::Routine IEActiv();
  void f_Down(engine::Vec2 _pos) override;

  [[nodiscard]] C_Player* UsedPlayer() const { return c_usedPlayer; }
  [[nodiscard]] int IdInstrument() const { return m_idInstrument; }

 protected:
  // Unmutes or mutes this instrument's track; the first unmute starts all three in step.
  void f_PlayTrack(bool _activ) const;

  E_Animation e_playerAnim = E_Animation::idle;
  engine::Vec3 m_playerPos{};
  float m_scalePlayer = 1.0f;
  engine::GameObject* mt_parentPlayer = nullptr;
  C_Player* c_usedPlayer = nullptr;
  int m_idInstrument = 0;
};

}  // namespace game
