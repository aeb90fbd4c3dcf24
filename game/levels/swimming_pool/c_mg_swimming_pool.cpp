/*
 * Runs the swimming race from handing out the rings to the podium. f_StartGame resets the round
 * and IEActiv pops up the rings. f_StartSwim then plays the jumps and the countdown before it sets
 * the swimmers and the background moving. Finishers arrive through f_DoneSwim, where m_count is
 * both the number already in and the next podium place, and the third one ends the race. Slot 0 is
 * the player's swimmer: m_win is set only if it comes first, and decides on the confetti and on
 * the winning routine when the level closes.
 */
#include "game/levels/swimming_pool/c_mg_swimming_pool.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_button.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/swimming_pool/c_lifebouys.h"
#include "game/levels/swimming_pool/c_player_swim.h"
#include "game/levels/swimming_pool/c_progress_swim.h"
#include "game/levels/swimming_pool/c_swim_button.h"
#include "game/levels/swimming_pool/c_timer_swimming_pool.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
constexpr int kRingPop = 1;    // "Saund/Choise/ScaleButtonPlayer"
constexpr int kWinSwim = 13;   // "Saund/SwimmingPool/WinSwim"
constexpr int kLoopCount = 9;  // "Saund/SwimmingPool/CountSwim"
constexpr int kLoopSwim = 10;  // "Saund/SwimmingPool/Swim"

C_SaundController* Saund() {
  return C_SaundController::mc_this;
}
void PlayOther(int _id) {
  if (Saund() != nullptr) Saund()->f_PlayOtherSaund(_id);
}
// Returns null for an index outside the list, so a level with fewer swimmers, rings or places
// skips them instead of reading past the end.
template <class T>
T* At(const std::vector<T*>& _list, int _i) {
  return _i >= 0 && _i < static_cast<int>(_list.size()) ? _list[static_cast<std::size_t>(_i)]
                                                        : nullptr;
}
// Where a finger finds a child: the centre of its collider.
engine::Vec3 CenterOf(C_Touch& _item) {
  // The collider centre is local to the item, so it is turned into a world point; without a
  // collider the item's own origin is used.
  const engine::BoxCollider* box = _item.Collider();
  return _item.GetTransform().TransformPoint(box != nullptr ? box->Center() : engine::Vec3{});
}
}  // namespace

void C_MG_SwimmingPool::Load(const engine::FieldReader& fields) {
  fields.Components("c_playerSwims", c_playerSwims);
  fields.Component("c_timer", c_timer);
  fields.Component("c_progressBarSwim", c_progressBarSwim);
  fields.Component("c_swimingButton", c_swimingButton);
  fields.Components("c_lifebouys", c_lifebouys);
  fields.Component("mp_particle", mp_particle);
  fields.Object("mt_bgLeft", mt_bgLeft);
  fields.Object("mt_wood", mt_wood);
  fields.Objects("mt_parentPodium", mt_parentPodium);
  ac_muveBg = engine::ReadCurve(fields, "ac_muveBg", ac_muveBg);
  ac_muveWood = engine::ReadCurve(fields, "ac_muveWood", ac_muveWood);
  // A wrong count is only logged. Loading goes on, and later code copes by fetching the entries
  // through At.
  if (c_playerSwims.size() != 3 || c_lifebouys.size() != 3 || mt_parentPodium.size() != 3) {
    engine::Log::Error("game", "%s: needs three swimmers, rings and podium places",
                       fields.Context().c_str());
  }
}

engine::GameObject* C_MG_SwimmingPool::Podium(int _place) const {
  return At(mt_parentPodium, _place);
}

bool C_MG_SwimmingPool::IsConfettiOn() const {
  return mp_emmision != nullptr && mp_emmision->enabled;
}

void C_MG_SwimmingPool::f_Init() {
  // Points into the particle system itself, so writing to enabled switches the real emission. It
  // stays null without particles, hence the null tests elsewhere.
  if (mp_particle != nullptr) mp_emmision = &mp_particle->Emission();
  if (c_progressBarSwim != nullptr) c_progressBarSwim->f_Init();
  if (c_swimingButton != nullptr) c_swimingButton->f_Init();
  C_Level::f_Init();
}

