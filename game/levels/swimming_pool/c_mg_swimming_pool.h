#pragma once
// Level 6, the swimming pool: a race across the pool with no star bar. Three rings pop up over the
// deck; two fly onto their children, the child drags the third onto the first child (slot 0).
// Then the three jump into their lanes, a countdown runs, and they race: the two others at a
// random steady pace, the child's swimmer as fast as the swim button is held. The water and the
// gallery scroll with the child's swimmer; each arrival takes the next podium place. When all
// three are out, `next` shows, the children cheer, and 3 s later the level moves on by itself.
//
// One change at a time: the closing routine stops that timer first, and the timer closes the
// click gate when it fires, so `next` cannot ask again during the fade. Leaving silences the
// countdown's and the race's loops.

#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/core/c_level.h"

namespace engine {
class GameObject;
class ParticleSystem;
struct ParticleEmission;
class Transform;
}  // namespace engine

namespace game {

class C_Lifebouys;
class C_PlayerSwim;
class C_ProgressSwim;
class C_SwimButton;
class C_TimerSwimmingPool;

class C_MG_SwimmingPool : public C_Level {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init() override;
  void f_StartGame() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
  void f_Diactiv() override;
  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayMove() override;

  // The slot-0 child has its ring: into the water, countdown, race.
  void f_StartSwim() override;
  // The swim power 0..1 from the button; ignored once the child's swimmer has won.
  void f_SpeedSwim(float _speed);
  // A swimmer has arrived: the next podium place; after the third, `next` and the timer.
  void f_DoneSwim(engine::Transform* _transform, C_Swimmer* _player) override;

  [[nodiscard]] const std::vector<C_Lifebouys*>& Lifebouys() const { return c_lifebouys; }
  [[nodiscard]] const std::vector<C_PlayerSwim*>& Swimmers() const { return c_playerSwims; }
  [[nodiscard]] C_SwimButton* SwimButton() const { return c_swimingButton; }
  [[nodiscard]] C_ProgressSwim* SpeedBar() const { return c_progressBarSwim; }
  [[nodiscard]] C_TimerSwimmingPool* Timer() const { return c_timer; }
  [[nodiscard]] engine::GameObject* Podium(int _place) const;
  [[nodiscard]] engine::GameObject* BgLeft() const { return mt_bgLeft; }
  [[nodiscard]] int Count() const { return m_count; }
  [[nodiscard]] float SpeedSwim() const { return m_speedSwim; }
  [[nodiscard]] bool Win() const { return m_win; }
  [[nodiscard]] bool IsWaitingWin() const { return IsRoutineRunning(m_waitWin); }
  [[nodiscard]] bool IsConfettiOn() const;

 private:
  engine::Routine IEStartSwim();
  engine::Routine IEMuveBG();
  engine::Routine IEWaitWin();
  void f_SilenceLoops();
  void f_SetX(engine::GameObject* _layer, float _x);

  std::vector<C_PlayerSwim*> c_playerSwims;
  C_TimerSwimmingPool* c_timer = nullptr;
  C_ProgressSwim* c_progressBarSwim = nullptr;
  C_SwimButton* c_swimingButton = nullptr;
  std::vector<C_Lifebouys*> c_lifebouys;
  engine::ParticleSystem* mp_particle = nullptr;
  engine::ParticleEmission* mp_emmision = nullptr;
  engine::GameObject* mt_bgLeft = nullptr;
  engine::GameObject* mt_wood = nullptr;
  std::vector<engine::GameObject*> mt_parentPodium;
  engine::AnimationCurve ac_muveBg = engine::AnimationCurve::Linear(0, -2.2f, 1, -13.2f);
  engine::AnimationCurve ac_muveWood = engine::AnimationCurve::Linear(0, -2.15f, 1, -8.0f);
  int m_count = 0;
  float m_speedSwim = 0;
  bool m_win = false;
  engine::RoutineHandle m_waitWin;
};

}  // namespace game
