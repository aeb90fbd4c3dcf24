/*
 * Runs the in-game buttons: it shows and hides them, carries out their actions and keeps their
 * anchors at the screen's edges. f_Init comes first, since it publishes mc_this, through which the
 * SDK callbacks find the UI again, and leaves the click gate shut. A press arrives in f_Clik,
 * which goes on to the SDK, the level manager or the sound controller. Branches that change no
 * level reopen the gate through f_OpenClik, at once or when the SDK answers, and this has no
 * effect while a level change holds it.
 */
#include "game/core/c_ui.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_button.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_level.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_touch_controller.h"
#include "sdk/seam/i_vemu_center.h"
#include "sdk/seam/i_vemu_center_extra.h"

namespace game {
namespace {
// The fallback for ac_clik: from 1 it dips to 0.85 at time 0.3, overshoots to 1.1 at 0.65 and
// settles at 1, so it ends on the value it began with.
engine::AnimationCurve DefaultBounce() {
  return engine::AnimationCurve(
      {{0, 1, 0, 0}, {0.3f, 0.85f, 0, 0}, {0.65f, 1.1f, 0, 0}, {1, 1, 0, 0}});
}

// One shared before-showing hook for the settings screen.
void OnSettingBeforeShowing(bool _isBeforeShowing) {
  if (C_TouchController::mc_this != nullptr) C_TouchController::mc_this->_isWork(!_isBeforeShowing);
  C_SaundController* saund = C_SaundController::mc_this;
  if (saund == nullptr) return;
  if (_isBeforeShowing) {
    saund->SetPauseOn();
  } else {
    // UpdateChange comes before the pause is lifted, so what it updates is in place when sound
    // resumes.
    saund->UpdateChange();
    saund->SetPauseOff();
  }
}
}  // namespace

void C_UI::Load(const engine::FieldReader& fields) {
  fields.Components("c_button", c_button);
  fields.Object("mt_leftAnchor", mt_leftAnchor);
  fields.Object("mt_rightAnchor", mt_rightAnchor);
  ac_clik = engine::ReadCurve(fields, "ac_clik", DefaultBounce());
}

C_UI::~C_UI() {
  if (mc_this == this) mc_this = nullptr;
}

C_Button* C_UI::Button(int _idButton) const {
  // The negative check has to precede the cast, which would turn -1 into a huge index.
  if (_idButton < 0 || _idButton >= static_cast<int>(c_button.size())) return nullptr;
  return c_button[static_cast<std::size_t>(_idButton)];
}

void C_UI::f_Init() {
  if (mc_this == nullptr) mc_this = this;
  // Zero matches no real output width, so the next call refits even if the size is unchanged.
  m_fittedWidth = 0;
  f_FitScreen();
  m_clik = false;
  m_clikHeld = false;
  m_changePressed = false;
  for (C_Button* button : c_button) {
    if (button != nullptr) button->f_Init();
  }
}

void C_UI::f_HoldClik() {
  m_clikHeld = true;
  m_clik = false;
}

void C_UI::f_OpenClik() {
  if (!m_clikHeld) m_clik = true;
}

void C_UI::f_OpenLevelClik() {
  m_clikHeld = false;
  m_clik = true;
}

void C_UI::Update() {
  f_FitScreen();
}

void C_UI::f_FitScreen() {
  engine::Camera* camera = engine::Camera::Main();
  // Leaving before the size is stored means the fit is tried again next frame, until a main camera
  // exists.
  if (camera == nullptr) return;
  const int width = engine::Camera::OutputWidth();
  const int height = engine::Camera::OutputHeight();
  if (width == m_fittedWidth && height == m_fittedHeight) return;
  m_fittedWidth = width;
  m_fittedHeight = height;
  camera->SetMinViewWidth(kMinViewWidth);
  // Read after the minimum width is set, because that can widen the view. With the camera at x = 0
  // and a view 4 wide, the anchors go to -2 and 2.
  const float half = camera->ViewSize().x * 0.5f;
  const float cx = camera->GetTransform().Position().x;
  auto place = [](engine::GameObject* _anchor, float _x) {
    if (_anchor == nullptr) return;
    const engine::Vec3 p = _anchor->GetTransform().Position();
    _anchor->GetTransform().SetPosition({_x, 0, p.z});
  };
  place(mt_leftAnchor, cx - half);
  place(mt_rightAnchor, cx + half);
}

void C_UI::f_ActivButton(int _idButton) {
  C_Button* button = Button(_idButton);
  // Button 1 is never shown, even if the scene fills its element.
  if (_idButton == 1 || button == nullptr) return;
  button->f_Activ();
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_Clik(E_Buttons::on);
}

void C_UI::f_DiactivButton(int _idButton) {
  C_Button* button = Button(_idButton);
  if (button == nullptr) return;
  button->f_Diactiv();
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_Clik(E_Buttons::off);
}

void C_UI::f_WaitButton(int _idButton) {
  if (C_Button* button = Button(_idButton)) button->f_StartWait();
}

void C_UI::f_HideButton(int _idButton) {
  // The button's own f_Init is also what f_Init above runs on each button at start.
  if (C_Button* button = Button(_idButton)) button->f_Init();
}

void C_UI::f_Clik(E_Buttons _enum) {
  C_GameMananger* manager = C_GameMananger::mc_this;
  switch (_enum) {
    case E_Buttons::quit:
      if (Vemu::IVemuCenterExtra* extra = Vemu::IVemuCenterExtra::_this()) {
        extra->AppQuitTry([](Vemu::EButtonResponse _response) {
          if (_response == Vemu::EButtonResponse::_YES) {
            if (Vemu::IVemuCenter* center = Vemu::IVemuCenter::_this()) center->AppQuit();
          }
          // Either answer reopens the gate and touch input. The callback looks up mc_this instead
          // of capturing this, since the UI may be gone by the time the answer comes.
          if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
          if (C_TouchController::mc_this != nullptr) C_TouchController::mc_this->_isWork(true);
        });
      } else {
        f_OpenClik();
      }
      break;
    case E_Buttons::vemu:
      if (Vemu::IVemuCenter* center = Vemu::IVemuCenter::_this()) {
        center->ShowSetting(OnSettingBeforeShowing, [] {
          if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
        });
      } else {
        f_OpenClik();
      }
      break;
    case E_Buttons::play:
      if (manager != nullptr) {
        // Play, back and next leave the gate as it is; the next level's opening routine reopens
        // it.
        if (manager->c_usedLevel != nullptr) manager->c_usedLevel->f_ActivGame();
      }
      break;
    case E_Buttons::back:
      if (manager != nullptr) manager->f_Return();
      break;
    case E_Buttons::next:
      if (manager != nullptr) manager->f_ChangeLevel();
      break;
    case E_Buttons::saund:
      if (C_SaundController::mc_this != nullptr) {
        C_SaundController::mc_this->f_SetSaund();
      } else {
        f_OpenClik();
      }
      break;
    case E_Buttons::rate:
      f_OpenClik();
      break;
    // E_Buttons::on and E_Buttons::off end here: they only pick a click sound.
    default:
      break;
  }
}

}  // namespace game