void C_MG_SwimmingPool::f_SetX(engine::GameObject* _layer, float _x) {
  if (_layer == nullptr) return;
  engine::Transform& t = _layer->GetTransform();
  const engine::Vec3 p = t.LocalPosition();
  t.SetLocalPosition({_x, p.y, p.z});
}

void C_MG_SwimmingPool::f_StartGame() {
  if (mp_emmision != nullptr) mp_emmision->enabled = false;
  m_win = false;
  m_count = 0;
  m_speedSwim = 0;
  // Forgets the handle of the previous round, so IEDiactiv does not act on an old wait.
  m_waitWin = {};
  for (int i = 0; i < 3; ++i) {
    if (C_PlayerSwim* swimmer = At(c_playerSwims, i)) swimmer->f_Init(&Object(), i);
  }
  if (c_progressBarSwim != nullptr) c_progressBarSwim->f_Init();
  if (c_swimingButton != nullptr) c_swimingButton->f_Init();
  if (c_timer != nullptr) c_timer->f_Init();
  const C_PlayerController* controller = C_PlayerController::mc_this;
  for (int i = 0; i < 3; ++i) {
    C_Lifebouys* ring = At(c_lifebouys, i);
    if (ring == nullptr) continue;
    // A ring belongs to the character playing in its slot, not to the slot number. If slot 0 holds
    // character 4, ring 0 gets id 4; without a controller the slot number stands in.
    ring->f_Init(controller != nullptr ? controller->UsedPlayers()[static_cast<std::size_t>(i)]
                                       : i);
  }
  // IEMuveBG leaves both layers shifted at the end of a race, so they go back to their starting
  // places here.
  if (mt_bgLeft != nullptr) mt_bgLeft->GetTransform().SetLocalPosition({-2.2f, -0.145f, -0.01f});
  if (mt_wood != nullptr) mt_wood->GetTransform().SetLocalPosition({-2.15f, 0.55f, 0.03f});
  C_Level::f_StartGame();
}

engine::Routine C_MG_SwimmingPool::IEActiv() {
  // The rings pop up a tenth of a second apart, each with its sound; taps wait for the last one.
  const auto pop = [this](int _i) {
    // The routine runs on the ring and its handle is returned, so the caller can choose whether to
    // wait for it.
    C_Lifebouys* ring = At(c_lifebouys, _i);
    return ring != nullptr ? ring->StartRoutine(ring->IEActiv(), "IEActiv")
                           : engine::RoutineHandle{};
  };
  pop(0);
  PlayOther(kRingPop);
  co_await engine::WaitSeconds{0.1f};
  PlayOther(kRingPop);
  pop(1);
  co_await engine::WaitSeconds{0.1f};
  PlayOther(kRingPop);
  // Waits for all that the third ring does. If it flies by itself, that is half a second of
  // growing and half a second of flight, so taps open about 1.2 seconds after the first pop.
  co_await pop(2);
  C_UI::mc_this->f_ActivButton(5);
  C_UI::mc_this->f_OpenLevelClik();
}

void C_MG_SwimmingPool::f_StartSwim() {
  StartRoutine(IEStartSwim(), "IEStartSwim");
}

