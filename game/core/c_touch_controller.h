#pragma once
// Follows one finger at a time: a finger that goes down on an item tagged "Player", "Input" or
// "Items" makes it the held item, which then gets the drag and release of that finger only.
// Input can be switched off (_isWork) while an SDK screen or an ad covers the game: presses are
// then ignored, but the tracked finger's end or cancel still ends the tracking (its release is
// not passed on), so a finger lifted under an ad never blocks later presses.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/input/touch.h"

namespace game {

class C_Touch;

class C_TouchController : public engine::Component {
 public:
  void f_Init();
  void Update() override;

  // One step per touch record; f_Down returns whether the touch took hold of an item.
  bool f_Down(const engine::Touch& _item);
  void f_Drag(const engine::Touch& _item);
  void f_Up(const engine::Touch& _item);

  // Hands the tracked finger over to another item, which gets f_Down at its own position.
  void f_SetTouch(C_Touch* _touch);
  void f_SetTouch();
  void f_DoneTouch();

  void _isWork(bool _value) { m_isWork = _value; }
  [[nodiscard]] bool IsWork() const { return m_isWork; }
  [[nodiscard]] C_Touch* Held() const { return c_touch; }
  [[nodiscard]] int FingerId() const { return m_fingerId; }

  // The world point under a screen position, at the main camera's depth; empty without a camera.
  [[nodiscard]] static std::optional<engine::Vec3> ScreenToWorld(engine::Vec2 _screen);

  static inline C_TouchController* mc_this = nullptr;

  ~C_TouchController() override;

 private:
  C_Touch* c_touch = nullptr;
  int m_fingerId = -1;
  bool m_isWork = true;
};

}  // namespace game
