#pragma once
// The animation and voice layer of a child: every request names an E_Animation state, which
// becomes a trigger of the child's animator and, for some states, a voice on the child's slot.
// It also picks the child's small reactions (win, waiting for food, idle fidget) from the state
// its animator is in. Values outside the table (and jumpEat) do nothing.

#include <memory>
#include <string_view>

#include "game/core/c_touch.h"
#include "game/players/e_animation.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace game {

class C_PlayerAnimation : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Update() override;

  void f_ResetAnimation();
  void f_SetNewAnimator(const std::shared_ptr<const engine::AnimatorController>& _anim);
  void f_SetAnimation(E_Animation _enum);
  void f_SetWin();
  void f_SetWaitEat(bool _wait);
  void f_SetDontPlay();

  // The trigger last sent (empty before the first), for tests and the autoplay's log.
  [[nodiscard]] const std::string& LastTrigger() const { return m_lastTrigger; }
  [[nodiscard]] bool IsVisible() const;

  int m_idPlayerSaund = 0;

 protected:
  // Whether the animator is in the named state of layer 0; a transition counts only if
  // _inTransition allows it.
  [[nodiscard]] bool f_InState(std::string_view _name, bool _inTransition = false) const;
  void f_Voice(int _id);
  void f_Cheer();
  [[nodiscard]] virtual bool f_IsPlaygraund() const { return false; }

  engine::Animator* ma_anim = nullptr;
  std::shared_ptr<const engine::AnimatorController> ma_idleX;
  bool m_playSaund = false;

 private:
  void f_Trigger(std::string_view _name);

  std::string m_lastTrigger;
};

}  // namespace game
