/*
 * Passes each request of the SDK centre to the view that fills the matching slot at that moment.
 * The slot is looked up on every call, so a view may appear or go between calls. A callback is
 * either moved into the view, which then owes the answer, or answered here when the slot is empty.
 * Install also ties the full-screen blockers to the banner and to pointer capture.
 */
#include "sdk/core/vemu_screens.h"

#include <utility>

#include "engine/input/input_capture.h"
#include "engine/system/system.h"
#include "sdk/base/i_scenario_banner.h"
#include "sdk/views/i_locales.h"
#include "sdk/views/i_view_app_quit_try.h"
#include "sdk/views/i_view_parent_control.h"
#include "sdk/views/i_view_rate_app.h"
#include "sdk/views/i_view_settings.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/vemu_views.h"

namespace Vemu {
namespace {

void AnswerEsc(DL_OnButtonResponce& _onButtonResponce) {
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_ESC);
}

}  // namespace

IVemuScreens& VemuScreens::Install() {
  // Built on the first call and kept until the program ends, so the slot's pointer stays valid; a
  // repeated call sets the same pointer again.
  static VemuScreens screens;
  IVemuScreens::Set_this(&screens);
  // The container's blockers keep every tap from the game while they are up, and the banner
  // pauses under them.
  IViewsFullScreens::SetBlockListener([](bool _isBlocking) {
    if (IScenarioBanner* banner = IScenarioBanner::_this()) banner->SetPause(_isBlocking);
    // Lower is the only release of the capture here, so a listener call with true has to be
    // followed by one with false.
    if (_isBlocking) {
      engine::InputCapture::Raise();
    } else {
      engine::InputCapture::Lower();
    }
  });
  return screens;
}

void VemuScreens::Create(DL_OnDone _onReady) {
  VemuViews::Create(std::move(_onReady));
}

void VemuScreens::ChangeOrientation(int _screenOrientation) {
  if (VemuViews* views = VemuViews::Instance()) views->ChangeOrientation(_screenOrientation);
}

int VemuScreens::GetLanguage() const {
  // Both sources are returned as a plain int, so the locales and the engine's language enum have
  // to agree on their numbering.
  if (const ILocales* locales = ILocales::_this()) return locales->GetLanguage();
  return static_cast<int>(engine::System::Language());
}

void VemuScreens::BlockersShow(bool _isBackdrop) {
  if (IViewsFullScreens* screens = IViewsFullScreens::_this()) screens->Activated(_isBackdrop);
}

void VemuScreens::BlockersHide() {
  if (IViewsFullScreens* screens = IViewsFullScreens::_this()) screens->Deactivated();
}

void VemuScreens::ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (IViewSettings* view = IViewSettings::_this()) {
    view->Show(std::move(_onBeforeShowing), std::move(_onFinish));
    return;
  }
  // The true and false pair lets a caller undo whatever it did on true before the finish callback
  // runs.
  if (_onBeforeShowing) _onBeforeShowing(true);
  if (_onBeforeShowing) _onBeforeShowing(false);
  if (_onFinish) _onFinish();
}

void VemuScreens::ShowParentGate(DL_OnButtonResponce _onButtonResponce) {
  if (IViewParentControl* view = IViewParentControl::_this()) {
    view->Show(std::move(_onButtonResponce));
    return;
  }
  AnswerEsc(_onButtonResponce);
}

void VemuScreens::ShowRateApp(DL_OnButtonResponce _onButtonResponce) {
  if (IViewRateApp* view = IViewRateApp::_this()) {
    view->Show(std::move(_onButtonResponce));
    return;
  }
  AnswerEsc(_onButtonResponce);
}

void VemuScreens::ShowQuit(DL_OnButtonResponce _onButtonResponce) {
  if (IViewAppQuitTry* view = IViewAppQuitTry::_this()) {
    view->Show(std::move(_onButtonResponce));
    return;
  }
  AnswerEsc(_onButtonResponce);
}

}  // namespace Vemu
