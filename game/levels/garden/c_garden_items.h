#pragma once
// One job of the garden (berry bush, apple tree, flowerbed, vegetable bed, fence). A child
// dropped on it (f_UsedItems) is hidden, the job shows its own picture of that child at work,
// sends a star and runs IEWork by itself; at its end (f_DoneWork) the child pops back to its place
// and cheers and IEWait slowly resets the job. A touch on a working job pulls the child out into
// the finger. Dropping another child on a working job restarts the work with the new child and
// sends the earlier one home. IEWork and IEWait are started and stopped by name; a fresh IEWork
// also stops the reset's growing part (IEScale), so nothing picked grows back during the work.

#include <initializer_list>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/core/c_touch.h"
#include "game/players/c_drop_target.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class C_Player;

class C_GardenItems : public C_Touch, public C_DropTarget {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Down(engine::Vec2 _pos) override;
  virtual void f_Init();
  virtual void f_DoneWork();
  virtual engine::Routine IEWork() = 0;
  virtual engine::Routine IEWait() = 0;
  virtual void f_ClearPlayers();

  void f_UsedItems(C_Player* _player, int _usedPlayer) override;

  [[nodiscard]] C_Player* UsedPlayer() const { return c_usedPlayer; }
  // The picture of a character at work here, or null for an index outside the cast.
  [[nodiscard]] engine::GameObject* PlayerPicture(int _usedPlayer) const;

 protected:
  // The first step of every IEWork: the reset stops (with the part it is growing) and a star
  // flies from the job to the bar.
  void f_StartWork();
  void f_StartWait();
  // A berry, apple or weed grows from its current size to 1, overshooting to 1.2, in half a
  // second.
  engine::Routine IEScale(engine::Transform* _part, engine::AnimationCurve& _curve);
  // The reset of picked parts: each part below full size grows in turn, in list order.
  engine::Routine IEGrowParts(const std::vector<engine::GameObject*>& _parts,
                              engine::AnimationCurve& _curve);
  // Every part picked (scale 0).
  static void f_ClearParts(const std::vector<engine::GameObject*>& _parts);
  // Replaces the curve's keys by these (the scene gives only its first shape).
  static void f_SetKeys(engine::AnimationCurve& _curve,
                        std::initializer_list<engine::Keyframe> _keys);
  void f_SetColliderSize(engine::Vec3 _size);
  [[nodiscard]] static engine::Transform* f_At(const std::vector<engine::GameObject*>& _list,
                                               std::size_t _id);

  std::vector<engine::GameObject*> mg_players;
  C_Player* c_usedPlayer = nullptr;
};

}  // namespace game
