#pragma once
// Level 3, the kitchen. The three children wait at the table; three aprons pop up, one in each
// child's colour, and are dragged onto their owners. Dressed, each child gets a tray with its two
// dishes, then a glass of milk, each dragged onto the child (a star per meal, one for the aprons:
// ten stars fill the bar of 19). The ninth meal ends the level by itself five seconds later; the
// full bar's `next` may leave earlier. Either way the level changes once: leaving stops the timer
// and no timer starts on a level being left; the timer closes the click gate when it fires.
//
// m_count: aprons still missing (3 down to 0), then meals eaten (0 up to 9).

#include <memory>
#include <vector>

#include "engine/core/vec.h"
#include "game/core/c_level.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class C_Apron;
class C_Eat;
class C_EatActiv;

class C_MG_Kitchen : public C_Level {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_StartGame() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
  void f_Diactiv() override;

  // An apron was put on; the third sends the aprons' star and brings the trays (gate closed).
  void f_ChangeCountApron() override;
  // A meal is over; the ninth starts the wait that ends the level.
  void f_ChangeCountEat() override;
  // The apron a child wears from now on in this visit: the worn picture for its slot goes onto
  // its torso; the level takes the pictures back when it starts and when it is left.
  void f_WearApron(int _id, const std::shared_ptr<const engine::Sprite>& _sprite);
  [[nodiscard]] bool IsWorn(int _slot) const;
  // Where a glass given to the child in _slot flies to (world); _fallback without a target.
  [[nodiscard]] engine::Vec3 f_MilkPoint(int _slot, engine::Vec3 _fallback) const;

  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayMove() override;

  [[nodiscard]] int Count() const { return m_count; }
  [[nodiscard]] bool IsWaiting() const;
  [[nodiscard]] const std::vector<C_Apron*>& Aprons() const { return c_apron; }
  [[nodiscard]] const std::vector<C_EatActiv*>& Trays() const { return c_eatActiv; }
  // The world point a child in a slot is given things at: its chest, clear of the table.
  [[nodiscard]] engine::Vec3 f_FeedPoint(int _slot) const;

 private:
  engine::Routine IEWait();
  [[nodiscard]] bool f_Leaving() const;
  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayDrop(C_Touch* _item, int _owner) const;
  void f_TakeOffAprons();

  std::vector<C_Apron*> c_apron;
  std::vector<C_EatActiv*> c_eatActiv;
  std::vector<engine::GameObject*> mt_milk;
  // Added to a child's position (its feet) where the apron hint ends and a child is fed.
  engine::Vec2 m_feedOffset{0, 0};
  // The worn aprons by slot (may be absent), where they sit on a torso and their size there.
  std::vector<engine::GameObject*> mg_worn;
  engine::Vec3 m_wornPos{0, 0.1f, -0.0005f};
  float m_wornScale = 0.5f;
  int m_count = 3;
  bool m_leaving = false;
  engine::RoutineHandle m_wait;
};

}  // namespace game
