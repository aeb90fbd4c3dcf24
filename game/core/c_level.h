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

#include <optional>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace game {

class C_Player;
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

  [[nodiscard]] virtual std::optional<S_AutoplayMove> f_AutoplayMove() { return std::nullopt; }
};

}  // namespace game