engine::Routine C_MG_SwimmingPool::IEStartSwim() {
  // Taps stay blocked from here to the end of this routine, through the jumps and the countdown.
  C_UI::mc_this->m_clik = false;
  for (C_PlayerSwim* swimmer : c_playerSwims) {
    // Hung under the left background layer, the swimmers are carried along when IEMuveBG shifts
    // it.
    if (swimmer != nullptr && mt_bgLeft != nullptr)
      swimmer->GetTransform().SetParent(&mt_bgLeft->GetTransform(), true);
  }
  co_await engine::WaitSeconds{0.5f};
  // The jumps go from slot 2 down to 0, two tenths of a second apart. Only the player's jump, the
  // last, is waited for, so the swim button appears after it.
  for (int i = 2; i >= 0; --i) {
    C_PlayerSwim* swimmer = At(c_playerSwims, i);
    if (swimmer == nullptr) continue;
    const engine::RoutineHandle jump =
        swimmer->StartRoutine(swimmer->IEGoToSwimmingPool(), "IEGoToSwimmingPool");
    if (i > 0) {
      co_await engine::WaitSeconds{0.2f};
    } else {
      co_await jump;
    }
  }
  if (c_swimingButton != nullptr) c_swimingButton->f_Activ();
  if (c_timer != nullptr) {
    c_timer->Object().SetActive(true);
    // The countdown is awaited, so nothing below starts before it has finished.
    co_await c_timer->StartRoutine(c_timer->IEActiv(), "IEActiv");
  }
  if (c_progressBarSwim != nullptr) c_progressBarSwim->f_Activ();
  if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_StartSwim();
  if (Saund() != nullptr) Saund()->f_PlayOtherSaundLoop(kLoopSwim, true);
  StartRoutine(IEMuveBG(), "IEMuveBG");
  for (C_PlayerSwim* swimmer : c_playerSwims) {
    if (swimmer != nullptr) swimmer->StartRoutine(swimmer->IESwim(), "IESwim");
  }
  C_UI::mc_this->f_OpenClik();
}

void C_MG_SwimmingPool::f_SpeedSwim(float _speed) {
  // After a win the last speed is kept, so the background still scrolls to its end although
  // presses no longer count.
  if (m_win) return;
  m_speedSwim = _speed;
  // The same factor of 0.05 is used in IEMuveBG. A speed of 4 adds 0.2 to the swimmer and moves
  // the background by 0.2 of its way per second, so the whole way takes 5 seconds.
  if (C_PlayerSwim* swimmer = At(c_playerSwims, 0)) swimmer->f_AddSpeed(_speed * 0.05f);
}

engine::Routine C_MG_SwimmingPool::IEMuveBG() {
  float t = 0;
  while (t < 1) {
    // At speed 0 the step stays put and the loop just waits, so the background moves only while
    // the player swims.
    t += m_speedSwim * 0.05f * engine::Time::DeltaTime();
    f_SetX(mt_bgLeft, ac_muveBg.Evaluate(t));
    f_SetX(mt_wood, ac_muveWood.Evaluate(t));
    co_await engine::NextFrame{};
  }
}

void C_MG_SwimmingPool::f_DoneSwim(engine::Transform* _transform, C_Swimmer* _player) {
  if (_player == nullptr) return;
  if (_player == At(c_playerSwims, 0)) {
    // m_count has not been raised yet, so 0 means that nobody finished earlier and the player has
    // won.
    if (m_count == 0) {
      PlayOther(kWinSwim);
      m_win = true;
    }
    // The player's controls go away at any place, since the others may still be swimming.
    if (c_swimingButton != nullptr) c_swimingButton->f_Diactiv();
    if (c_progressBarSwim != nullptr) c_progressBarSwim->f_Diactiv();
  }
  // The count before the increment is the place: the first finisher gets podium entry 0, the third
  // entry 2.
  engine::GameObject* place = Podium(m_count);
  if (_transform != nullptr && place != nullptr) {
    // Leaving the background layer for the podium also stops the scrolling from moving a finisher.
    _transform->SetParent(&place->GetTransform(), false);
    _transform->SetLocalPosition({0, 0, 0});
  }
  ++m_count;
  // The first two finishers stop here. If the player comes second, m_count was 1 and m_win stays
  // false; the third arrival then brings up the next button without confetti.
  if (m_count != 3) return;
  // A race that ends while the level is being left (by `back`) offers nothing any more.
  const C_GameMananger* manager = C_GameMananger::mc_this;
  if (manager != nullptr && manager->IsChanging()) return;
  if (Saund() != nullptr) Saund()->f_PlayOtherSaundLoop(kLoopSwim, false);
  if (m_win) {
    PlayOther(kWinSwim);
    if (mp_emmision != nullptr) mp_emmision->enabled = true;
  }
  C_UI::mc_this->f_ActivButton(6);
  // The handle is kept so that IEDiactiv can cancel the wait when the level is left before it runs
  // out.
  m_waitWin = StartRoutine(IEWaitWin(), "IEWaitWin");
}

