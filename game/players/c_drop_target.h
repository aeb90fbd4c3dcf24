#pragma once
// A place a dragged child can be dropped on: a garden job, a playground ride, an instrument. On
// release the child's ray looks for one under it with the tag its level uses ("Items", "Input")
// and hands itself over with its child id (0..5); the place decides what the child does there.
// An object that carries the tag but no drop target (a butterfly) is no place, and the child
// walks back.

namespace game {

class C_Player;

class C_DropTarget {
 public:
  virtual void f_UsedItems(C_Player* _player, int _usedPlayer) = 0;

 protected:
  ~C_DropTarget() = default;
};

}  // namespace game
