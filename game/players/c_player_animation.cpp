/*
 * Turns requests for a child's mood or action into animator triggers and voices, and picks
 * reactions from the state the animator is in. f_SetAnimation is the one table: f_SetWin,
 * f_SetWaitEat and f_SetDontPlay test the state with f_InState and then go through it. Voices come
 * two ways: together with the trigger in f_SetAnimation, or from Update, which waits until the
 * animator has reached certain states. The animator and the sound controller may each be absent;
 * calls on them are then skipped.
 */
#include "game/players/c_player_animation.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"

namespace game {
namespace {
// Range excludes its upper end for whole numbers, so the draw is 0 or 1, an even chance.
bool Coin() {
  return engine::Random::Range(0, 2) == 0;
}
}  // namespace

void C_PlayerAnimation::Load(const engine::FieldReader& fields) {
  fields.Component("ma_anim", ma_anim);
  if (fields.Has("ma_idleX"))
    ma_idleX = engine::AnimatorController::Load(fields.String("ma_idleX"));
}

bool C_PlayerAnimation::IsVisible() const {
  return Object().IsActiveInHierarchy();
}

void C_PlayerAnimation::f_ResetAnimation() {
  if (ma_anim != nullptr && ma_idleX) ma_anim->SetController(ma_idleX);
}

void C_PlayerAnimation::f_SetNewAnimator(
    const std::shared_ptr<const engine::AnimatorController>& _anim) {
  if (ma_anim != nullptr && _anim) ma_anim->SetController(_anim);
}

void C_PlayerAnimation::f_Trigger(std::string_view _name) {
  // Recorded even when there is no animator, so LastTrigger still tells what was asked for.
  m_lastTrigger = std::string(_name);
  if (ma_anim != nullptr) ma_anim->SetTrigger(_name);
}

void C_PlayerAnimation::f_Voice(int _id) {
  if (C_SaundController::mc_this != nullptr)
    C_SaundController::mc_this->f_Players(_id, m_idPlayerSaund);
}

void C_PlayerAnimation::f_Cheer() {
  f_Voice(engine::Random::Range(0, 8));
}

bool C_PlayerAnimation::f_InState(std::string_view _name, bool _inTransition) const {
  if (ma_anim == nullptr || ma_anim->Controller() == nullptr) return false;
  // By default a running transition answers false, so a reaction is not picked while the animator
  // is still on its way between states.
  if (!_inTransition && ma_anim->IsInTransition(0)) return false;
  return ma_anim->GetCurrentAnimatorStateInfo(0).IsName(_name);
}

void C_PlayerAnimation::f_SetAnimation(E_Animation _enum) {
  using A = E_Animation;
  switch (_enum) {
    case A::idle:
      f_Trigger("Idle");
      break;
    case A::joy:
    case A::jump:
      // joy and jump share this toss; jumpPlaygraund is the case that gives a plain Jump without a
      // voice.
      f_Trigger(Coin() ? "Jump" : "Joy");
      f_Cheer();
      break;
    case A::walk_back:
      f_Trigger("Walk_Back");
      f_Voice(8);
      break;
    case A::walk_side:
      f_Trigger("Walk_Side");
      f_Voice(8);
      break;
    case A::trambling:
      f_Trigger("Trambling");
      f_Voice(engine::Random::Range(9, 12));
      break;
    case A::sleep:
      f_Trigger("Sleep");
      f_Voice(15);
      break;
    case A::sad:
      f_Trigger("Sad");
      break;
    case A::swing:
      f_Trigger("Swing");
      break;
    case A::car:
      f_Trigger("Car");
      break;
    case A::hil:
      f_Trigger("Hil");
      break;
    case A::bal:
      f_Trigger("Bal");
      break;
    case A::jumpPlaygraund:
      f_Trigger("Jump");
      break;
    case A::goToSlide:
      f_Trigger("GoToSlide");
      break;
    case A::jump_rope_left_hand:
      f_Trigger("Jump_rope_left_hand");
      break;
    case A::jump_rope_right_hand:
      f_Trigger("Jump_rope_right_hand");
      break;
    case A::jumpRope:
      f_Trigger("JumpRope");
      break;
    case A::bubble:
      f_Trigger("Bubble");
      break;
    case A::drawPaper:
      f_Trigger("DrawPaper");
      break;
    case A::reads_books_letters:
      f_Trigger("Reads_books_letters");
      break;
    case A::looking_leaves:
      f_Trigger("Looking_leaves");
      break;
    case A::fold_paper:
      f_Trigger("Fold_paper");
      break;
    case A::reads_books_numbers:
      f_Trigger("Reads_books_numbers");
      break;
    case A::idleSwim:
      f_Trigger("IdleSwim");
      f_Cheer();
      break;
    case A::swim:
      f_Trigger("Swim");
      break;
    case A::drink:
      f_Trigger("Drink");
      break;
    case A::eat:
      f_Trigger("Eat");
      break;
    case A::drums:
      f_Trigger("Drums");
      break;
    case A::sing:
      f_Trigger("Sing");
      break;
    case A::syntesizer:
      f_Trigger("Syntesizer");
      break;
    case A::wait: {
      const int pick = engine::Random::Range(0, 3);
      if (pick == 2) {
        // Reuses the joy case, which cheers by itself; returning here keeps the voice from being
        // started twice.
        f_SetAnimation(A::joy);
        return;
      }
      f_Trigger(pick == 0 ? "Waving_with_one_hand" : "Waving_with_two_hands");
      f_Cheer();
      break;
    }
    case A::joySwim:
      f_Trigger("JoySwim");
      f_Cheer();
      break;
    case A::joyEat:
      // No voice here: Update cheers once Joy_Eat or Jump_Eat is reached.
      f_Trigger(Coin() ? "JumpEat" : "JoyEat");
      break;
    case A::jumpEat:
      break;
    case A::waiting_for_food:
      f_Trigger("Waiting_for_food");
      break;
    case A::joy_sleep:
      f_Trigger(Coin() ? "Joy_sleep_1" : "Joy_sleep_2");
      f_Cheer();
      break;
    case A::sleepDone:
      f_Trigger(Coin() ? "Joy_sleep_Wait" : "Jump_sleep_Wait");
      f_Cheer();
      break;
    case A::joyWin:
      f_Trigger("JoyWin");
      f_Voice(8);
      break;
    case A::idleSitting:
      // Stops only this child's slot, for instance the voice joyWin started on the way to the bus
      // seat.
      if (C_SaundController::mc_this != nullptr)
        C_SaundController::mc_this->f_StopPlayers(m_idPlayerSaund);
      f_Trigger("IdleSitting");
      break;
    default:
      break;
  }
}

// Acts only from a settled idle state. IEWinLevel can therefore call it every frame: a child
// already cheering, or in transition, is left alone until it is idle again.
void C_PlayerAnimation::f_SetWin() {
  if (!IsVisible()) return;
  if (f_InState("Idle")) {
    f_SetAnimation(E_Animation::joy);
  } else if (f_InState("Idle_Eat")) {
    f_SetAnimation(E_Animation::joyEat);
  } else if (f_InState("Idle_swims")) {
    f_SetAnimation(E_Animation::joySwim);
  }
}

// Waiting starts only from Idle_Eat, and an end to waiting is ignored there, as the child is idle
// already. From another state false sends Idle and true does nothing.
void C_PlayerAnimation::f_SetWaitEat(bool _wait) {
  if (!IsVisible()) return;
  if (f_InState("Idle_Eat")) {
    if (_wait) f_SetAnimation(E_Animation::waiting_for_food);
  } else if (!_wait) {
    f_SetAnimation(E_Animation::idle);
  }
}

void C_PlayerAnimation::f_SetDontPlay() {
  if (!IsVisible()) return;
  // One call in four (pick 0) ends early: sad on the playground, nothing elsewhere. The other
  // three answer by state, and a state outside the three idles does nothing.
  const int pick = engine::Random::Range(0, 4);
  if (pick == 0) {
    if (f_IsPlaygraund()) f_SetAnimation(E_Animation::sad);
    return;
  }
  if (f_InState("Idle")) {
    f_SetAnimation(E_Animation::wait);
  } else if (f_InState("Idle_swims")) {
    f_SetAnimation(E_Animation::joySwim);
  } else if (f_InState("Idle_Eat")) {
    f_SetAnimation(E_Animation::joyEat);
  }
}

void C_PlayerAnimation::Update() {
  if (ma_anim == nullptr || ma_anim->Controller() == nullptr) return;
  // m_playSaund allows one voice per visit: it is set when the voice starts and cleared in an idle
  // state. Without it the voice would start anew on each frame spent in Yawns or Joy_Eat.
  if (!m_playSaund) {
    if (f_InState("Yawns")) {
      f_Voice(engine::Random::Range(12, 15));
      m_playSaund = true;
    } else if (f_InState("Joy_Eat") || f_InState("Jump_Eat") || f_InState("Jump 0")) {
      f_Cheer();
      m_playSaund = true;
    }
  }
  if (f_InState("Idle", true) || f_InState("Idle_Eat", true) || f_InState("Idle 0")) {
    m_playSaund = false;
  }
}

}  // namespace game
