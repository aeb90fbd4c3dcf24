/*
 * Runs a level change as a small state machine in Update: m_isOn tells darkening from clearing,
 * and m_step is the darkness that drives both the sprite's alpha and the music volume. At full
 * black the first callback runs, then the component disables itself until the interstitial's
 * closed callback starts the clearing. The second callback runs once the screen is clear and the
 * object hidden.
 */
#include "game/core/c_fader.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_capture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_touch_controller.h"
#include "sdk/seam/i_rodo_zor.h"

namespace game {
namespace {
// One shared before-showing hook: an ad covering the game switches touch and music off.
void OnInterstitialBeforeShowing(bool _isBeforeShowing) {
  if (C_TouchController::mc_this != nullptr) C_TouchController::mc_this->_isWork(!_isBeforeShowing);
  if (C_SaundController* saund = C_SaundController::mc_this) {
    if (_isBeforeShowing) {
      saund->SetPauseOn();
    } else {
      saund->SetPauseOff();
    }
  }
}
}  // namespace

void C_Fader::Load(const engine::FieldReader& fields) {
  fields.Component("m_spRen", m_spRen);
  ac_color = engine::ReadCurve(fields, "ac_color", ac_color);
}

C_Fader::~C_Fader() {
  if (mc_this == this) mc_this = nullptr;
}

void C_Fader::f_SetAlpha(float _alpha) {
  if (m_spRen != nullptr) m_spRen->SetColor({0, 0, 0, _alpha});
}

void C_Fader::f_Init() {
  if (mc_this == nullptr) mc_this = this;
  f_SetAlpha(0);
  Object().SetActive(false);
}

// The second callback must not be empty: Update acts at full black only while it holds one.
void C_Fader::f_Show(f_ActivWorkFader _onFaderShow, f_DoneWorkFader _onFaderHide) {
  mf_activWorkFader = std::move(_onFaderShow);
  mf_doneWorkFader = std::move(_onFaderHide);
  m_step = 0;
  m_isOn = true;
  SetEnabled(true);
  Object().SetActive(true);
}

void C_Fader::f_OnShow() {
  m_step = 1;
  m_isOn = false;
  Object().SetActive(true);
}

void C_Fader::Update() {
  // An SDK screen over the game (the parental gate, the settings) holds the change where it is:
  // the parent comes back to the fade they saw begin, and no level is swapped unseen beneath.
  if (engine::InputCapture::IsCaptured()) return;
  const float dt = engine::Time::DeltaTime();
  if (m_isOn) {
    if (m_step < 1) {
      m_step += dt;
      f_SetAlpha(ac_color.Evaluate(m_step));
    } else if (mf_doneWorkFader) {
      f_SetAlpha(1);
      // A moved-from std::function has no guaranteed state, so the member is set to null
      // explicitly and the callback cannot run a second time.
      if (f_ActivWorkFader black = std::move(mf_activWorkFader)) {
        mf_activWorkFader = nullptr;
        black();
      }
      engine::Log::Line("Reclama");
      // The state is settled before the ad is requested, because closed may run at once, as it
      // does without an ads facade. Disabling afterwards would undo its SetEnabled(true) and leave
      // the screen black.
      m_isOn = false;
      SetEnabled(false);
      auto closed = [this](std::int32_t _status) {
        (void)_status;
        SetEnabled(true);
        f_OnShow();
      };
      if (Vemu::IRodoZor* ads = Vemu::IRodoZor::_this()) {
        ads->InterstitialShow(OnInterstitialBeforeShowing, closed);
      } else {
        closed(0);
      }
    }
  } else {
    if (m_step > 0) {
      m_step -= dt;
      f_SetAlpha(ac_color.Evaluate(m_step));
    } else {
      f_SetAlpha(0);
      // The callback is taken out and the object hidden before the call, so a new f_Show made from
      // inside it keeps its own callbacks and stays visible.
      f_DoneWorkFader done = std::move(mf_doneWorkFader);
      mf_doneWorkFader = nullptr;
      Object().SetActive(false);
      if (done) done();
    }
  }
  if (C_SaundController* saund = C_SaundController::mc_this) saund->f_Volume(m_step);
}

}  // namespace game
