/*
 * Brings one house banner from download to the banner view. StartLoad chooses between the icon
 * path and the picture-only path; a finished load arms a flag, and the first Show that finds a
 * view spends it on one OnShowing report. The view is looked up afresh for each call, as it may be
 * absent.
 */
#include "sdk/ads/loader_banner.h"

#include "engine/core/log.h"
#include "sdk/ads/i_view_banner.h"
#include "sdk/base/i_on_client_ad_unit.h"

namespace Vemu {

LoaderBanner::~LoaderBanner() {
  if (IViewBanner* view = IViewBanner::_this()) view->Destroy(this);
}

void LoaderBanner::StartLoad() {
  // A reload drops the earlier picture first, so GetScreenOnly returns null on the icon path and
  // after a failed download.
  m_screenOnly.reset();
  m_isFirstShowAfterLoading = false;
  if (!ruleCrossData()._urlIcon().empty()) {
    DownloadIconThenScreen();
    return;
  }
  if (ruleCrossData()._urlScreen().empty()) {
    Fail(kNoCreative, "eeeeee");
    return;
  }
  DownloadTexture(ruleCrossData()._urlScreen(), [](LoaderAdUnit& _loader, TexturePtr _screen) {
    auto& self = static_cast<LoaderBanner&>(_loader);
    if (!_screen) {
      self.Fail(kNoScreenOnly, "yyyy");
      return;
    }
    self.m_screenOnly = std::move(_screen);
    self.OnLoadedDone();
  });
}

void LoaderBanner::OnLoadedDone() {
  m_isFirstShowAfterLoading = true;
  LoaderAdUnit::OnLoadedDone();
}

void LoaderBanner::Show(int) {
  IViewBanner* view = IViewBanner::_this();
  if (view == nullptr) {
    engine::Log::Warning("sdk", "house banner: no banner view");
    return;
  }
  view->Show(this, &mi_onClientAdUnit, ruleCrossData()._urlClick());
  if (m_isFirstShowAfterLoading) {
    // Cleared before the callback, so a Show made from inside OnShowing can't report the same load
    // twice.
    m_isFirstShowAfterLoading = false;
    mi_onClientAdUnit.OnShowing();
  }
}

void LoaderBanner::Hide() {
  if (IViewBanner* view = IViewBanner::_this()) view->Hide();
}

void LoaderBanner::OnDestroy() {
  m_screenOnly.reset();
  m_isFirstShowAfterLoading = false;
  if (IViewBanner* view = IViewBanner::_this()) view->Destroy(this);
}

}  // namespace Vemu
