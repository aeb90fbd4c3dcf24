/*
 * Loads a single icon and hands the ad to the game-top widget. StartLoad ends in Fail or
 * OnLoadedDone, and the view calls work on whatever view is registered at that moment.
 */
#include "sdk/ads/loader_game_top.h"

#include "engine/core/log.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/base/i_view_game_top.h"

namespace Vemu {

LoaderGameTop::~LoaderGameTop() {
  if (IViewGameTop* view = IViewGameTop::_this()) view->Destroy(this);
}

void LoaderGameTop::StartLoad() {
  if (ruleCrossData()._urlIcon().empty()) {
    Fail(kGameTopNoCreative, "eeeeee");
    return;
  }
  DownloadTexture(ruleCrossData()._urlIcon(), [](LoaderAdUnit& _loader, TexturePtr _icon) {
    auto& self = static_cast<LoaderGameTop&>(_loader);
    if (!_icon) {
      self.Fail(kGameTopNoIcon, "rrrrrr");
      return;
    }
    // Stored before OnLoadedDone, so that code reacting to the finished load already finds the
    // icon.
    self.m_icon = std::move(_icon);
    self.OnLoadedDone();
  });
}

void LoaderGameTop::Show(int) {
  // Without a view only the log tells of it; mi_onClientAdUnit gets no call.
  IViewGameTop* view = IViewGameTop::_this();
  if (view == nullptr) {
    engine::Log::Warning("sdk", "game top: no game-top view");
    return;
  }
  view->Show(this, &mi_onClientAdUnit, ruleCrossData()._urlClick());
}

void LoaderGameTop::Hide() {
  if (IViewGameTop* view = IViewGameTop::_this()) view->Hide();
}

void LoaderGameTop::OnDestroy() {
  if (IViewGameTop* view = IViewGameTop::_this()) view->Destroy(this);
}

}  // namespace Vemu
