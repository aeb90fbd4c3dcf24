#pragma once
// The bedroom's alarm clock. It has no tap of its own; f_Work rings it at wake-up (its sound and
// the animator's "Work" state, which settles back to "AlarmClock" by itself) or, when it is
// ringing already, sends it back to rest. A clock between states ignores the call.

#include "game/core/c_touch.h"

namespace engine {
class Animator;
}

namespace game {

class C_AlarmClock : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Work();

  [[nodiscard]] bool IsWorking() const;

 private:
  engine::Animator* ma_anim = nullptr;
};

}  // namespace game
