#pragma once
// Base of every item a finger can press: the touch controller calls f_Down when the tracked finger
// goes down on the item's box collider, then f_Drag and f_Up for the same finger. f_OffOnCollider
// switches the collider so that the item can or cannot be hit; a held item keeps its finger.

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class BoxCollider;
}

namespace game {

class C_Touch : public engine::Component {
 public:
  virtual void f_Down(engine::Vec2 _pos) { (void)_pos; }
  virtual void f_Drag(engine::Vec2 _pos) { (void)_pos; }
  virtual void f_Up(engine::Vec2 _pos) { (void)_pos; }
  virtual void f_OffOnCollider(bool _activ);

  // The item's box collider, looked up on first use; null when the object has none.
  [[nodiscard]] engine::BoxCollider* Collider();
  [[nodiscard]] bool IsColliderOn();

 private:
  engine::BoxCollider* mc_collider = nullptr;
};

}  // namespace game
