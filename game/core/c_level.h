#pragma once
// Base of every level. A level is a scene object that is inactive except while it runs. The game
// manager calls, in this order per visit: f_StartGame at full black (activate, reset every item),
// IEActiv after the fade-in (show buttons, bar, first hint, then open the click gate), IEDiactiv
// when the level is left (stop its own timers first, hide buttons 5 and 6, take the bar down, run
// the win routine when won), and f_Diactiv at the next full black (silence what the level
// started, deactivate). IEActiv and IEDiactiv are started on the level itself, so hiding the
// level ends them.
//
// f_AutoplayMove tells the game's autoplay what a child would do next in this level: a tap on an
// item, a drag of an item to a place, or a long press. The level answers only while its click gate
// is open; nothing (the default) means there is nothing to do right now.
//
// The children and their controller sit below the levels and reach the running level only
// through this base: each call below is what a child's action tells one level (the kitchen, the
// bedroom, ...) and does nothing in every other level.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class C_Player;
class C_Swimmer;
class C_Touch;

struct S_AutoplayMove {
  C_Touch* m_item = nullptr;             // pressed at its collider's centre
  std::optional<engine::Vec3> m_dropAt;  // a world point to drag to; none for a tap
  int m_holdFrames = 3;                  // frames the finger stays down (after the drag, if any)
  // With no item: a tap at this world point (a collider that is not an item, such as a lamp
  // switched through the level object's own press).
  std::optional<engine::Vec3> m_pressAt;

  [[nodiscard]] static S_AutoplayMove Tap(C_Touch* _item) {
    return {_item, std::nullopt, 3, std::nullopt};
  }
  [[nodiscard]] static S_AutoplayMove Drag(C_Touch* _item, engine::Vec3 _to) {
    return {_item, _to, 3, std::nullopt};
  }
  [[nodiscard]] static S_AutoplayMove TapAt(engine::Vec3 _world) {
    return {nullptr, std::nullopt, 3, _world};
  }
  [[nodiscard]] static S_AutoplayMove Hold(C_Touch* _item, int _frames) {
    return {_item, std::nullopt, _frames, std::nullopt};
  }
};

class C_Level : public engine::Component {
 public:
  virtual void f_Init();
  virtual void f_StartGame();
  virtual engine::Routine IEActiv() = 0;
  virtual void f_ClikPlayer(C_Player* _player) { (void)_player; }
  virtual engine::Routine IEDiactiv() = 0;
  virtual void f_Diactiv();
  // The play button: the first level starts the day; every other level ignores it.
  virtual void f_ActivGame() {}

  // Bus ride to kindergarten: a child steps in at the door (_activ opens it).
  virtual void f_OpenDoor(bool _activ) { (void)_activ; }
  // Game room: the children play with item _idItems.
  virtual void f_WorkItems(int _idItems) { (void)_idItems; }
  // Kitchen: an apron was put on; a meal is over.
  virtual void f_ChangeCountApron() {}
  virtual void f_ChangeCountEat() {}
  // Bedroom: the third pajamas (the blankets come), the third blanket (the lamp), the end of
  // the sleep.
  virtual void f_ActivBlanket() {}
  virtual void f_ActivLight() {}
  virtual void f_DoneSleep() {}
  // Playground: the child in slot _idPlayer is pressed (_activ) or released.
  virtual void f_ActivItems(bool _activ, int _idPlayer) {
    (void)_activ;
    (void)_idPlayer;
  }
  // Swimming pool: the slot-0 child has its ring; a swimmer has arrived.
  virtual void f_StartSwim() {}
  virtual void f_DoneSwim(engine::Transform* _transform, C_Swimmer* _player) {
    (void)_transform;
    (void)_player;
  }
  // Music room: +1 when a child starts playing an instrument, -1 when one stops.
  virtual void f_ActivInstrument(int _add) { (void)_add; }
  // Ride home: the seat for a child that has reached the bus; null (the default) for none.
  [[nodiscard]] virtual engine::GameObject* f_DonePlayer() { return nullptr; }

  [[nodiscard]] virtual std::optional<S_AutoplayMove> f_AutoplayMove() { return std::nullopt; }
};

}  // namespace game
