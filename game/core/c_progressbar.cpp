/*
 * Turns finished tasks into a growing bar: f_AddProgress launches a free star, f_StarDone raises
 * the target of the fill, IEFill draws the growth and f_CheckDone shows button 6 once. m_isUp
 * guards this whole path, so stars are accepted only between f_ActivBar and f_DiactivBar. The fill
 * and the pulse both rewrite ac_progress, so neither may run while the other does.
 */
#include "game/core/c_progressbar.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_star.h"
#include "game/core/c_ui.h"
#include "game/core/curve_keys.h"

namespace game {
namespace {
// The fill's x scale when the bar is full, and the target used when a level gives none above zero.
constexpr float kFullLength = 20.0f;
}

void C_Progressbar::Load(const engine::FieldReader& fields) {
  fields.Object("mt_trans", mt_trans);
  fields.Object("mt_progress", mt_progress);
  ac_muveBar = engine::ReadCurve(fields, "ac_muveBar", ac_muveBar);
  ac_progress = engine::ReadCurve(fields, "ac_progress", ac_progress);
  fields.Components("c_star", c_star);
  m_reach = fields.Vector2("m_reach", m_reach);
  m_edgeClear = fields.Float("m_edgeClear", m_edgeClear);
}

// Fits the bar into the room on its tighter side. With a view 4 wide, the bar at the camera's
// centre, an edge of 0.85 and a reach of 1.45, the room is 2 - 0.85 = 1.15 and the scale about
// 0.79. The object then rises by 1.2 * 0.21, about 0.25, which keeps the shown height at 1.2.
void C_Progressbar::Update() {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const float half = camera->ViewSize().x * 0.5f - m_edgeClear;
  const float x = camera->GetTransform().Position().x - GetTransform().Position().x;
  const float room = std::min(half + x, half - x);
  const float s = std::clamp(room / std::max(m_reach.x, m_reach.y), 0.1f, 1.0f);
  if (GetTransform().LocalScale().x == s) return;
  GetTransform().SetLocalScale({s, s, 1});
  // The bar's shown height (its local y 1.2) stays where it is at full size.
  const engine::Vec3 p = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({p.x, 1.2f * (1 - s), p.z});
}

C_Progressbar::~C_Progressbar() {
  if (mc_this == this) mc_this = nullptr;
}

float C_Progressbar::Fill() const {
  return mt_progress != nullptr ? mt_progress->GetTransform().LocalScale().x : 0.0f;
}

void C_Progressbar::f_SetFill(float _x) {
  if (mt_progress != nullptr) mt_progress->GetTransform().SetLocalScale({_x, 1, 1});
}

void C_Progressbar::f_Init() {
  if (mc_this == nullptr) mc_this = this;
  f_ResetBar();
}

void C_Progressbar::f_ResetBar() {
  StopAllRoutines();
  m_count = 0;
  if (mt_trans != nullptr) {
    mt_trans->GetTransform().SetLocalPosition({0, 1.2f, 0});
    mt_trans->GetTransform().SetLocalScale({1, 1, 1});
  }
  f_SetFill(0);
  for (C_Star* star : c_star) {
    if (star != nullptr) star->f_Init();
  }
  m_done = false;
  m_isUp = false;
  if (mt_trans != nullptr) mt_trans->SetActive(false);
}

void C_Progressbar::f_ActivBar(int _maxCountBar) {
  // The reset also ends a slide out still running from the last level, which would otherwise hide
  // the new bar when it finished.
  f_ResetBar();
  m_maxCountBar = _maxCountBar > 0 ? static_cast<float>(_maxCountBar) : kFullLength;
  m_isUp = true;
  if (mt_trans != nullptr) mt_trans->SetActive(true);
  StartRoutine(IEActiv(), "IEActiv");
}

// The first free star takes the task. With every star in flight the request is dropped, without a
// sound.
void C_Progressbar::f_AddProgress(engine::Vec2 _pos) {
  if (!m_isUp) return;
  for (C_Star* star : c_star) {
    if (star == nullptr || !star->IsFree()) continue;
    if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(9);
    star->f_Activ(_pos);
    return;
  }
}

void C_Progressbar::f_StarDone() {
  if (!m_isUp) return;
  StopRoutine("IEFill");
  StopRoutine("IEPulse");
  // The test reads the drawn fill, while m_count holds where it is heading. A star landing in
  // mid-fill therefore adds to m_count and the new curve starts from the drawn value: at 1.3 on
  // the way to 2, with a target of 20, it goes on from 1.3 to 4. With a target of 10 a star adds
  // 4, so the third one, at 12, reaches it.
  if (Fill() < m_maxCountBar) {
    // With a target that does not divide the full length (19: 40/19 a star) the tenth star
    // carries the count past the target: the bar is drawn full, and never past its length.
    m_count = std::min(m_count + 2.0f * kFullLength / m_maxCountBar, kFullLength);
    SetTwoKeys(ac_progress, Fill(), m_count);
    StartRoutine(IEFill(), "IEFill");
  } else {
    // A star that lands just after the fill reached the target stopped the fill before its own
    // check: this one shows `next` instead.
    f_CheckDone();
    if (ms_cheer != nullptr) ms_cheer();
    const float scale = mt_trans != nullptr ? mt_trans->GetTransform().LocalScale().x : 1.0f;
    SetTwoKeys(ac_progress, scale, 1.2f);
    StartRoutine(IEPulse(), "IEPulse");
  }
}

void C_Progressbar::f_CheckDone() {
  // The small tolerance absorbs float rounding in the summed steps, and m_done keeps the button
  // from being shown twice.
  if (Fill() >= m_maxCountBar - 1e-4f && !m_done && m_isUp) {
    m_done = true;
    if (C_UI::mc_this != nullptr) C_UI::mc_this->f_ActivButton(6);
  }
}

bool C_Progressbar::f_DiactivBar() {
  StopRoutine("IEActiv");
  StopRoutine("IEFill");
  StopRoutine("IEPulse");
  for (C_Star* star : c_star) {
    if (star != nullptr) star->f_Init();
  }
  // Copied for the caller, since the slide out ends in f_ResetBar, which clears m_done.
  const bool done = m_done;
  m_isUp = false;
  StartRoutine(IEDiactiv(), "IEDiactiv");
  return done;
}

engine::Routine C_Progressbar::IEActiv() {
  float step = 0;
  while (step < 1) {
    step += 1.5f * engine::Time::DeltaTime();
    if (mt_trans != nullptr)
      mt_trans->GetTransform().SetLocalPosition({0, ac_muveBar.Evaluate(step), 0});
    co_await engine::NextFrame{};
  }
}

// Plays the curve of the slide in backwards, then resets and hides the bar.
engine::Routine C_Progressbar::IEDiactiv() {
  float step = 1;
  while (step > 0) {
    step -= 1.5f * engine::Time::DeltaTime();
    if (mt_trans != nullptr)
      mt_trans->GetTransform().SetLocalPosition({0, ac_muveBar.Evaluate(step), 0});
    co_await engine::NextFrame{};
  }
  f_ResetBar();
}

// Lasts half a second at most, and checks the target only when the growth has ended, so `next`
// never precedes the full bar.
engine::Routine C_Progressbar::IEFill() {
  float step = 0;
  while (step < 1 && Fill() < kFullLength) {
    step += 2.0f * engine::Time::DeltaTime();
    f_SetFill(std::min(ac_progress.Evaluate(std::min(step, 1.0f)), kFullLength));
    co_await engine::NextFrame{};
  }
  f_CheckDone();
}

// Two halves of a third of a second each: from the current scale up to 1.2, then back to 1. The
// curve is rewritten between them from the scale actually reached.
engine::Routine C_Progressbar::IEPulse() {
  engine::Transform* t = mt_trans != nullptr ? &mt_trans->GetTransform() : nullptr;
  for (int half = 0; half < 2; ++half) {
    float step = 0;
    while (step < 1) {
      step += 3.0f * engine::Time::DeltaTime();
      const float s = ac_progress.Evaluate(std::min(step, 1.0f));
      if (t != nullptr) t->SetLocalScale({s, s, 1});
      co_await engine::NextFrame{};
    }
    if (half == 0) SetTwoKeys(ac_progress, t != nullptr ? t->LocalScale().x : 1.0f, 1.0f);
  }
}

}  // namespace game
