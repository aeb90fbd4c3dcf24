#pragma once
// What the children's controller and the level's base know of a swimmer, the carrier of one
// child in the swimming pool: the slot (0..2) of the child it carries. The swimmer itself, its
// jump and its race, belongs to the pool; the controller hides or shows that child and hands the
// swimmer back to the running level when it arrives.

namespace game {

class C_Swimmer {
 public:
  [[nodiscard]] virtual int f_PlayerId() const = 0;

 protected:
  ~C_Swimmer() = default;
};

}  // namespace game
