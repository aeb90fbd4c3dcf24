/*
 * Fills the IVemuViews and IFader slots with one object that answers without drawing. Create
 * claims both slots, and the destructor gives them back and releases the captures still held.
 * Fader calls go through Fade, which keeps one routine at a time moving m_alpha; only clearing an
 * already clear screen skips it.
 */
#include "sdk/core/vemu_views_stand_in.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_capture.h"
#include "engine/system/system.h"

namespace Vemu {

VemuViewsStandIn::~VemuViewsStandIn() {
  if (IVemuViews::_this() == this) IVemuViews::Set_this(nullptr);
  if (IFader::_this() == this) IFader::Set_this(nullptr);
  while (m_blockers > 0) BlockersHide();
}

void VemuViewsStandIn::Create(DL_OnDone _onReady) {
  engine::Log::Warning("vemu", "views: no SDK screens registered; the stand-in answers for them");
  // Both slots are set before the callback, so code that it runs already finds the views and the
  // fader.
  IVemuViews::Set_this(this);
  IFader::Set_this(this);
  if (_onReady) _onReady();
}

int VemuViewsStandIn::GetLanguage() const {
  return static_cast<int>(engine::System::Language());
}

void VemuViewsStandIn::BlockersShow(bool _isBackdrop) {
  (void)_isBackdrop;
  ++m_blockers;
  engine::InputCapture::Raise();
}

void VemuViewsStandIn::BlockersHide() {
  // m_blockers counts the captures raised here, so a surplus hide cannot lower one that another
  // part raised.
  if (m_blockers == 0) return;
  --m_blockers;
  engine::InputCapture::Lower();
}

void VemuViewsStandIn::ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (_onBeforeShowing) _onBeforeShowing(true);
  if (_onBeforeShowing) _onBeforeShowing(false);
  if (_onFinish) _onFinish();
}

void VemuViewsStandIn::ShowParentGate(DL_OnButtonResponce _onButtonResponce) {
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_ESC);
}

void VemuViewsStandIn::ShowRateApp(DL_OnButtonResponce _onButtonResponce) {
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_ESC);
}

void VemuViewsStandIn::ShowQuit(DL_OnButtonResponce _onButtonResponce) {
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_YES);
}

void VemuViewsStandIn::Fade(float _to, float _seconds, OnFader _onDone) {
  // Two routines writing m_alpha would fight, so the running one is stopped first; the new one
  // starts from the alpha reached so far.
  StopRoutine(m_fade);
  m_fade = StartRoutine(IEFade(_to, _seconds, std::move(_onDone)), "IEFade");
}

engine::Routine VemuViewsStandIn::IEFade(float _to, float _seconds, OnFader _onDone) {
  const float from = m_alpha;
  float step = 0.0f;
  while (step < 1.0f) {
    co_await engine::NextFrame{};
    // With _seconds at 0.4, a frame of 0.1 s adds 0.25, so a fade from 0 to 1 shows alpha 0.25
    // after it.
    step += engine::Time::DeltaTime() / _seconds;
    // The last frame assigns _to itself, so an overshooting step still ends exactly on 0 or 1.
    m_alpha = step >= 1.0f ? _to : from + (_to - from) * step;
  }
  m_fade = {};  // the callback may start the next fade
  if (_onDone) _onDone();
}

void VemuViewsStandIn::StartingTo50(OnFader _onFader50) {
  Fade(1.0f, kToBlackSeconds, std::move(_onFader50));
}

void VemuViewsStandIn::StartingFrom50(OnFader _onFader100) {
  m_alpha = 1.0f;
  Fade(0.0f, kToClearSeconds, std::move(_onFader100));
}

void VemuViewsStandIn::StartingTo100(OnFader _onFader50, OnFader _onFader100) {
  // The second half starts from the first one's callback, so the alpha is fully 1 when onFader50
  // runs, and clearing begins only after it returns.
  Fade(1.0f, kToBlackSeconds,
       [this, onFader50 = std::move(_onFader50), onFader100 = std::move(_onFader100)]() mutable {
         if (onFader50) onFader50();
         Fade(0.0f, kToClearSeconds, std::move(onFader100));
       });
}

void VemuViewsStandIn::BlackToTransparent(OnFader _onFader) {
  // A partly dark screen counts too: from alpha 0.4 the clearing still takes the full
  // kToClearSeconds.
  if (m_alpha > 0.0f) {
    Fade(0.0f, kToClearSeconds, std::move(_onFader));
  } else if (_onFader) {
    _onFader();
  }
}

}  // namespace Vemu