engine::Routine C_MG_SwimmingPool::IEWaitWin() {
  float time = 0;
  while (time < 3) {
    // Called each frame for the three seconds, not once.
    if (C_PlayerController::mc_this != nullptr) C_PlayerController::mc_this->f_WinLevel();
    co_await engine::NextFrame{};
    time += engine::Time::DeltaTime();
  }
  // The level changes now: `next` must not ask a second time during the fade.
  C_UI::mc_this->m_clik = false;
  if (C_GameMananger::mc_this != nullptr) C_GameMananger::mc_this->f_ChangeLevel();
}

void C_MG_SwimmingPool::f_SilenceLoops() {
  // One loop channel: silencing it ends the countdown's loop and the race's alike.
  if (Saund() != nullptr) {
    Saund()->f_PlayOtherSaundLoop(kLoopCount, false);
    Saund()->f_PlayOtherSaundLoop(kLoopSwim, false);
  }
}

engine::Routine C_MG_SwimmingPool::IEDiactiv() {
  // Comes first, because a wait still running would ask for another level change during this one.
  StopRoutine(m_waitWin);
  // f_DoneSwim may have put the button away already, so it is dismissed only if still shown.
  if (c_swimingButton != nullptr && c_swimingButton->IsShown()) c_swimingButton->f_Diactiv();
  C_UI::mc_this->f_DiactivButton(5);
  C_UI::mc_this->f_DiactivButton(6);
  f_SilenceLoops();
  if (m_win) {
    if (C_PlayerController* controller = C_PlayerController::mc_this) {
      // Awaited before the confetti is switched off below, so it keeps falling during the winning
      // routine.
      co_await controller->StartRoutine(controller->IEWinLevel(), "IEWinLevel");
    }
  }
  if (mp_emmision != nullptr) mp_emmision->enabled = false;
}

void C_MG_SwimmingPool::f_Diactiv() {
  // Repeated from IEDiactiv, which can wait a while, so that no loop started meanwhile outlives
  // the level.
  f_SilenceLoops();
  if (Saund() != nullptr) Saund()->f_StopPlayers();
  if (mp_emmision != nullptr) mp_emmision->enabled = false;
  C_Level::f_Diactiv();
}

std::optional<S_AutoplayMove> C_MG_SwimmingPool::f_AutoplayMove() {
  C_Button* back = C_UI::mc_this != nullptr ? C_UI::mc_this->Button(5) : nullptr;
  const bool backShown = back != nullptr && back->IsShown();
  C_Lifebouys* ring = At(c_lifebouys, 0);
  if (ring != nullptr && ring->Object().IsActiveSelf() && ring->IsColliderOn()) {
    // Of 40 rolls, 0 presses back, 1 to 4 drop the ring on the friend, 5 to 7 drop it in the water
    // and the other 32 give it to its own child. If back is hidden, roll 0 goes to the friend;
    // without a friend, rolls below 5 end in the water.
    const int roll = engine::Random::Range(0, 40);
    if (roll == 0 && backShown) return S_AutoplayMove::Tap(back);
    const C_PlayerController* controller = C_PlayerController::mc_this;
    C_Player* own = controller != nullptr ? controller->PlayerInSlot(0) : nullptr;
    C_Player* other = controller != nullptr ? controller->PlayerInSlot(1) : nullptr;
    // Without the ring's own child there is no right target, so no move is made.
    if (own == nullptr) return std::nullopt;
    // Now and then a child drops the ring on a friend or into the water.
    if (roll < 5 && other != nullptr) return S_AutoplayMove::Drag(ring, CenterOf(*other));
    if (roll < 8) return S_AutoplayMove::Drag(ring, {0.4f, -0.9f, 0});
    return S_AutoplayMove::Drag(ring, CenterOf(*own));
  }
  if (c_swimingButton != nullptr && c_swimingButton->IsReady()) {
    // One move in 60 leaves the race by back, if that button is shown.
    if (engine::Random::Range(0, 60) == 0 && backShown) return S_AutoplayMove::Tap(back);
    // A long press, a breath, and the next press: the swimmer keeps its speed up.
    return S_AutoplayMove::Hold(c_swimingButton, engine::Random::Range(60, 200));
  }
  // Neither ring nor button can be used, as during the jumps, so the turn is passed.
  return std::nullopt;
}

}  // namespace game
