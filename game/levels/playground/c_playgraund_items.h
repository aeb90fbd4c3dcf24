#pragma once
// One ride of the playground (by m_idItems: 0 swing, 1 trampoline, 2 hill, 3 and 5 cars, 4 ball
// pool). A child dropped on it is hidden and the ride shows its own picture of that child riding,
// runs its "Work" animation and particles, sends a star and plays its sounds on the child's voice
// channel; after m_workTime the child goes home cheering and the ride rests. A child dropped on a
// busy ride takes the place (the earlier rider goes home at once, silenced; a new star). A press
// (only while the click gate is open) pulls the rider off into the finger, or, on an empty ride,
// wiggles it and plays its sound once on slot 0's voice channel.

#include <memory>
#include <vector>

#include "game/core/c_touch.h"
#include "game/players/c_drop_target.h"

namespace engine {
class Animator;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_Player;

class C_PlaygraundItems : public C_Touch, public C_DropTarget {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init();
  // _idPlayer is the child id (0..5): the picture of that child on this ride is shown.
  void f_UsedItems(C_Player* _player, int _idPlayer) override;
  void f_Down(engine::Vec2 _pos) override;
  void f_DoneWork();

  // The ride's look chosen at level start: ms_carSprite[_id] on ms_carSR. False (and nothing
  // changes) when the ride has no such renderer or no such sprite.
  bool f_SetCarSprite(int _id);
  [[nodiscard]] bool HasCar() const { return ms_carSR != nullptr && !ms_carSprite.empty(); }
  [[nodiscard]] int CarSprites() const { return static_cast<int>(ms_carSprite.size()); }
  [[nodiscard]] const engine::SpriteRenderer* CarRenderer() const { return ms_carSR; }

  // The ride's sound (a player clip index) by ride kind; -1 for a kind outside the table.
  [[nodiscard]] static int f_Saund(int _idItems);

  [[nodiscard]] C_Player* UsedPlayer() const { return c_usedPlayer; }
  [[nodiscard]] bool IsWorking() const;
  // The picture shown for a child id; null when none (or the id is outside the list).
  [[nodiscard]] const engine::GameObject* PlayerWork(int _idPlayer) const;

  int m_idItems = 0;
  float m_workTime = 6.0f;

 private:
  engine::Routine IEWork();
  engine::Routine IESaundWorkPlayer();
  void f_HidePlayerWork();
  void f_Trigger(const char* _name);
  void f_StopWork();

  engine::Animator* ma_anim = nullptr;
  std::vector<engine::GameObject*> mg_playerWork;
  engine::GameObject* mg_particle = nullptr;
  engine::SpriteRenderer* ms_carSR = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_carSprite;
  C_Player* c_usedPlayer = nullptr;
  engine::RoutineHandle m_work;
  engine::RoutineHandle m_saund;
};

}  // namespace game
