/*
 * Drives the clock's animator by state name and trigger, and does nothing when the animator is
 * missing.
 */
#include "game/levels/bedroom/c_alarm_clock.h"

#include "engine/anim/animator.h"
#include "engine/resources/field_reader.h"
#include "game/levels/bedroom/bedroom_support.h"

namespace game {

void C_AlarmClock::Load(const engine::FieldReader& fields) {
  fields.Component("ma_anim", ma_anim);
}

// The next state counts too, so this is already true while the animator is still blending into
// "Work".
bool C_AlarmClock::IsWorking() const {
  if (ma_anim == nullptr) return false;
  return ma_anim->GetCurrentAnimatorStateInfo(0).IsName("Work") ||
         ma_anim->GetNextAnimatorStateInfo(0).IsName("Work");
}

void C_AlarmClock::f_Work() {
  // A trigger set during a transition could act later, so such calls are dropped.
  if (ma_anim == nullptr || ma_anim->IsInTransition(0)) return;
  const engine::AnimatorStateInfo state = ma_anim->GetCurrentAnimatorStateInfo(0);
  if (state.IsName("AlarmClock")) {
    bedroom::f_Saund(5);
    ma_anim->SetTrigger("Work");
  } else if (state.IsName("Work")) {
    ma_anim->SetTrigger("Idle");
  }
}

}  // namespace game
